// The menu, the yes/no box, the help screens and the ranking panel, steered by a real pad on real fixed steps
// of 0.02 s. Each list the screens run writes its name into the diary.
#include <functional>
#include <initializer_list>

#include <gtest/gtest.h>

#include "field_fixture.h"
#include "online/ranking_login.h"
#include "platform/ui/controls.h"

namespace felumora {
namespace {

using input::KeyCode;
using testing::Field;
using Names = std::vector<std::string>;

// These names stand for the pad's cross; two of them held together make the diagonals that several
// screens treat in a way of their own.
constexpr KeyCode up = KeyCode::up, down = KeyCode::down, left = KeyCode::left, right = KeyCode::right;
// The pad's O and triangle arrive as the z and x keys, so a tap on these names presses a pad
// button.
constexpr KeyCode o = KeyCode::z, triangle = KeyCode::x;

/// The field with the pad screens' lists, variables, help objects and a sound table whose entries can be told
/// apart.
struct PadScreens : Field {
    // Both pointers are borrowed. The components sit on objects of the engine's scene, which the
    // base struct holds, so nothing here may delete them.
    ui::Scrollbar* scrollbar = nullptr;
    RankingLogin* ranking = nullptr;

    // Wires what the pad code reads before the single step at the end: variables are declared and
    // then bound, and the lists, objects and sounds are hung on the player. Anything further that
    // the screens read belongs above that step.
    PadScreens() {
        auto& store = engine.variables();
        store.declare("menuNum", number(0));
        store.declare("help", number(0));
        store.declare("helpSEEab", false);
        player->menuNum = VariableRef::global("menuNum");
        player->help = VariableRef::global("help");
        player->helpSEEab = VariableRef::global("helpSEEab");
        // Pairs the address of a player field with the name its list writes, so a mix-up of two
        // lists shows by name in the diary. The first entry is spelled std::pair because the bare
        // braces after it give the compiler nothing to deduce the type from; the fields must
        // therefore share one type.
        for (auto [field, name] : {std::pair{&player->MenuSel_L, "MenuSel_L"},
                                   {&player->MenuSel_R, "MenuSel_R"},
                                   {&player->MenuSel_U, "MenuSel_U"},
                                   {&player->MenuSel_D, "MenuSel_D"},
                                   {&player->help_Sel_U, "help_Sel_U"},
                                   {&player->help_Sel_D, "help_Sel_D"},
                                   {&player->help_Sel_L, "help_Sel_L"},
                                   {&player->help_Sel_R, "help_Sel_R"},
                                   {&player->help_goTOP, "help_goTOP"},
                                   {&player->help_Type_Sel, "help_Type_Sel"},
                                   {&player->help_Skill_Sel, "help_Skill_Sel"}})
            *field = list(name);
        player->helpSelOBJ = screen("help list");
        player->helpScrollbarOBJ = screen("help scrollbar");
        scrollbar = &player->helpScrollbarOBJ->add<ui::Scrollbar>();
        player->help_Scrollbar = scrollbar;
        story->PVP_Leaderboard_loadX = screen("ranking failed");
        ranking = &engine.scene().create("ranking client").add<RankingLogin>();
        player->mypf = ranking;
        // Each clip is an allocation of its own, which lets heard() tell them apart by address.
        // Valid indices run from 0 to 13, and the ranking test needs the last one.
        for (int i = 0; i < 14; ++i) player->Other_SoundClip_list.push_back(std::make_shared<audio::Clip>());
        // One step with no key down comes first, and the diary is then emptied, so a test counts
        // just the lists that its own keys set off.
        steps(1);
        ran.clear();
    }

