/*
 * Checks how battle cards react to the pointer and how aiming arrows follow it. The hover tests
 * move a simulated pointer, let frames pass and compare the diary of icon notes, so frame length
 * and order of moves matter. The arrow tests place objects, run a frame and read the strip's two
 * ends, which carry over from step to step within a test.
 */
#include "battle/aiming.h"

#include <gmock/gmock.h>

#include "card_pointer.h"

namespace felumora::battle {
namespace {

using Lines = std::vector<std::string>;

// Compares squared lengths, so points less than 0.0001 apart count as equal despite rounding.
bool near(glm::vec3 a, glm::vec3 b) {
    return glm::dot(a - b, a - b) < 1e-8f;
}

struct Hover : testing::CardPointerTest {
    Object& a = box("a", {-1, 0}, "P1cards");
    Object& b = box("b", {1, 0}, "P2CD");
    Object& chosen = box("chosen", {0, -2}, "P1cards");
    Object& floor = box("floor", {0, 2});
    Object& pet = box("pet", {0, -2.3f}, "nadenade", -0.5f);  // the lower part of the chosen card, nearer the eye
    CardDraggingIcon& icons = engine.scene().create("icons").add<CardDraggingIcon>();

    Hover() {
        pet.get<BoxCollider3D>()->size = {1, 0.4f, 0.1f};
        icons.IconON = &noting("IconON");
        icons.IconON_nade = &noting("IconON_nade");
        icons.IconOFF = &noting("IconOFF");
        // The values set below open the gate that lets the icons react.
        // NothingChangesWhileTheGateIsShut changes five of them one at a time, and each change
        // alone shuts it.
        for (const char* name : {"hint", "Busy", "HasTGT", "selected", "selingOBJ", "tutorial"}) global(name, Value{});
        set("hint", true);
        set("Busy", false);
        set("HasTGT", false);
        set("selected", true);
        set("selingOBJ", Value(chosen.ref()));
        set("tutorial", number(0));
        icons.hint = VariableRef::global("hint");
        icons.Busy = VariableRef::global("Busy");
        icons.HasTGT = VariableRef::global("HasTGT");
        icons.selected = VariableRef::global("selected");
        icons.selingOBJ = VariableRef::global("selingOBJ");
        icons.tutorial = VariableRef::global("tutorial");
    }
};

TEST_F(Hover, EachCardUnderThePointerShowsItsIconAndLeavingTheCardsHidesThem) {
    pointAt(a);
    pointAt(b);
    pointAt(b);
    frame({moveTo(screenOf(glm::vec3(0, 4, 0)))});  // nothing there: nothing changes
    EXPECT_EQ(icons.PointerOBJ, b.ref());
    pointAt(floor);
    pointAt(floor);
    // Six moves leave three notes: the second look at b, the empty spot and the second look at the
    // floor add none. Unlike empty space, the floor is a hit, and that hides the icon.
    EXPECT_EQ(diary, (Lines{"IconON@a", "IconON@b", "IconOFF@none"}));
    EXPECT_FALSE(icons.PointerOBJ);
}

TEST_F(Hover, RestingOnTheChosenCardOrItsPettingAreaShowsThePettingIcon) {
    frameSeconds = 1.0f / 16;
    for (const Object* spot : {&chosen, &pet}) {
        diary.clear();
        pointAt(*spot);
        frames(3);
        EXPECT_EQ(diary, Lines{}) << spot->name();
        // The frame of pointAt and three more, at 1/16 second each, make 0.25, still too short for
        // the icon. Three further frames reach 0.4375 and show it once.
        EXPECT_FLOAT_EQ(icons.mouseHoverTime, 0.25f);
        frames(3);
        EXPECT_EQ(diary, Lines{"IconON_nade@chosen"}) << spot->name();
        EXPECT_EQ(icons.PointerOBJ, chosen.ref());
        pointAt(floor);
        EXPECT_EQ(diary, (Lines{"IconON_nade@chosen", "IconOFF@none"}));
        EXPECT_EQ(icons.mouseHoverTime, 0);
    }
}

TEST_F(Hover, NothingChangesWhileTheGateIsShut) {
    frameSeconds = 1.0f / 16;
    pointAt(chosen);
    pointAt(chosen);
    struct Case {
        const char* name;
        Value value;
    };
    for (const Case& c :
         {Case{"hint", false}, {"Busy", true}, {"HasTGT", true}, {"selected", false}, {"tutorial", number(39)}}) {
        const Value before = *engine.variables().read(c.name);
        set(c.name, c.value);
        pointAt(a);
        pointAt(floor);
        EXPECT_EQ(diary, Lines{}) << c.name;
        // Two frames on the chosen card gave 2/16 = 0.125. With the gate open, moving to the floor
        // would have reset this to 0.
        EXPECT_FLOAT_EQ(icons.mouseHoverTime, 0.125f) << c.name << " keeps the hover time";
        set(c.name, before);
        pointAt(chosen);
        // The frame just spent on the chosen card adds to the time. Without this reset the sum
        // would grow from case to case and spoil the 0.125 expected above.
        icons.mouseHoverTime = 0.125f;
    }
}

TEST_F(Hover, ForgettingTheHoveredCardShowsItsIconAgain) {
    auto& steps = engine.scene().create("steps").add<ActionList>();
    auto& forget = steps.add<ActiondraggingIcon>();
    forget.DingIcon = &icons;
    pointAt(a);
    pointAt(a);
    // Clears PointerOBJ, so a counts as newly entered. Without it the third look would add no
    // note, as the second did not.
    steps.Run();
    EXPECT_FALSE(steps.running()) << "done within the frame it starts";
    EXPECT_FALSE(icons.PointerOBJ);
    pointAt(a);
    EXPECT_EQ(diary, (Lines{"IconON@a", "IconON@a"}));
    forget.DingIcon = {};
    EXPECT_TRUE(forget.RunInstant({}, steps, 0));
}

struct Aiming : testing::CardPointerTest {
    Object& aimer = engine.scene().create("aimer");
    ArrowStrip& strip = engine.scene().create("arrow").add<ArrowStrip>();
    Object& stripOn = strip.object();
};

TEST_F(Aiming, ThePlayersArrowRunsFromTheCardToThePointerInFrontOfTheCamera) {
    aimer.local.position = {1, 1, 0};
    auto& arrow = aimer.add<Arrow_start>();
    arrow.arrowRenderer = &strip;
    arrow.arrowRendererOBJ = stripOn.ref();
    frame({moveTo(screenOf(glm::vec3(-1, 2, 0)))});
    EXPECT_TRUE(near(strip.start, {1, 1, 0}));
    // The default distance gives z -5 and a distance of 8 gives z -2, so depth counts from z -10.
    // The end stays under the pointer in x and y at both depths.
    EXPECT_TRUE(near(strip.end, {-1, 2, -5})) << strip.end.x << " " << strip.end.y << " " << strip.end.z;
    arrow.distanceFromScreen = 8;
    frame();
    EXPECT_TRUE(near(strip.end, {-1, 2, -2}));
    stripOn.setActive(false);
    frame({moveTo(screenOf(glm::vec3(2, -3, 0)))});
    EXPECT_TRUE(near(strip.end, {-1, 2, -2})) << "a hidden arrow is left alone";
}

TEST_F(Aiming, TheComputersArrowTurnsItsCardToTheTarget) {
    Object& target = engine.scene().create("target");
    auto& arrow = aimer.add<Arrow_start_AI>();
    arrow.arrowRenderer = &strip;
    arrow.arrowRendererOBJ = stripOn.ref();
    arrow.target = target.ref();
    struct Case {
        glm::vec3 at, forward, up;
    };
    // Forward is the offset to the target at length 1: {3, 0, 0} gives {1, 0, 0}. Up stays on y
    // until y itself is forward; then z takes its place.
    for (const Case& c : {Case{{3, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                          {{0, 0, -2}, {0, 0, -1}, {0, 1, 0}},
                          {{0, 4, 0}, {0, 1, 0}, {0, 0, 1}}}) {  // straight up still gives a whole turn
        target.local.position = c.at;
        frame();
        const glm::quat turn = aimer.rotation();
        EXPECT_TRUE(near(turn * glm::vec3(0, 0, 1), c.forward)) << c.at.x << " " << c.at.y << " " << c.at.z;
        EXPECT_TRUE(near(turn * glm::vec3(0, 1, 0), c.up)) << c.at.x << " " << c.at.y << " " << c.at.z;
        EXPECT_TRUE(near(strip.start, {0, 0, 0}) && near(strip.end, c.at));
    }
    // Card and target now coincide, so there is no direction to turn to, and the end of the last
    // case must remain.
    target.local.position = {0, 0, 0};
    frame();
    EXPECT_TRUE(near(strip.end, {0, 4, 0})) << "on its own card the arrow keeps its last shape";
}

TEST_F(Aiming, AnotherStripTakesThePlaceOfTheShownOne) {
    ArrowStrip& other = engine.scene().create("other").add<ArrowStrip>();
    other.object().setActive(false);
    // Generic so that both arrow types get the same check. It hides stripOn itself and leaves the
    // other strip hidden at the end, so the second call starts from the same state as the first.
    auto check = [&](auto& arrow) {
        arrow.arrowRendererOBJ = stripOn.ref();
        stripOn.setActive(false);
        arrow.SetRenderer(&strip);
        EXPECT_TRUE(stripOn.activeSelf());
        arrow.SetRenderer(&other);
        EXPECT_FALSE(stripOn.activeSelf());
        EXPECT_TRUE(other.object().activeSelf());
        EXPECT_EQ(arrow.arrowRenderer.get(), &other);
        arrow.SetRenderer(nullptr);
        EXPECT_FALSE(other.object().activeSelf());
        EXPECT_FALSE(arrow.arrowRenderer);
        EXPECT_EQ(arrow.arrowRendererOBJ, stripOn.ref());
    };
    check(aimer.add<Arrow_start>());
    check(aimer.add<Arrow_start_AI>());
}

}  // namespace
}  // namespace felumora::battle
