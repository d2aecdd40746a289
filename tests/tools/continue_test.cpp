#include <gtest/gtest.h>

#include "common/files.h"
#include "tools/dev/drive.h"

namespace felumora::dev {
namespace {

// The game played twice on one data folder: the first start begins a new game, the second goes on with it.
TEST(Continue, TheTitleLoadsWhatTheOpeningSaved) {
    const auto scenarios = assetFolder().parent_path() / "tests" / "scenarios";
    const auto folder = std::filesystem::temp_directory_path() / "felumora-continue-test";
    std::filesystem::remove_all(folder);
    DriveOptions options;
    options.dataDir = folder;
    options.out = folder / "shots";

    const auto first = parseScenario(R"(set Language 4
until scene 1 within 1
include new_game.steps
until saved 1 within 1
expect var PlayerNameVar == "Ana"
)",
                                     scenarios / "first.scn");
    ASSERT_NO_THROW(drive(first, options));

    // Language 1 is what a fresh start speaks; the save brings back Portuguese, the name and the place.
    const auto second = parseScenario(R"(set Language 1
until scene 1 within 1
expect saved 1
expect var PlayerNameVar == "Gen"
press O
until hidden Title within 1
expect hidden OpeningLanguages
expect var PlayerNameVar == "Ana"
expect var Language == 4
expect var PlayerX > 0
press right 0.5
expect position Player x > 12
)",
                                      scenarios / "second.scn");
    try {
        drive(second, options);
    } catch (const StartError& error) {
        ADD_FAILURE() << error.what();
    }
    std::filesystem::remove_all(folder);
}

TEST(Continue, AnIncludedFileIncludesNothingMore) {
    const auto folder = std::filesystem::temp_directory_path() / "felumora-include-test";
    std::filesystem::create_directories(folder);
    writeFileSafely(folder / "inner.steps", "press O\nwait 1\n");
    writeFileSafely(folder / "nested.steps", "include inner.steps\n");
    const auto steps = parseScenario("wait 2\ninclude inner.steps\nshot a\n", folder / "a.scn").steps;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[1].source, folder / "inner.steps");
    EXPECT_EQ(steps[1].line, 1);
    EXPECT_TRUE(steps[3].source.empty());
    try {
        parseScenario("include nested.steps\n", folder / "a.scn");
        ADD_FAILURE() << "a nested include was read";
    } catch (const StartError& error) {
        EXPECT_NE(std::string(error.what()).find("nested.steps:1: an included file cannot include another"),
                  std::string::npos)
            << error.what();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace felumora::dev
