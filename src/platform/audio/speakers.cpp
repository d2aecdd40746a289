#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>
#include <optional>

#include "common/log.h"
#include "platform/audio/backend.h"
#include "platform/audio/mixdown.h"

namespace felumora::audio {
namespace {

constexpr int bufferFrames = 1024;

/// The default device, opened through the mixer library at the game's own rate and format. Our mixdown
/// writes every buffer, so that an intro runs into its loop sample for sample. There is one device: a
/// second game in the same process runs silent.
class Speakers final : public Backend {
public:
    /// Nothing, with the reason logged, when there is no device to open.
    static std::unique_ptr<Backend> open() {
        if (inUse) return refuse("another game in this process has it");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return refuse(SDL_GetError());
        // No changes allowed: the device library converts to whatever the hardware wants.
        if (Mix_OpenAudioDevice(outputRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0) {
            const std::string reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return refuse(reason);
        }
        auto speakers = std::unique_ptr<Speakers>(new Speakers);
        Mix_SetPostMix(&Speakers::feed, speakers.get());
        inUse = true;
        return speakers;
    }

    ~Speakers() override {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        inUse = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(std::vector<Voice> voices) override {
        {
            const std::lock_guard hold(lock_);
            std::swap(pending_, voices);
            fresh_ = true;
        }
        // The last list is let go here, outside the lock.
    }

    bool audible() const override { return true; }

private:
    Speakers() = default;

    static std::unique_ptr<Backend> refuse(std::string_view reason) {
        log::warning("no sound device ({}): the game runs silent", reason);
        return nullptr;
    }

    static void SDLCALL feed(void* self, Uint8* stream, int bytes) {
        auto& speakers = *static_cast<Speakers*>(self);
        {
            const std::lock_guard hold(speakers.lock_);
            if (speakers.fresh_) speakers.mixdown_.adopt(speakers.pending_);
            speakers.fresh_ = false;
        }
        speakers.mixdown_.render({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2});
    }

    static inline bool inUse = false;

    std::mutex lock_;
    std::vector<Voice> pending_;
    bool fresh_ = false;
    Mixdown mixdown_;
};

}  // namespace

std::unique_ptr<Backend> openSpeakers() {
    if (auto speakers = Speakers::open()) return speakers;
    return std::make_unique<SilentBackend>();
}

}  // namespace felumora::audio
