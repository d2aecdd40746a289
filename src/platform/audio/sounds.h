#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/clip.h"
#include "platform/audio/service.h"
#include "platform/audio/source.h"
#include "platform/audio/tune.h"
#include "platform/engine/component.h"

namespace felumora {

/// Every tune and effect of the game, by name ("music/town", "sounds/cursor"), rendered the first time it is
/// asked for, so that start-up stays quick.
class SoundLibrary {
public:
    /// Finds every .tune and .sfx file below a folder; a name is the path below it without the ending.
    void index(const std::filesystem::path& folder);
    /// An effect's clip; nothing for an unknown name.
    audio::ClipRef effect(std::string_view name);
    /// A tune's intro (maybe empty) and loop.
    struct Tune {
        audio::ClipRef intro, loop;
    };
    Tune tune(std::string_view name);
    /// Renders side by side those of the tunes that are not rendered yet, for a scene that needs many at once:
    /// one after the other they would hold up its start for seconds. Names that are no tune are left to tune().
    void prepareTunes(std::span<const std::string_view> names);
    bool contains(std::string_view name) const { return files_.contains(std::string(name)); }

private:
    std::map<std::string, std::filesystem::path, std::less<>> files_;
    std::map<std::string, audio::ClipRef, std::less<>> effects_;
    std::map<std::string, Tune, std::less<>> tunes_;

    const std::filesystem::path* tuneFile(std::string_view name) const;
    Tune keep(std::string_view name, audio::TuneClips clips);
};

/// A sound that a scene object owns: a clip, a volume, looping or not.
class AudioSource : public Component {
public:
    FELUMORA_COPYABLE(AudioSource)
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    audio::ClipRef clip;
    float volume = 1;
    bool loop = false, playOnAwake = false;
    audio::Channel channel = audio::Channel::sound;

    void Play();
    void Stop();
    void Pause();
    bool isPlaying() const { return source_ && source_->isPlaying(); }
    float time() const { return source_ ? source_->time() : 0; }

    void awake() override;
    void onDisable() override { Stop(); }

private:
    audio::Source* source();
    // The service stays alive while this component's sound may still play through it.
    std::shared_ptr<audio::AudioService> service_;
    std::unique_ptr<audio::Source> source_;
};

}  // namespace felumora
