/*
 * Drives Mixdown the way a sound device would: adopt hands it the full list of voices, and render
 * fills one buffer after another. The clips hold counting or constant samples, so an expected
 * output value tells exactly which frame was played and at what gain. Since a gain change is
 * spread over one buffer, the number of frames asked for in a call also sets the length of the
 * glide. The softLimit curve is checked on its own at the end.
 */
#include "platform/audio/mixdown.h"

#include <gtest/gtest.h>

#include <numeric>

#include "platform/audio/synth.h"

namespace felumora::audio {
namespace {

/// A stereo clip whose left samples count up from `first` and whose right ones are their negatives.
ClipRef counting(int first, int frames) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) {
        // Samples are interleaved, left then right. The values must stay within 16 bits, or the
        // cast would change them.
        samples.push_back(static_cast<std::int16_t>(first + i));
        samples.push_back(static_cast<std::int16_t>(-first - i));
    }
    return std::make_shared<Clip>(std::move(samples), outputRate, 2);
}

// Renders one buffer and keeps its left samples. Every call moves the playing voices on, so the
// order and size of calls are part of a test.
std::vector<std::int16_t> left(Mixdown& mixdown, int frames) {
    std::vector<std::int16_t> out(frames * 2), lefts;
    mixdown.render(out);
    for (int i = 0; i < frames; ++i) lefts.push_back(out[i * 2]);
    return lefts;
}

