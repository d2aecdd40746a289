#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/backend.h"
#include "platform/audio/mixer.h"
#include "platform/audio/player.h"

namespace felumora::audio {

class Source;

/// The volume channels. Each sound is turned down by the master channel and by its own.
enum class Channel { master = 0, music = 1, sound = 2, voice = 3 };

/// All the game's sound: 10 music players, 32 effect players, the sources that objects own, the volume
/// channels and the mixer. It moves only when `update` is given the real seconds that have passed, so a game
/// on a stepped clock hears, ends and fades its sounds exactly as one that plays them.
class AudioService {
public:
    static constexpr int musicPlayers = 10, effectPlayers = 32, channels = 4;

    explicit AudioService(std::unique_ptr<Backend> backend = std::make_unique<SilentBackend>());
    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    /// Plays a clip over and over on the next music player in turn, leaving the others playing.
    /// Gives that player's number.
    int StartMusic(ClipRef clip, float fadeIn, float volume, MixerGroup group = {});
    /// Plays an intro once and then its loop over and over, without a gap, on the next music player.
    int StartMusic(ClipRef intro, ClipRef loop, float fadeIn, float volume, MixerGroup group = {});
    /// Fades every music player out and stops it when silent; at once for no fade.
    void StopMusicAll(float fadeOut);
    /// Plays a clip once on the next of the effect players. Gives that player's number.
    int PlayEffect(ClipRef clip, float fadeIn, float volume, MixerGroup group = {});

    /// Channels are 0 master, 1 music, 2 sound, 3 voice; volumes are from 0 to 1.
    void SetChannelVolume(int channel, float volume);
    float ChannelVolume(int channel) const;

    Mixer& mixer() { return mixer_; }
    const Mixer& mixer() const { return mixer_; }

    /// Moves every player on by `dt` real seconds and tells the output what now plays.
    void update(float dt);

    const Player& music(int player) const { return music_[player]; }
    const Player& effect(int player) const { return effects_[player]; }
    /// How loud a player of a channel is heard: master, channel, own volume, fade and group together.
    float gain(const Player& player, Channel channel) const;
    /// False on the silent output.
    bool audible() const { return backend_->audible(); }

private:
    friend class Source;
    std::uint64_t nextKey() { return ++keys_; }
    void attach(Source& source) { sources_.push_back(&source); }
    void detach(Source& source);

    std::unique_ptr<Backend> backend_;
    Mixer mixer_;
    std::array<float, channels> volumes_{1, 1, 1, 1};
    std::array<Player, musicPlayers> music_;
    std::array<Player, effectPlayers> effects_;
    int nextMusic_ = 0, nextEffect_ = 0;
    std::vector<Source*> sources_;
    std::uint64_t keys_ = 0;
};

}  // namespace felumora::audio
