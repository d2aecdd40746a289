/*
 * Ties a clip and its settings to a player, and signs on with the service for as long as it lives.
 */
#include "platform/audio/source.h"

namespace felumora::audio {

Source::Source(AudioService& service, Channel channel) : service_(service), channel_(channel) {
    service_.attach(*this);
}

Source::~Source() {
    service_.detach(*this);
}

void Source::setClip(ClipRef clip) {
    clip_ = std::move(clip);
    player_.stop();  // a new clip starts anew at the next play
}

void Source::setVolume(float volume) {
    player_.setVolume(volume);
    volume_ = player_.volume();
}

void Source::setLoop(bool loop) {
    loop_ = loop;
    player_.setLooping(loop);
}

void Source::play() {
    if (player_.paused()) return player_.resume();
    if (!clip_) return;
    // A looping clip goes in as the loop with no intro, a single one as the intro with no loop.
    player_.start(service_.nextKey(), loop_ ? nullptr : clip_, loop_ ? clip_ : nullptr, 0, volume_, group_);
}

}  // namespace felumora::audio
