/*
 * Runs AudioService without a sound device. The service moves its players on only when update is
 * given a time step, and it sends its voices to a Backend; here that is Listener, which stores the
 * list in the fixture's heard. Tests therefore start something, step the clock by chosen amounts,
 * and look at both the player's state and the list. Sources and the Mixer, which turns decibels
 * into gains for groups, are covered too.
 */
#include "platform/audio/service.h"

#include <gtest/gtest.h>

#include "common/log.h"
#include "platform/audio/source.h"

namespace felumora::audio {
namespace {

/// Keeps the last list of sounds that the service sent out.
struct Listener final : Backend {
    // Holds a reference only, so the vector must outlive the service that owns this backend.
    explicit Listener(std::vector<Voice>& heard) : heard(heard) {}
    void play(std::vector<Voice> voices) override { heard = std::move(voices); }
    bool audible() const override { return false; }
    std::vector<Voice>& heard;
};

// The tests look at times and at which clip is played, so the content can be all zeros. Two
// samples are made for each frame, as the clip is stereo.
ClipRef silence(float seconds) {
    return std::make_shared<Clip>(std::vector<std::int16_t>(static_cast<std::size_t>(seconds * outputRate) * 2),
                                  outputRate, 2);
}

struct AudioServiceTest : ::testing::Test {
    // Declared before audio on purpose: the listener is bound to it, and members are destroyed in
    // reverse order, so the service goes first.
    std::vector<Voice> heard;
    AudioService audio{std::make_unique<Listener>(heard)};
    ClipRef second = silence(1), quarter = silence(0.25f);

