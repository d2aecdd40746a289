#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "common/files.h"
#include "platform/audio/tune.h"

namespace felumora::audio {
namespace {

// What a tune of the game sounds like, in the few numbers that tell a fault by ear: how loud, how long,
// and how hard the sound jumps where the loop starts again or the intro hands over.
struct Heard {
    int bars = 0;
    int peak = 0;
    double rmsDb = -200;
    int nearbyStep = 0;  // the steepest move between two frames within 10 ms either side of the loop's seam
    int loopSeam = 0;    // from the loop's last frame to its first
    int introSeam = 0;   // from the intro's last frame to the loop's first; 0 without an intro
};

Heard listen(const std::filesystem::path& file) {
    const auto tune = parseTune(readAsset(file), file);
    const auto clips = renderTune(tune);
    const auto& loop = clips.loop;
    Heard heard;
    heard.bars = tune.loop.ticks / tune.barTicks;
    double sum = 0;
    for (const auto sample : loop.samples()) {
        heard.peak = std::max(heard.peak, std::abs(int(sample)));
        sum += double(sample) * sample;
    }
    if (sum > 0) heard.rmsDb = 10 * std::log10(sum / double(loop.samples().size()) / (32767.0 * 32767.0));
    const int last = loop.frames() - 1, near = outputRate / 100;
    const auto step = [&loop](int frame, int channel) {
        return std::abs(loop.at(frame, channel) - loop.at(frame - 1, channel));
    };
    for (int channel = 0; channel < 2 && last > 2 * near; ++channel) {
        for (int i = 1; i <= near; ++i)
            heard.nearbyStep = std::max({heard.nearbyStep, step(i, channel), step(last - i + 1, channel)});
        heard.loopSeam = std::max(heard.loopSeam, std::abs(loop.at(0, channel) - loop.at(last, channel)));
        if (!clips.intro.empty()) {
            const int end = clips.intro.at(clips.intro.frames() - 1, channel);
            heard.introSeam = std::max(heard.introSeam, std::abs(loop.at(0, channel) - end));
        }
    }
    return heard;
}

// Every tune the game ships, heard once for all the checks below.
const std::map<std::string, Heard>& shipped() {
    static const auto tunes = [] {
        std::map<std::string, Heard> heard;
        for (const auto& entry : std::filesystem::directory_iterator(assetFolder() / "music"))
            if (entry.path().extension() == ".tune") heard[entry.path().stem().string()] = listen(entry.path());
        return heard;
    }();
    return tunes;
}

double medianLoudness() {
    std::vector<double> loudness;
    for (const auto& [name, heard] : shipped()) loudness.push_back(heard.rmsDb);
    std::ranges::sort(loudness);
    return loudness[loudness.size() / 2];
}

TEST(ShippedTunes, EveryTuneIsLongCleanAndJoinsItself) {
    ASSERT_GE(shipped().size(), 30u);
    for (const auto& [name, heard] : shipped()) {
        if (name == "example") continue;  // the short piece that shows the format
        EXPECT_GE(heard.bars, 16) << name;
        EXPECT_LT(heard.peak, 32767) << name << " clips";
        EXPECT_GT(heard.rmsDb, -30) << name << " is all but silent";
        // At the seams the sound moves no more than it does just before and after them anyway.
        EXPECT_LE(heard.loopSeam, heard.nearbyStep) << name << " steps where the loop starts again";
        EXPECT_LE(heard.introSeam, heard.nearbyStep) << name << " steps where the intro hands over";
    }
}

TEST(ShippedTunes, NoTuneIsMuchLouderOrSofterThanTheOthers) {
    const double middle = medianLoudness();
    for (const auto& [name, heard] : shipped()) EXPECT_NEAR(heard.rmsDb, middle, 3.0) << name;
}

}  // namespace
}  // namespace felumora::audio
