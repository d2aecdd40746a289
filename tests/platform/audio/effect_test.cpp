/*
 * Reads effects from short texts and checks the parsed parts, the wording of faults, and the sound
 * that renderEffect makes of them. Parsing and rendering are tested apart: the reading tests look
 * at start times and pitches without making a clip, while the sweep is judged by counting zero
 * crossings in the rendered samples. The last test takes two shipped effects through loadEffect,
 * from file to clip.
 */
#include "platform/audio/effect.h"

#include <gtest/gtest.h>

#include "common/files.h"

namespace felumora::audio {
namespace {

// A part starts where the part written just before it ends, unless at= places it. The pulse fills
// 0 to 0.1, so the arp starts at 0.1; the noise is placed at 0.01 and ends at 0.06, which is where
// the saw begins.
TEST(EffectReading, PartsFollowOneAnotherUnlessPlaced) {
    const auto effect = parseEffect(R"(
volume 0.5
tone pulse from=c5 to=880 time=0.1 duty=0.125
arp triangle notes=c5,e5,g5 step=0.02 repeat=2
noise from=8000 to=500 time=0.05 at=0.01   # under the tone
tone saw from=a4 to=a4 time=0.05
)",
                                    "blip.sfx");
    EXPECT_EQ(effect.volume, 0.5f);
    ASSERT_EQ(effect.parts.size(), 4u);
    // A note name becomes hertz by calculation, hence the tolerance. A plain number such as 880 is
    // taken as it is.
    EXPECT_NEAR(effect.parts[0].hertz[0], 523.25, 0.01);
    EXPECT_EQ(effect.parts[0].hertz[1], 880);
    EXPECT_EQ(effect.parts[0].tone.duty, 0.125f);
    EXPECT_EQ(effect.parts[1].hertz.size(), 3u);
    EXPECT_NEAR(effect.parts[1].start, 0.1, 1e-6);
    // Three notes of 0.02 seconds, played twice, last 0.12 seconds.
    EXPECT_NEAR(effect.parts[1].length(), 0.12, 1e-6);
    EXPECT_NEAR(effect.parts[2].start, 0.01, 1e-6);
    EXPECT_NEAR(effect.parts[3].start, 0.06, 1e-6);  // after the noise, the part just before it
    EXPECT_EQ(effect.parts[2].tone.wave, Wave::noise);
}

TEST(EffectReading, FaultsNameTheFileAndTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    for (const auto& [text, line, says] : {
             Case{"tone pulse from=c5 time=0.1\n", 1, "give from= and to="},
             Case{"# a comment\ntone pulse from=c5 to=zz time=0.1\n", 2, "\"zz\" is neither a note"},
             Case{"arp pulse notes=c5,e5\n", 1, "an arp needs step="},
             Case{"arp pulse notes=c5 step=0.1 from=c4\n", 1, "an arp has notes="},
             Case{"tone organ from=c5 to=c5 time=1\n", 1, "names its wave"},
             Case{"noise from=100 to=100 time=20\n", 1, "time must be seconds from 0 to 10"},
             Case{"tone pulse from=c5 to=c5 time=1 wobble=2\n", 1, "unknown setting \"wobble\""},
             Case{"boom\n", 1, "unknown line \"boom\""},
             Case{"volume 0.5\n", 1, "no tone, run or noise"},
         }) {
        try {
            parseEffect(text, "bad.sfx");
            ADD_FAILURE() << "no fault found for: " << says;
        } catch (const StartError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(fmt::format("bad.sfx:{}: ", line))) << message;
            EXPECT_NE(message.find(says), std::string::npos) << message;
        }
    }
}

// Counts sign changes in the first channel between two frames, with zero taken as positive. A
// plain wave crosses twice per cycle, so a count of 50 in a tenth of a second means 250 Hz. The
// range must lie within the clip.
int crossings(const Clip& clip, int from, int to) {
    int count = 0;
    for (int i = from + 1; i < to; ++i) count += (clip.at(i - 1, 0) < 0) != (clip.at(i, 0) < 0);
    return count;
}

TEST(EffectSound, ASweepRisesAndLastsItsTimeAndRelease) {
    const auto effect = parseEffect("tone triangle from=220 to=880 time=0.5 release=0.1\n", "sweep.sfx");
    const auto clip = renderEffect(effect);
    EXPECT_EQ(clip, renderEffect(effect));
    // The release is added after the sweep: 0.5 + 0.1 seconds.
    EXPECT_NEAR(clip.seconds(), 0.6f, 0.001f);
    const int tenth = outputRate / 10;
    // The late window is the last tenth of the sweep itself and ends before the release begins.
    const int early = crossings(clip, 0, tenth), late = crossings(clip, 4 * tenth, 5 * tenth);
    // Evenly in pitch from 220 to 880 Hz: about 250 Hz over the first tenth, about 770 over the last.
    EXPECT_NEAR(early, 2 * 25, 6);
    // A sweep that rose evenly in hertz instead would give about 57 crossings in the early window,
    // more than the 56 allowed there.
    EXPECT_NEAR(late, 2 * 77, 8);
}

TEST(EffectSound, TheShippedEffectsReadAndPlay) {
    for (const auto* name : {"cursor.sfx", "refused.sfx"}) {
        const auto clip = loadEffect(assetFolder() / "sounds" / name);
        EXPECT_GT(clip.seconds(), 0.03f) << name;
        EXPECT_LT(clip.seconds(), 1.0f) << name;
    }
}

}  // namespace
}  // namespace felumora::audio
