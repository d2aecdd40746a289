/*
 * Checks the path from tune text to sound: parseTune turns text into timed notes in ticks, and
 * renderTune turns those into an intro clip and a loop clip. The reading tests compare note
 * positions and error messages exactly. The sound tests render small tunes and measure the samples
 * for length, peak level and steps at the joins. The waltz text serves both groups, so a change to
 * it moves the expected numbers in both.
 */
#include "platform/audio/tune.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "common/files.h"

namespace felumora::audio {
namespace {

// A note without a length takes the one before it, so "c4/4 e4 g4" is three quarters and fills a
// 3/4 bar. Both melody lines of the theme follow one another, giving four bars to match the bass
// and the drums.
constexpr auto waltz = R"(# three beats a bar
tempo 120
time 3/4
instrument lead pulse duty=0.25 vibrato=5 depth=0.2
instrument low triangle release=0.1
instrument kit drums volume=0.5
channel melody lead
channel bass low
channel drums kit

part opening
  drums | k/4 h h |

part theme
  melody | c4/4 e4 g4 | [ a4/8 b4 ]x3 |
  melody | c5+e5/2. | g4/2 ~/4 |
  bass   | c3/2. | f2 | c3 | g2/2 r/4 |
  drums  | k/4 s s | k s s | k s s | k+h/8 h k/4 o |

intro opening
loop theme
)";

TEST(TuneReading, ReadsTimeInstrumentsRepeatsChordsAndTies) {
    const auto tune = parseTune(waltz, "waltz.tune");
    EXPECT_EQ(tune.tempo, 120);
    // The later numbers rest on a bar of 144 ticks: a whole note is then 192, a quarter 48 and an
    // eighth 24.
    EXPECT_EQ(tune.barTicks, ticksPerWhole * 3 / 4);
    ASSERT_EQ(tune.instruments.size(), 3u);
    EXPECT_EQ(tune.instruments[0].tone.duty, 0.25f);
    EXPECT_TRUE(tune.instruments[2].drums);
    EXPECT_EQ(tune.intro.ticks, tune.barTicks);
    EXPECT_EQ(tune.loop.ticks, tune.barTicks * 4);

    // Notes of all channels share one list, so the melody is picked out by its instrument. Index 0
    // is "lead", the first instrument declared.
    std::vector<Note> melody;
    std::copy_if(tune.loop.notes.begin(), tune.loop.notes.end(), std::back_inserter(melody),
                 [](const Note& note) { return note.instrument == 0; });
    // c4 e4 g4, six notes of the repeat, the two notes of the chord, and the tied g4.
    ASSERT_EQ(melody.size(), 3u + 6u + 2u + 1u);
    // Semitones count c4 as 60, so b4 is 71, c5 is 72 and e5 is 76.
    EXPECT_EQ(melody[0].semitone, 60);
    EXPECT_EQ(melody[8].start, 144 + 5 * 24);  // the last b4 of the repeat
    EXPECT_EQ(melody[8].semitone, 71);
    EXPECT_EQ(melody[9].semitone, 72);
    EXPECT_EQ(melody[10].semitone, 76);
    // The dotted half is 96 + 48 = 144 ticks, and the length written after the chord holds for its
    // notes together.
    EXPECT_EQ(melody[10].length, 144);
    // The tie adds its quarter to the g4 before it and makes no note of its own: one note of 144
    // ticks, starting after three full bars at 432.
    EXPECT_EQ(melody.back().length, 96 + 48);
    EXPECT_EQ(melody.back().start, 144 * 3);
}

TEST(TuneReading, FaultsNameTheFileAndTheLine) {
    const std::string head =
        "instrument lead pulse\ninstrument kit drums\nchannel melody lead\nchannel drums kit\npart a\n";
    struct Case {
        std::string text;
        int line;
        const char* says;
    };
    for (const auto& [text, line, says] : std::vector<Case>{
             {head + "  melody | c4/4 d4 e4 | \nloop a\n", 6, "this bar lasts 3 beats"},
             {head + "  melody c4/4 h4\nloop a\n", 6, "\"h4\" is not a note"},
             {head + "  drums k/4 x\nloop a\n", 6, "\"x\" is not a drum"},
             {head + "  melody c4/5\nloop a\n", 6, "\"/5\" is not a note length"},
             {head + "  melody [ c4/4\nloop a\n", 6, "not closed"},
             {head + "  melody ~/4\nloop a\n", 6, "a tie ~ needs a note"},
             {head + "  melody c4/1\n  drums k/2\nloop a\n", 5, "drums lasts 2 beats but melody lasts 4"},
             {head + "  melody c4/1\nloop a b\n", 7, "unknown part \"b\""},
             {head + "  melody c4/1\n", 6, "has no loop"},
             {head + "  bass c2/1\nloop a\n", 6, "bass has no instrument"},
             {"tempo 1000\n", 1, "tempo must be from 20 to 400"},
             {"instrument lead pulse duty=2\n", 1, "duty must be a number from 0.01 to 0.99"},
             {"instrument lead organ\n", 1, "unknown wave \"organ\""},
             {"\n\ninstrument kit drums duty=0.5\n", 3, "drums take only volume and pan"},
             {"melody c4\n", 1, "notes belong in a part"},
             {"wobble 3\n", 1, "unknown line"},
         }) {
        try {
            parseTune(text, "bad.tune");
            // Reached only when parseTune accepts the bad text. It records a failure without
            // throwing, so the remaining cases still run.
            ADD_FAILURE() << "no fault found for: " << says;
        } catch (const StartError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(fmt::format("bad.tune:{}: ", line))) << message;
            EXPECT_NE(message.find(says), std::string::npos) << message;
        }
    }
}

