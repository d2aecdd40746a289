/*
 * Hands out music and effect players in turn and moves them on with the attached sources. Each
 * update advances every player, works out its gain and sends the backend a complete new list of
 * voices, so a sound ends by being absent from the next list.
 */
#include "platform/audio/service.h"

#include <algorithm>

#include "common/log.h"
#include "common/numbers.h"
#include "platform/audio/source.h"

namespace felumora::audio {

// A null backend becomes the silent one, so the other methods use it without a test.
AudioService::AudioService(std::unique_ptr<Backend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentBackend>()) {}

AudioService::~AudioService() {
    backend_->play({});
}

int AudioService::StartMusic(ClipRef clip, float fadeIn, float volume, MixerGroup group) {
    return StartMusic(nullptr, std::move(clip), fadeIn, volume, group);
}

int AudioService::StartMusic(ClipRef intro, ClipRef loop, float fadeIn, float volume, MixerGroup group) {
    // The turn is used up even when the call is refused below. After player 9 comes 0 again, and a
    // sound still playing there is replaced.
    const int player = nextMusic_;
    nextMusic_ = (nextMusic_ + 1) % musicPlayers;
    if (!loop) {
        log::warning("music without a clip to repeat is not played");
        return player;
    }
    music_[player].start(nextKey(), std::move(intro), std::move(loop), fadeIn, volume, group);
    return player;
}

void AudioService::StopMusicAll(float fadeOut) {
    for (auto& player : music_)
        if (player.busy()) player.fadeTo(0, fadeOut, true);
}

int AudioService::PlayEffect(ClipRef clip, float fadeIn, float volume, MixerGroup group) {
    const int player = nextEffect_;
    nextEffect_ = (nextEffect_ + 1) % effectPlayers;
    // An intro without a loop plays once. A null clip leaves the player idle.
    effects_[player].start(nextKey(), std::move(clip), nullptr, fadeIn, volume, group);
    return player;
}

void AudioService::SetChannelVolume(int channel, float volume) {
    if (!validIndex(volumes_, channel)) {
        log::warning("there is no volume channel {}", channel);
        return;
    }
    volumes_[channel] = clamp01(volume);
}

float AudioService::ChannelVolume(int channel) const {
    return validIndex(volumes_, channel) ? volumes_[channel] : 0;
}

// With master 0.5, channel 0.8, volume 1, fade 0.5 and no group, the gain is 0.2.
float AudioService::gain(const Player& player, Channel channel) const {
    return volumes_[0] * volumes_[static_cast<int>(channel)] * player.volume() * player.fade() *
           mixer_.gain(player.group());
}

void AudioService::update(float dt) {
    std::vector<Voice> voices;
    const auto advance = [&](Player& player, Channel channel) {
        // Comes before the gain, so the voice carries this step's fade and a sound that has just
        // ended is left out. Paused players are still busy and stay in the list.
        player.advance(dt);
        if (player.busy()) voices.push_back(player.voice(gain(player, channel)));
    };
    for (auto& player : music_) advance(player, Channel::music);
    for (auto& player : effects_) advance(player, Channel::sound);
    for (auto* source : sources_) advance(source->player_, source->channel());
    backend_->play(std::move(voices));
}

void AudioService::detach(Source& source) {
    std::erase(sources_, &source);
}

}  // namespace felumora::audio