    // Runs no step itself, so the pad code sees the change at the next steps() call. A key stays
    // down until it is passed again with false.
    void hold(std::initializer_list<KeyCode> keys, bool held = true) {
        for (KeyCode code : keys) key(code, held);
    }
    int count(const std::string& name) const { return static_cast<int>(std::count(ran.begin(), ran.end(), name)); }
    /// The sound last played, as its index in the table; -1 for none since the last call.
    int heard() {
        const auto& table = player->Other_SoundClip_list;
        // Compares shared pointers, not sound contents. An empty msgsclip matches no entry, and
        // the search then ends at end() and gives -1.
        const auto found = std::find(table.begin(), table.end(), texts->msgsclip);
        // Emptied on reading, so that the next call reports a newer sound or none. Two sounds
        // between calls leave just the later one.
        texts->msgsclip = nullptr;
        return found == table.end() ? -1 : static_cast<int>(found - table.begin());
    }
};

Names times(int count, const std::string& name) {
    return Names(count, name);
}

// With the clock reset by a move, sideways repeats after 13 steps (0.26 s) and up and down after 12 (0.24 s),
// so 37 held steps move three times sideways and four times up or down.
TEST(Menus, HeldDirectionsRepeatAtTheirOwnPaceExceptOnTheOneShotLayouts) {
    struct Case {
        const char* what;
        int layout;
        std::initializer_list<KeyCode> keys;
        Names lists;
        // Runs once the menu is up and before the keys go down, so a flag set here is in place
        // when the first step reads the pad. The empty default lets a row stop at its expected
        // lists.
        std::function<void(PadScreens&)> arrange = [](PadScreens&) {};
    };
    const Case cases[] = {
        {"left repeats", 0, {left}, times(3, "MenuSel_L")},
        {"right repeats", 0, {right}, times(3, "MenuSel_R")},
        {"up repeats faster", 0, {up}, times(4, "MenuSel_U")},
        {"down repeats faster", 0, {down}, times(4, "MenuSel_D")},
        {"right once on layout 3", 3, {right}, {"MenuSel_R"}},
        {"left still repeats on layout 3", 3, {left}, times(3, "MenuSel_L")},
        {"up once on layout 2", 2, {up}, {"MenuSel_U"}},
        {"down once on layout 2", 2, {down}, {"MenuSel_D"}},
        {"right still repeats on layout 2", 2, {right}, times(3, "MenuSel_R")},
        {"a diagonal moves nothing", 0, {up, right}, {}},
        {"the input lock stops sideways", 0, {right}, {}, [](PadScreens& f) { f.set("Busy", true); }},
        {"but not up and down", 0, {up}, times(4, "MenuSel_U"), [](PadScreens& f) { f.set("Busy", true); }},
        {"a direction held as the menu opened waits", 0, {left}, {}, [](PadScreens& f) { f.player->XmuneLR = true; }},
        {"nothing under the yes/no box", 0, {up}, {}, [](PadScreens& f) { Field::show(f.player->msgSelObj); }},
        {"nothing under the help", 0, {up}, {}, [](PadScreens& f) { Field::show(f.player->helpOBJ); }},
        {"nothing without the pad frame", 0, {up}, {}, [](PadScreens& f) { Field::show(f.player->GB_OBJ, false); }},
    };
    // A fixture for each row, because held keys, the repeat clock and the suppression flags would
    // otherwise carry over into the next one.
    for (const auto& c : cases) {
        PadScreens field;
        Field::show(field.player->MenuOBJ);
        field.set("menuNum", number(c.layout));
        c.arrange(field);
        field.hold(c.keys);
        // The first move comes on step 1. Sideways then follows on 14 and 27, with the next due on
        // 40; up and down follow on 13, 25 and 37. One step fewer would lose the fourth vertical
        // move.
        field.steps(37);
        EXPECT_EQ(field.ran, c.lists) << c.what;
    }
}

TEST(Menus, AOneShotDirectionTakesEachFreshPressAndASuppressedOneItsRelease) {
    PadScreens field;
    Field::show(field.player->MenuOBJ);
    field.set("menuNum", number(3));
    // Set by hand in place of opening the menu with the key down. The flag has to swallow the hold
    // until the key is let go.
    field.player->XmuneLR = true;  // right was held as the menu opened
    field.hold({right});
    field.steps(5);
    EXPECT_TRUE(field.ran.empty());
    for (int press = 0; press < 2; ++press) {
        // The release needs a step of its own. Without it the pad code would see right held
        // throughout and find no fresh press.
        field.hold({right}, false);
        field.steps(1);
        field.hold({right});
        // 20 steps are 0.40 s, well past the 0.26 s sideways repeat, so a layout that repeated
        // would move twice for each press and fail the count of two.
        field.steps(20);
    }
    EXPECT_EQ(field.ran, times(2, "MenuSel_R"));
    // Right is still down at the end, and the direction remembered from the last step is therefore
    // 1.
    EXPECT_EQ(field.player->beforeX, 1);
}

TEST(YesNoBox, TheCursorMovesAtMostOnceAQuarterSecondAndNeverWraps) {
    PadScreens field;
    Field::show(field.player->msgSelObj);
    Field::show(field.player->messageSeliconOBJ);
    const glm::vec3 yes{0, 0, 0}, no{0, -20, 0};  // beside each answer line
    field.hold({up});
    // 0.40 s of up on the first answer: the cursor stays at 0 instead of wrapping to the last, and
    // a move that is refused makes no sound. The wait also means that the next move is not held
    // back by the clock.
    field.steps(20);
    EXPECT_EQ(field.player->sel, 0) << "up on yes";
    EXPECT_EQ(field.heard(), -1);
    field.hold({up}, false);
    field.hold({down});
    field.steps(1);
    EXPECT_EQ(field.player->sel, 1);
    EXPECT_EQ(field.player->messageSeliconOBJ->local.position, no);
    EXPECT_EQ(field.heard(), 0);
    field.hold({down}, false);
    field.hold({up});
    field.steps(12);  // 0.24 s since the move
    EXPECT_EQ(field.player->sel, 1);
    // The thirteenth step brings the time since the move to 0.26 s, the first one past a quarter
    // of a second. Up was down all along, so a held key moves as soon as the wait is over.
    field.steps(1);
    EXPECT_EQ(field.player->sel, 0);
    EXPECT_EQ(field.player->messageSeliconOBJ->local.position, yes);
    EXPECT_EQ(field.heard(), 0);
    // Down with the cross leaning sideways is no answer, and the quit window takes the pad away.
    field.hold({up}, false);
    field.hold({down, right});
    field.steps(20);
    EXPECT_EQ(field.player->sel, 0);
    // Letting go of right leaves down alone, which would now move the cursor to 1. With the quit
    // window up it must not, so this half tests the window and not the diagonal.
    field.hold({right}, false);
    Field::show(field.player->quitOBJ);
    field.steps(20);
    EXPECT_EQ(field.player->sel, 0);
    EXPECT_EQ(field.heard(), -1);
}

// A held direction moves a help list again every 14 steps (0.28 s): three moves in 29 steps.
TEST(HelpPad, TheHelpListMovesUpAndDownAndTheSettingsAlsoSideways) {
    struct Case {
        const char* what;
        int screen;
        std::initializer_list<KeyCode> keys;
        Names lists;
        // True where sound 0 must be the last one heard; false where the move has to be silent, as
        // it is sideways in the settings.
        bool sound;
    };
    const Case cases[] = {
        {"down", 0, {down}, times(3, "help_Sel_D"), true},
        {"up", 1, {up}, times(3, "help_Sel_U"), true},
        {"a diagonal moves the list", 0, {down, right}, times(3, "help_Sel_D"), true},
        {"sideways does nothing", 0, {right}, {}, false},
        {"settings down", 5, {down}, times(3, "help_Sel_D"), true},
        {"settings right, silently", 5, {right}, times(3, "help_Sel_R"), false},
        {"settings left", 5, {left}, times(3, "help_Sel_L"), false},
        {"no diagonal in the settings", 5, {up, left}, {}, false},
    };
    for (const auto& c : cases) {
        PadScreens field;
        Field::show(field.player->helpOBJ);
        Field::show(field.player->helpSelOBJ);
        // Number 5 is the settings screen, where sideways moves too and a diagonal is refused. On
        // screen 0 the same diagonal counts as up or down.
        field.set("help", number(c.screen));
        field.hold(c.keys);
        field.steps(29);
        EXPECT_EQ(field.ran, c.lists) << c.what;
        EXPECT_EQ(field.heard(), c.sound ? 0 : -1) << c.what;
    }
}

TEST(HelpPad, AHelpTextScrollsEveryStepAtItsSpeedAndSidewaysFaster) {
    struct Case {
        const char* what;
        std::initializer_list<KeyCode> keys;
        bool fast;
        // Signed change of the bar for one step. Down and right lower the value, up and left raise
        // it, and a diagonal adds both: -0.0025 - 0.0087 = -0.0112, which takes 0.5 to 0.388 in
        // ten steps.
        float perStep;
        std::function<void(PadScreens&)> arrange = [](PadScreens&) {};
    };
    const Case cases[] = {
        {"down towards 0", {down}, false, -0.0025f},
        {"up towards 1", {up}, false, 0.0025f},
        {"right towards 0", {right}, false, -0.0087f},
        {"left towards 1", {left}, false, 0.0087f},
        {"fast down", {down}, true, -0.008f},
        {"fast left", {left}, true, 0.015f},
        {"a diagonal does both", {down, right}, false, -0.0025f - 0.0087f},
        {"a held up that is suppressed leaves sideways free",
         {up, left},
         false,
         0.0087f,
         [](PadScreens& f) { f.player->XmuneUD = true; }},
        {"a suppressed sideways", {right}, false, 0, [](PadScreens& f) { f.player->XmuneLR = true; }},
    };
    for (const auto& c : cases) {
        PadScreens field;
        Field::show(field.player->helpOBJ);
        Field::show(field.player->helpScrollbarOBJ);
        field.set("helpSEEab", c.fast);
        // Starts in the middle so that no row reaches an end of the bar. The largest change is
        // fast left, 10 * 0.015, which ends at 0.65.
        field.scrollbar->setValue(0.5f);
        c.arrange(field);
        field.hold(c.keys);
        field.steps(10);
        EXPECT_NEAR(field.scrollbar->value(), 0.5f + 10 * c.perStep, 1e-4f) << c.what;
    }
    // The bar keeps the value in range.
    PadScreens field;
    Field::show(field.player->helpOBJ);
    Field::show(field.player->helpScrollbarOBJ);
    // The first step leaves 0.0013 and the second would go below zero. The value stops at exactly
    // 0 and stays there for the remaining steps, hence the exact comparison.
    field.scrollbar->setValue(0.01f);
    field.hold({right});
    field.steps(5);
    EXPECT_EQ(field.scrollbar->value(), 0);
}

TEST(HelpPad, AHelpTextTurnsOnePageAPress) {
    struct Case {
        const char* what;
        KeyCode key;
        int screen;
        Names lists;  // for two presses held 20 steps each
    };
    const Case cases[] = {
        {"right turns on", right, 0, times(2, "Menu_O")},      {"left turns back", left, 0, times(2, "Menu_3")},
        {"up goes to the top", up, 0, times(2, "help_goTOP")}, {"down does nothing", down, 0, {}},
        {"the settings turn no pages", right, 5, {}},
    };
    for (const auto& c : cases) {
        PadScreens field;
        Field::show(field.player->helpOBJ);
        Field::show(field.player->help_Text_OBJ);
        field.set("help", number(c.screen));
        // Two presses of 20 steps with a released step after each. A page that turned again while
        // the key was held would add names to the diary.
        for (int press = 0; press < 2; ++press) {
            field.key(c.key, true);
            field.steps(20);
            field.key(c.key, false);
            field.steps(1);
        }
        EXPECT_EQ(field.ran, c.lists) << c.what;
    }
}

TEST(HelpPad, TheIconGridsTakeEightDirectionsEveryThirteenSteps) {
    struct Case {
        std::initializer_list<KeyCode> keys;
        float code;
    };
    // The codes lie like the digits of a number pad: 5, plus or minus 1 for right or left, plus or
    // minus 3 for up or down. Up and right give 5 + 3 + 1 = 9; down and left give 1.
    const Case cases[] = {{{right}, 6},     {{left}, 4},     {{up}, 8},          {{down}, 2},
                          {{up, right}, 9}, {{up, left}, 7}, {{down, right}, 3}, {{down, left}, 1}};
    for (bool skills : {false, true}) {
        for (const auto& c : cases) {
            PadScreens field;
            Field::show(field.player->helpOBJ);
            Field::show(skills ? field.player->helpSkillSelOBJ : field.player->helpTypeSelOBJ);
            field.hold(c.keys);
            field.steps(27);  // moves at steps 1, 14 and 27
            EXPECT_EQ(field.ran, times(3, skills ? "help_Skill_Sel" : "help_Type_Sel")) << c.code;
            EXPECT_EQ(field.player->selHelpTypeXY, c.code);
        }
    }
    // A diagonal held while one of its directions is suppressed is no move at all.
    PadScreens field;
    Field::show(field.player->helpOBJ);
    Field::show(field.player->helpTypeSelOBJ);
    // Unlike the scrolling text, where the free direction still works, a grid drops the whole
    // diagonal. The code stays 0 because no move was made.
    field.player->XmuneLR = true;
    field.hold({up, right});
    field.steps(27);
    EXPECT_TRUE(field.ran.empty());
    EXPECT_EQ(field.player->selHelpTypeXY, 0);
}

TEST(RankingPanel, TriangleSwitchesPagesWhileConfirmingIsAllowedAndOClosesIt) {
    PadScreens field;
    Field::show(field.story->PVP_Leaderboard);
    // The failure notice is put up first so that its disappearance proves the page was switched.
    Field::show(field.story->PVP_Leaderboard_loadX);
    field.player->canO = false;
    // With canO off, triangle must change neither the notice nor the requested page.
    field.tap(triangle);
    EXPECT_TRUE(field.story->PVP_Leaderboard_loadX->activeSelf());
    EXPECT_FALSE(field.ranking->now_top);
    field.player->canO = true;
    field.tap(triangle);
    EXPECT_FALSE(field.story->PVP_Leaderboard_loadX->activeSelf());
    EXPECT_TRUE(field.ranking->now_top) << "the around page asks for the top";
    field.tap(triangle);
    EXPECT_FALSE(field.ranking->now_top) << "and the top page for the player's own";
    // Sound 13 is the last entry of the table. Whatever the triangle presses played does not
    // matter, since heard() gives the newest sound.
    field.tap(o);
    EXPECT_EQ(field.heard(), 13);
}

}  // namespace
}  // namespace felumora