TEST(Mixdown, AnIntroRunsIntoItsLoopAndTheLoopIntoItselfWithoutAGap) {
    Mixdown mixdown;
    mixdown.adopt({{.key = 1, .intro = counting(1000, 5), .loop = counting(2000, 3), .gain = 1}});
    std::vector<std::int16_t> heard;
    // The buffers are cut so that the second one crosses from the intro into the loop (1004, 2000,
    // 2001) and the third wraps within itself.
    for (const int frames : {4, 3, 7}) {
        const auto part = left(mixdown, frames);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    const std::vector<std::int16_t> expected = {1000, 1001, 1002, 1003, 1004, 2000, 2001,
                                                2002, 2000, 2001, 2002, 2000, 2001, 2002};
    EXPECT_EQ(heard, expected);
}

TEST(Mixdown, ASoundCarriesOnFromItsOwnPlaceAndStartsWhereTheGameHasIt) {
    Mixdown mixdown;
    const auto loop = counting(100, 1000);
    mixdown.adopt({{.key = 1, .loop = loop, .inLoop = true, .gain = 1}});
    // Ten frames are used up here, 100 to 109, so the next sample of this voice is 110.
    EXPECT_EQ(left(mixdown, 10)[0], 100);
    // The game's clock says otherwise, but the sound carries on where it is rather than jump.
    mixdown.adopt({{.key = 1, .loop = loop, .inLoop = true, .seconds = 0.01, .gain = 1}});
    EXPECT_EQ(left(mixdown, 1)[0], 110);
    // A new start of the same clip begins where the game has it.
    mixdown.adopt({{.key = 2, .loop = loop, .inLoop = true, .seconds = 0.01, .gain = 1}});
    // The key decides whether a voice is a new one. With key 2 the given time counts: 0.01 seconds
    // is 441 frames at the output rate. The buffer is a single frame, so the fade of key 1 is
    // already complete in it.
    EXPECT_EQ(left(mixdown, 1).back(), 100 + 441) << "the old one fades out to nothing in that buffer";
}

TEST(Mixdown, GainChangesAndStopsGlideOverOneBuffer) {
    Mixdown mixdown;
    // Constant samples make the output show the gain alone.
    const auto loud = std::make_shared<Clip>(std::vector<std::int16_t>(2000 * 2, 10000), outputRate, 2);
    mixdown.adopt({{.key = 1, .loop = loud, .inLoop = true, .gain = 1}});
    EXPECT_EQ(left(mixdown, 4), (std::vector<std::int16_t>{10000, 10000, 10000, 10000}));
    mixdown.adopt({{.key = 1, .loop = loud, .inLoop = true, .gain = 0.5f}});
    // Four frames share the step from 1 to 0.5, so the gain falls by 0.125 a frame and reaches its
    // target on the last one.
    EXPECT_EQ(left(mixdown, 4), (std::vector<std::int16_t>{8750, 7500, 6250, 5000}));
    mixdown.adopt({});
    mixdown.adopt({});  // a second list before the next buffer still lets it fade
    // The fade starts from the gain last reached, 0.5, and loses 0.125 a frame until it is zero.
    EXPECT_EQ(left(mixdown, 4), (std::vector<std::int16_t>{3750, 2500, 1250, 0}));
    EXPECT_EQ(left(mixdown, 2), (std::vector<std::int16_t>{0, 0}));
}

TEST(Mixdown, APausedSoundKeepsItsPlaceAndAnEndedOneStaysEnded) {
    Mixdown mixdown;
    const auto clip = counting(100, 4);
    mixdown.adopt({{.key = 1, .intro = clip, .gain = 1}});
    EXPECT_EQ(left(mixdown, 2), (std::vector<std::int16_t>{100, 101}));
    mixdown.adopt({{.key = 1, .intro = clip, .gain = 1, .paused = true}});
    // A pause silences the voice from the first frame, without a glide, and uses up no frames: the
    // next buffer goes on with 102.
    EXPECT_EQ(left(mixdown, 3), (std::vector<std::int16_t>{0, 0, 0}));
    mixdown.adopt({{.key = 1, .intro = clip, .gain = 1}});
    EXPECT_EQ(left(mixdown, 4), (std::vector<std::int16_t>{102, 103, 0, 0}));
    // The list may still name a voice that has run out. The same key must not bring it back.
    mixdown.adopt({{.key = 1, .intro = clip, .seconds = 0.0001, .gain = 1}});
    EXPECT_EQ(left(mixdown, 2), (std::vector<std::int16_t>{0, 0})) << "the game's clock is a little behind";
}

// Eight voices of 30000 sum to 240000, over seven times full scale. The result has to stay below
// 32767 and still be loud.
TEST(Mixdown, ManyLoudSoundsAreLimitedRatherThanClipped) {
    Mixdown mixdown;
    const auto loud = std::make_shared<Clip>(std::vector<std::int16_t>(64 * 2, 30000), outputRate, 2);
    std::vector<Voice> voices;
    for (std::uint64_t key = 1; key <= 8; ++key)
        voices.push_back({.key = key, .loop = loud, .inLoop = true, .gain = 1});
    mixdown.adopt(voices);
    for (const auto sample : left(mixdown, 64)) {
        EXPECT_LT(sample, 32767);
        EXPECT_GT(sample, 31000);
    }
}

TEST(SoftLimit, LeavesQuietSoundsAloneAndBendsLoudOnesBelowFullScale) {
    for (const float quiet : {0.0f, 0.25f, -0.5f, 0.7f}) EXPECT_EQ(softLimit(quiet), quiet);
    float before = 0.7f;
    for (const float loud : {0.71f, 0.8f, 1.0f, 1.2f, 10.0f, 1e30f}) {
        const float bent = softLimit(loud);
        // Strict growth is asked for only up to 1.2. Far above that the curve flattens until
        // neighbouring results may be the same float, so there it must merely not fall.
        if (loud <= 1.2f) {
            EXPECT_GT(bent, before) << loud;
        }
        EXPECT_GE(bent, before) << loud;
        EXPECT_LT(bent, 0.99f) << loud;
        EXPECT_EQ(softLimit(-loud), -bent);
        before = bent;
    }
    // Not-a-number becomes silence instead of passing on into the output.
    EXPECT_EQ(softLimit(std::nanf("")), 0);
}

}  // namespace
}  // namespace felumora::audio
