#include "platform/audio/sounds.h"

#include "common/log.h"
#include "platform/audio/effect.h"
#include "platform/audio/tune.h"
#include "platform/engine/engine.h"

namespace felumora {

void SoundLibrary::index(const std::filesystem::path& folder) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const auto& path = it->path();
        if (path.extension() != ".tune" && path.extension() != ".sfx") continue;
        auto name = std::filesystem::relative(path, folder).replace_extension().generic_string();
        files_[std::move(name)] = path;
    }
}

audio::ClipRef SoundLibrary::effect(std::string_view name) {
    if (auto found = effects_.find(name); found != effects_.end()) return found->second;
    auto file = files_.find(name);
    if (file == files_.end() || file->second.extension() != ".sfx") {
        log::warning("there is no sound \"{}\"", name);
        return nullptr;
    }
    auto clip = std::make_shared<const audio::Clip>(audio::loadEffect(file->second));
    effects_.emplace(std::string(name), clip);
    return clip;
}

SoundLibrary::Tune SoundLibrary::tune(std::string_view name) {
    if (auto found = tunes_.find(name); found != tunes_.end()) return found->second;
    auto file = files_.find(name);
    if (file == files_.end() || file->second.extension() != ".tune") {
        log::warning("there is no tune \"{}\"", name);
        return {};
    }
    auto clips = audio::loadTune(file->second);
    Tune tune{std::make_shared<const audio::Clip>(std::move(clips.intro)),
              std::make_shared<const audio::Clip>(std::move(clips.loop))};
    tunes_.emplace(std::string(name), tune);
    return tune;
}

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      channel(other.channel) {}

audio::Source* AudioSource::source() {
    if (!source_) {
        service_ = engine().shared<audio::AudioService>();
        if (!service_) return nullptr;
        source_ = std::make_unique<audio::Source>(*service_, channel);
    }
    return source_.get();
}

void AudioSource::awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    auto* playing = source();
    if (!playing) return;
    playing->setClip(clip);
    playing->setVolume(volume);
    playing->setLoop(loop);
    playing->play();
}

void AudioSource::Stop() {
    if (source_) source_->stop();
}

void AudioSource::Pause() {
    if (source_) source_->pause();
}

}  // namespace felumora