    // Finds a voice by the identity of its clip, not by its samples, since all the clips are
    // silent. The pointer is good only until the next list replaces heard.
    const Voice* voiceOf(const ClipRef& clip) const {
        for (const auto& voice : heard)
            if (voice.loop == clip || voice.intro == clip) return &voice;
        return nullptr;
    }
};

TEST_F(AudioServiceTest, MusicTakesThePlayersInTurnAndTheEleventhTakesTheFirst) {
    std::vector<ClipRef> clips;
    for (int i = 0; i < 11; ++i) {
        clips.push_back(silence(1));
        // There are ten music players, so the eleventh start comes round to player 0 and replaces
        // its clip.
        EXPECT_EQ(audio.StartMusic(clips.back(), 0, 1), i % 10);
    }
    audio.update(5.5f);
    EXPECT_EQ(heard.size(), 10u);
    EXPECT_EQ(voiceOf(clips[0]), nullptr);
    for (int i = 1; i < 11; ++i) EXPECT_NE(voiceOf(clips[i]), nullptr) << i;
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(audio.music(i).playing()) << "music repeats until stopped";
        // After 5.5 seconds a clip of one second has run through five times and stands at 0.5.
        EXPECT_NEAR(audio.music(i).time(), 0.5f, 1e-4f);
    }
}

TEST_F(AudioServiceTest, EffectsPlayOnceOnThePlayersInTurn) {
    // Effects have 32 players of their own, and the 33rd start takes player 0 again.
    for (int i = 0; i < 33; ++i) EXPECT_EQ(audio.PlayEffect(quarter, 0, 1), i % 32);
    for (const float step : {0.1f, 0.1f}) {
        audio.update(step);
        EXPECT_TRUE(audio.effect(0).playing());
    }
    // The steps now add up to 0.25, the full length of the clip. Ended players also drop out of
    // the list.
    audio.update(0.05f);
    EXPECT_FALSE(audio.effect(0).playing()) << "a one-shot ends after its length";
    EXPECT_TRUE(heard.empty());
}

TEST_F(AudioServiceTest, AnIntroRunsIntoItsLoopOnOnePlayer) {
    const auto intro = silence(0.5f);
    const int player = audio.StartMusic(intro, second, 0, 1);
    audio.update(0.25f);
    EXPECT_FALSE(audio.music(player).inLoop());
    audio.update(0.5f);
    EXPECT_TRUE(audio.music(player).inLoop());
    // The time is counted within the current part: 0.75 seconds in all, less 0.5 of intro, leaves
    // 0.25 in the loop. Ten more seconds are ten whole loops and change nothing.
    EXPECT_NEAR(audio.music(player).time(), 0.25f, 1e-5f);
    audio.update(10);
    EXPECT_TRUE(audio.music(player).playing());
    EXPECT_NEAR(audio.music(player).time(), 0.25f, 1e-4f);
}

TEST_F(AudioServiceTest, FadesReachTheirTargetAndStopAllSilencesThenStops) {
    const int first = audio.StartMusic(second, 1, 1);
    // The fade-in takes one second: half way after 0.5, full after 1, and held at 1 however far
    // the clock runs on.
    for (const auto& [step, fade] : {std::pair{0.5f, 0.5f}, {0.5f, 1.0f}, {2.0f, 1.0f}}) {
        audio.update(step);
        EXPECT_FLOAT_EQ(audio.music(first).fade(), fade);
    }
    const int other = audio.StartMusic(second, 0, 1);
    audio.StopMusicAll(0.5f);
    audio.update(0.25f);
    // The stop fades over 0.5 seconds, so at 0.25 half is left and both players still count as
    // playing.
    EXPECT_FLOAT_EQ(audio.music(first).fade(), 0.5f);
    EXPECT_TRUE(audio.music(other).playing());
    audio.update(0.25f);
    EXPECT_FALSE(audio.music(first).playing());
    EXPECT_FALSE(audio.music(other).playing());
    EXPECT_TRUE(heard.empty());

    audio.StartMusic(second, 0, 1);
    audio.StopMusicAll(0);
    // This is the third start of the test, hence player 2: the turn moves on even though players 0
    // and 1 have stopped.
    EXPECT_FALSE(audio.music(2).playing()) << "no fade stops at once";
}

TEST_F(AudioServiceTest, TheGainIsMasterTimesChannelTimesVolumeTimesFadeTimesGroup) {
    const auto music = audio.mixer().add("music", "musicLvl");
    struct Case {
        float master, channel, volume, decibels, gain;
    };
    for (const auto& c : {Case{1, 1, 1, 0, 1}, Case{0.5f, 0.5f, 1, 0, 0.25f}, Case{1, 0.5f, 0.5f, 0, 0.25f},
                          Case{1, 1, 1, -6.0206f, 0.5f}, Case{0.5f, 1, 1, -80, 0}, Case{0, 1, 1, 0, 0}}) {
        audio.SetChannelVolume(0, c.master);
        audio.SetChannelVolume(1, c.channel);
        audio.SetChannelVolume(2, 0);  // the sound channel has no say over music
        audio.mixer().setParameter("musicLvl", c.decibels);
        // Clears the voice of the previous case, so that the list holds just the new one.
        audio.StopMusicAll(0);
        audio.StartMusic(second, 2, c.volume, music);
        // The fade-in lasts two seconds, which is why the expected gain is halved below. A voice
        // with gain 0 is still listed.
        audio.update(1);  // half way into the fade
        ASSERT_EQ(heard.size(), 1u);
        // The tolerance is tight enough to show that -80 decibels is cut to zero: by the plain
        // formula that case would give 0.5 x 0.0001 x 0.5 = 0.000025.
        EXPECT_NEAR(heard[0].gain, c.gain / 2, 1e-5f) << c.master << " " << c.channel << " " << c.decibels;
    }
    EXPECT_EQ(audio.ChannelVolume(0), 0);
    EXPECT_EQ(audio.ChannelVolume(1), 1);
}

// Values outside 0 to 1 are pulled to the nearer end. A channel that does not exist reads as 0 and
// leaves a line in the log.
TEST_F(AudioServiceTest, ChannelVolumesStayInRange) {
    log::Capture lines;
    audio.SetChannelVolume(3, 2);
    EXPECT_EQ(audio.ChannelVolume(3), 1);
    audio.SetChannelVolume(2, -1);
    EXPECT_EQ(audio.ChannelVolume(2), 0);
    audio.SetChannelVolume(4, 0.5f);
    EXPECT_EQ(audio.ChannelVolume(4), 0);
    EXPECT_TRUE(lines.contains("no volume channel 4"));
}

TEST_F(AudioServiceTest, ASourcePlaysPausesLoopsAndStops) {
    Source source(audio, Channel::voice);
    source.setClip(quarter);
    audio.SetChannelVolume(3, 0.5f);
    source.play();
    audio.update(0.1f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 1e-6f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].gain, 0.5f) << "a source is heard through its channel";

