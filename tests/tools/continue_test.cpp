#include <gtest/gtest.h>

#include "common/files.h"
#include "tools/dev/drive.h"

namespace felumora::dev {
namespace {

// Plays two starts of the game on one fresh data folder: the first must run through, the second is checked.
void playTwice(const char* name, const std::string& first, const std::string& second) {
    const auto scenarios = assetFolder().parent_path() / "tests" / "scenarios";
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    DriveOptions options;
    options.dataDir = folder;
    options.out = folder / "shots";
    ASSERT_NO_THROW(drive(parseScenario(first, scenarios / "first.scn"), options));
    try {
        drive(parseScenario(second, scenarios / "second.scn"), options);
    } catch (const StartError& error) {
        ADD_FAILURE() << error.what();
    }
    std::filesystem::remove_all(folder);
}

// The game played twice on one data folder: the first start begins a new game, the second goes on with it.
TEST(Continue, TheTitleLoadsWhatTheOpeningSaved) {
    // Language 1 is what a fresh start speaks; the save brings back Portuguese, the name and the place.
    playTwice("felumora-continue-test", R"(set Language 4
until scene 1 within 1
include new_game.steps
until saved 1 within 1
expect var PlayerNameVar == "Ana"
)",
              R"(set Language 1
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
expect position Player x > 7.5
)");
}

// A game saved from the menu inside a building goes on in that building, at the spot where it was saved.
TEST(Continue, ASaveInABuildingContinuesThere) {
    // Into the laboratory, then the menu's last row saves.
    playTwice("felumora-building-test", R"(until scene 1 within 1
include new_game_english.steps
press left 0.45
press down 1.4
press right 0.45
press down 3.1
press right 0.45
press up 0.5
wait 1.5
expect var map_inside != 0
include save_from_menu.steps
)",
              R"(until scene 1 within 1
press O
until hidden Title within 1
expect var map_inside != 0
expect position Player x > 100
)");
}

// The television at home asks whether to skip the title; after a yes and a save, the next start goes straight on.
TEST(Continue, TheTelevisionSkipsTheTitle) {
    playTwice("felumora-skip-title-test", R"(until scene 1 within 1
include new_game_english.steps
wait 0.3
walk to home_door within 20
until var map_inside > 0 within 3
wait 0.5
walk to tv below within 10
wait 0.3
press O
until text msgText has "Skip the title" within 3
until shown msgSelCursor within 3
wait 0.3
press O
until hidden msgOBJ within 2
expect var SkipTitle == true
include save_from_menu.steps
)",
              R"(until scene 1 within 1
until hidden Title within 2
expect var PlayerNameVar == "GenAna"
expect var map_inside != 0
)");
}

// Closing the game saves it when the player is at rest, and only then: not with the menu open, and not before the
// training. The trained deck is given.
TEST(Continue, ClosingTheGameAtRestSavesWhereThePlayerStands) {
    const std::string trained = "set MyDeck 1,2,32,33,64,65,96,97,128\nset P1_cards 9\n";
    const std::string walkAway = R"(until scene 1 within 1
include new_game_english.steps
press right 1.2
wait 0.3
expect position Player x > 9.5
)";
    const std::string goOn = R"(until scene 1 within 1
press O
until hidden Title within 1
wait 0.1
)";
    playTwice("felumora-quit-test", trained + walkAway, goOn + "expect position Player x > 9.5\n");
    playTwice("felumora-quit-menu-test", trained + walkAway + "press start\nuntil shown MenuOBJ within 1\n",
              goOn + "expect position Player x < 8.5\n");
    playTwice("felumora-quit-untrained-test", walkAway, goOn + "expect position Player x < 8.5\n");
}

// The elite-four halls as a saved game left them: with the first member beaten, the first hall's far door stands
// open and leads on; the second hall's is shut, keeps the player out (the second hall stays shown, as only the room
// the player is in is) and, faced, says who opens it. The badges and the first win are given; the halls are tested.
TEST(Continue, TheHallDoorsStandAsTheSavedStageLeftThem) {
    playTwice("felumora-hall-doors-test", R"(set BadgesCODE "11111111"
set OBJ4tn_ON 2
until scene 1 within 1
include new_game_english.steps
include save_from_menu.steps
)",
              R"(until scene 1 within 1
press O
until hidden Title within 1
wait 0.5
walk to ymca_door within 60
until var map_inside > 0 within 3
wait 0.5
walk to to_hall within 30
wait 1.5
expect hidden hall_door1
walk to to_next within 30
wait 1.5
expect shown hall_door2
press left 0.45
press up 3.4
press right 0.45
press down 0.3
press up 0.4
wait 0.2
press O
until text msgText has "Must defeat the second ELITE FOUR" within 3
until shown msgNext within 5
press O
until hidden msgOBJ within 3
press up 1.0
wait 1.0
expect shown hall_door2
)");
}

TEST(Continue, AnEmptyNameHasNoOk) {
    std::string steps = "set Language 4\nuntil scene 1 within 1\npress O\nuntil shown OpeningLanguages within 1\n";
    steps += "press O\nuntil text opening_text has \"▾\" within 5\n";
    for (int page = 1; page <= 9; ++page) steps += "press O\nuntil text opening_text has \"▾\" within 5\n";
    steps += "press O\nuntil shown OpeningYes within 5\npress O\nuntil shown OpeningYes within 5\n";
    steps += "press O\nuntil shown OpeningName within 5\nwait 0.1\nexpect hidden OpeningYes\n";
    steps += "press O\nexpect shown OpeningName\n";  // O has nothing to confirm
    steps += "tap OpeningNameField\ntype \"7 \"\nwait 0.1\nexpect hidden OpeningYes\n";
    steps += "type \"Bia\"\nwait 0.1\nexpect shown OpeningYes\n";
    DriveOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "felumora-name-test";
    options.out = options.dataDir / "shots";
    try {
        drive(parseScenario(steps, "name.scn"), options);
    } catch (const StartError& error) {
        ADD_FAILURE() << error.what();
    }
    std::filesystem::remove_all(options.dataDir);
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
