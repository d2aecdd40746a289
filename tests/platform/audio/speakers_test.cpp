/*
 * Runs AudioService over openSpeakers with the SDL driver picked through an environment variable,
 * once with the dummy driver and once with a name that fits no driver. Time is fed by hand through
 * update, so a clip ends after counted seconds, not by the wall clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/log.h"
#include "platform/audio/service.h"

namespace felumora::audio {
namespace {

/// Chooses the sound driver for as long as it lives.
struct Driver {
    explicit Driver(const char* name) { ::setenv("SDL_AUDIODRIVER", name, 1); }
    ~Driver() { ::unsetenv("SDL_AUDIODRIVER"); }
};

TEST(Speakers, OpenTheDeviceAndPlayWithoutASoundCard) {
    // Declared before the service, so the variable is set when openSpeakers runs and stays set
    // until the service is gone.
    Driver dummy("dummy");
    log::Capture lines;
    AudioService audio(openSpeakers());
    EXPECT_TRUE(audio.audible()) << lines.text;
    // 4410 stereo frames at 44100 a second last 0.1 s: after 0.05 s the effect still plays, after
    // 0.11 s it is over.
    const auto clip = std::make_shared<Clip>(std::vector<std::int16_t>(4410 * 2, 1000), outputRate, 2);
    audio.PlayEffect(clip, 0, 1);
    audio.update(0.05f);
    EXPECT_TRUE(audio.effect(0).playing());
    audio.update(0.06f);
    EXPECT_FALSE(audio.effect(0).playing());

    AudioService second(openSpeakers());
    EXPECT_FALSE(second.audible()) << "one device for the process";
}

TEST(Speakers, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    Driver none("no-such-driver");
    log::Capture lines;
    AudioService audio(openSpeakers());
    EXPECT_FALSE(audio.audible());
    EXPECT_TRUE(lines.contains("no sound device"));
    EXPECT_EQ(std::count(lines.text.begin(), lines.text.end(), '\n'), 1);

    // Silent, a one-shot still lasts exactly its length on the game's clock.
    const auto clip = std::make_shared<Clip>(std::vector<std::int16_t>(outputRate / 2 * 2), outputRate, 2);
    audio.PlayEffect(clip, 0, 1);
    // Half a second is 30 frames of 1/60 s, so 29 leave the effect playing and the next one ends
    // it.
    for (int frame = 0; frame < 29; ++frame) audio.update(1 / 60.0f);
    EXPECT_TRUE(audio.effect(0).playing());
    audio.update(1 / 60.0f);
    EXPECT_FALSE(audio.effect(0).playing());
}

}  // namespace
}  // namespace felumora::audio