TEST(TuneReading, TheShippedTuneReadsAndPlays) {
    const auto clips = loadTune(assetFolder() / "music" / "example.tune");
    EXPECT_GT(clips.intro.seconds(), 1.0f);
    EXPECT_GT(clips.loop.seconds(), 5.0f);
}

// Finds the biggest jump between neighbouring samples of one channel, 0 for a clip of fewer than
// two frames. The jump from the last frame back to the first is not included, which lets the seam
// test compare that one against it.
int largestStep(const Clip& clip, int channel) {
    int largest = 0;
    for (int i = 1; i < clip.frames(); ++i)
        largest = std::max(largest, std::abs(clip.at(i, channel) - clip.at(i - 1, channel)));
    return largest;
}

TEST(TuneSound, TheSameTuneGivesTheSameSamplesOfTheWrittenLength) {
    const auto tune = parseTune(waltz, "waltz.tune");
    // Rendered twice from one parsed tune, so anything carried over from the first rendering, such
    // as a running random state, would show as a difference.
    const auto first = renderTune(tune), second = renderTune(tune);
    EXPECT_EQ(first.intro, second.intro);
    EXPECT_EQ(first.loop, second.loop);
    // Three beats at 120 a minute are 1.5 seconds; the loop is four such bars.
    EXPECT_EQ(first.intro.frames(), 66150);
    EXPECT_EQ(first.loop.frames(), 4 * 66150);
    EXPECT_EQ(first.loop.rate(), outputRate);
    EXPECT_EQ(first.loop.channels(), 2);
}

TEST(TuneSound, ALoudTuneIsLimitedAndNeverClips) {
    // Four channels at full volume sound together, with a four-note chord and three drums on each
    // beat, to push the mix past what 16 bits hold.
    const auto loud = R"(
instrument buzz saw volume=1 sustain=1
instrument wide pulse duty=0.5 volume=1 sustain=1
instrument low triangle volume=1 sustain=1
instrument kit drums volume=1
channel melody buzz
channel harmony wide
channel bass low
channel drums kit
part all
  melody  c5/4 e5 g5 c6
  harmony c4+e4+g4+c5/1
  bass    c2/1
  drums   k+s+o/4 k+s+o k+s+o k+s+o
loop all
)";
    const auto clips = renderTune(parseTune(loud, "loud.tune"));
    const auto samples = clips.loop.samples();
    // The peak must lie above 24575 but stay short of 32767. The lower bound keeps the test
    // honest: a tune that was merely quiet would pass the upper one without any limiting.
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GT(*high, 0.75 * 32767) << "the test tune should reach the limiter";
    EXPECT_LT(*high, 32767);
    EXPECT_GT(*low, -32767);
}

TEST(TuneSound, TheLoopJoinsItselfAndTheIntroJoinsTheLoopWithoutAStep) {
    // A low triangle whose notes ring on past the end of each section: cut there, each would leave a step.
    const auto ringing = R"(
tempo 100
instrument low triangle attack=0.01 sustain=1 release=0.4 volume=1
channel bass low
part in
  bass a2/2 e2
part round
  bass a2/4 c3 e3 g2
intro in
loop round
)";
    const auto clips = renderTune(parseTune(ringing, "ringing.tune"));
    const auto& loop = clips.loop;
    const auto& intro = clips.intro;
    const int last = loop.frames() - 1;
    for (int channel = 0; channel < 2; ++channel) {
        const int slope = largestStep(loop, channel);
        // The step heard each time the loop starts over. It may not exceed the largest step inside
        // the loop, nor about twice the step just before it; the 8 leaves room for rounding and
        // for a nearly flat wave.
        const int aroundTheSeam = std::abs(loop.at(0, channel) - loop.at(last, channel));
        const int beforeTheSeam = std::abs(loop.at(last, channel) - loop.at(last - 1, channel));
        EXPECT_LE(aroundTheSeam, slope) << "channel " << channel;
        EXPECT_LE(aroundTheSeam, 2 * beforeTheSeam + 8) << "channel " << channel;
        const int intoTheLoop = std::abs(loop.at(0, channel) - intro.at(intro.frames() - 1, channel));
        // The way from intro to loop has a tighter bound, two thirds of the loop's largest step: a
        // slope of 300 allows 2 * 300 / 3 + 8 = 208.
        EXPECT_LE(intoTheLoop, 2 * slope / 3 + 8) << "channel " << channel;
    }
    // Where the loop's tails fold back there is sound: the first sample is not a fresh start from silence.
    EXPECT_GT(std::abs(loop.at(0, 0)), 1000);
}

}  // namespace
}  // namespace felumora::audio
