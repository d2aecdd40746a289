#pragma once

#include "platform/audio/player.h"
#include "platform/audio/service.h"

namespace felumora::audio {

/// A sound that an object owns and plays when it likes: its clip, its volume, whether it loops. It is heard
/// through the service that it was made with, which must outlive it.
class Source {
public:
    explicit Source(AudioService& service, Channel channel = Channel::sound);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    void setClip(ClipRef clip);
    const ClipRef& clip() const { return clip_; }
    void setVolume(float volume);
    float volume() const { return volume_; }
    void setLoop(bool loop);
    bool loop() const { return loop_; }
    void setGroup(MixerGroup group) {
        group_ = group;
        player_.setGroup(group);
    }

    /// Goes on from a pause; otherwise starts the clip from its beginning.
    void play();
    void stop() { player_.stop(); }
    void pause() { player_.pause(); }
    bool isPlaying() const { return player_.playing(); }
    /// Seconds into the clip; 0 when stopped.
    float time() const { return player_.busy() ? player_.time() : 0; }

    Channel channel() const { return channel_; }
    const Player& player() const { return player_; }

private:
    friend class AudioService;

    AudioService& service_;
    Channel channel_;
    ClipRef clip_;
    float volume_ = 1;
    bool loop_ = false;
    MixerGroup group_;
    Player player_;
};

}  // namespace felumora::audio