    source.pause();
    audio.update(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 1e-6f);
    ASSERT_EQ(heard.size(), 1u);
    // A paused source stays in the list, marked as paused, so the backend can tell it from one
    // that has stopped.
    EXPECT_TRUE(heard[0].paused);

    source.play();  // on from the pause
    source.setLoop(true);
    audio.update(0.2f);
    EXPECT_TRUE(source.isPlaying());
    // Going on from 0.1, the looping clip passes its end at 0.25 and is 0.05 into the next round.
    EXPECT_NEAR(source.time(), 0.05f, 1e-5f);

    source.setLoop(false);
    // 0.05 + 0.2 reaches the end exactly. Ending puts the time back to 0.
    audio.update(0.2f);
    EXPECT_FALSE(source.isPlaying()) << "once no longer looping it ends at its clip's end";
    EXPECT_EQ(source.time(), 0);

    source.play();
    audio.update(0.1f);
    source.stop();
    audio.update(0.1f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(heard.empty());
}

TEST_F(AudioServiceTest, AGoneSourceIsNoLongerHeard) {
    {
        Source source(audio);
        source.setClip(second);
        source.play();
        audio.update(0.1f);
        EXPECT_EQ(heard.size(), 1u);
    }
    // The clip lasts a second and only 0.2 have passed, so the silence comes from the source's
    // destruction, not from the clip's end.
    audio.update(0.1f);
    EXPECT_TRUE(heard.empty());
}

TEST(Mixer, ExposedVolumesAreReachedByNameInDecibels) {
    Mixer mixer;
    const auto music = mixer.add("Music", "musicLvl");
    const auto sound = mixer.add("Sound", "sfxLvl");
    EXPECT_EQ(mixer.group("Sound"), sound);
    // An unknown group name gives an empty group, and an empty group has gain 1, so sound without
    // a group is left as it is.
    EXPECT_TRUE(mixer.group("Voices").none());
    EXPECT_TRUE(mixer.setParameter("sfxLvl", -20));
    EXPECT_EQ(mixer.parameter("sfxLvl"), -20);
    EXPECT_EQ(mixer.parameter("musicLvl"), 0);
    EXPECT_FALSE(mixer.setParameter("nothing", -3));
    EXPECT_EQ(mixer.parameter("nothing"), std::nullopt);
    // The gain is 10 to the power of decibels / 20, so -20 gives 0.1.
    EXPECT_NEAR(mixer.gain(sound), 0.1f, 1e-6f);
    EXPECT_EQ(mixer.gain(music), 1);
    EXPECT_EQ(mixer.gain(MixerGroup{}), 1);
}

// Doubling is about 6.02 decibels. From -80 downwards the result is silence, and so it is for
// not-a-number.
TEST(Mixer, DecibelsBecomeGains) {
    for (auto [decibels, gain] : {std::pair{0.0f, 1.0f},
                                  {-6.0206f, 0.5f},
                                  {6.0206f, 2.0f},
                                  {-40.0f, 0.01f},
                                  {-80.0f, 0.0f},
                                  {-200.0f, 0.0f},
                                  {std::nanf(""), 0.0f}})
        EXPECT_NEAR(gainOf(decibels), gain, 1e-4f) << decibels;
}

}  // namespace
}  // namespace felumora::audio
