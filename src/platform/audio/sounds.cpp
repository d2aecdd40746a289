/*
 * Finds sound files by name, renders them when first asked for and keeps the clips, and lets a
 * scene component play one. index() fills the name table that all lookups read, so it has to run
 * before them. Tunes asked for one by one and tunes rendered ahead end in the same cache, through
 * keep(). The component makes its playing source only when it is first needed.
 */
#include "platform/audio/sounds.h"

#include <algorithm>
#include <future>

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
        // Forward slashes on every platform, so "music/town" is found under the same name
        // everywhere.
        auto name = std::filesystem::relative(path, folder).replace_extension().generic_string();
        files_[std::move(name)] = path;
    }
}

audio::ClipRef SoundLibrary::effect(std::string_view name) {
    if (auto found = effects_.find(name); found != effects_.end()) return found->second;
    auto file = files_.find(name);
    // Tunes and effects share one table, so the ending decides whether a name that was found is of
    // the right kind.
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
    const auto* file = tuneFile(name);
    if (!file) {
        log::warning("there is no tune \"{}\"", name);
        return {};
    }
    return keep(name, audio::loadTune(*file));
}

void SoundLibrary::prepareTunes(std::span<const std::string_view> names) {
    std::vector<std::string_view> waiting;
    std::vector<std::future<audio::TuneClips>> rendering;
    for (const auto name : names) {
        const auto* file = tuneFile(name);
        // The cache is filled only after all renders have been started, so a name given twice has
        // to be caught in the waiting list.
        if (!file || tunes_.contains(name) || std::ranges::find(waiting, name) != waiting.end()) continue;
        waiting.push_back(name);
        // The thread gets a pointer into files_, which stays valid because the map is not changed
        // before the results are collected. Only the calling thread writes to tunes_.
        rendering.push_back(std::async(std::launch::async, [file] { return audio::loadTune(*file); }));
    }
    // In the order asked for, so that a faulty file stops the game as it would one at a time.
    for (std::size_t i = 0; i < waiting.size(); ++i) keep(waiting[i], rendering[i].get());
}

const std::filesystem::path* SoundLibrary::tuneFile(std::string_view name) const {
    const auto file = files_.find(name);
    return file != files_.end() && file->second.extension() == ".tune" ? &file->second : nullptr;
}

SoundLibrary::Tune SoundLibrary::keep(std::string_view name, audio::TuneClips clips) {
    Tune tune{std::make_shared<const audio::Clip>(std::move(clips.intro)),
              std::make_shared<const audio::Clip>(std::move(clips.loop))};
    tunes_.emplace(std::string(name), tune);
    return tune;
}

// The service and the source are left out, so a copy makes its own at its first Play().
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
    // The fields are handed over at each call, so a change to them is heard from the next Play()
    // on.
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
