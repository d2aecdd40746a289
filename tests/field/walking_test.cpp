/*
 * Drives the player with simulated keys through fixed steps and checks speed, gait, doorways, the
 * states that forbid walking, the bump against a wall and the idle drink. Field supplies the
 * player, the keys and the variables; WalledField adds physics, sound and a wall for the tests
 * that need a real collision. A test presses keys, runs some steps, and then compares the position
 * with what the animator and the player's flags say. The drink test needs no field and runs an
 * animator alone, by frames instead of steps.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "field/walking.h"
#include "field_fixture.h"
#include "platform/audio/service.h"
#include "platform/physics/colliders2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

namespace felumora {
namespace {

using input::KeyCode;
using testing::Field;

constexpr float step = Clock::fixedDeltaTime;

// On a diagonal each axis gets 1 / 1.5, about 0.667, so the distance covered is about 0.94 of a
// straight step and not 1.41 as with full speed on both axes.
TEST(Walking, StraightStepsTakeTheFullSpeedAndDiagonalsTwoThirdsOnEachAxis) {
    struct Case {
        std::vector<KeyCode> keys;
        glm::vec2 perStep;  // in units of speed times the step
    };
    const float third = 1 / 1.5f;
    const Case cases[] = {{{KeyCode::right}, {1, 0}},
                          {{KeyCode::down}, {0, -1}},
                          {{KeyCode::left, KeyCode::up}, {-third, third}},
                          {{KeyCode::right, KeyCode::down}, {third, -third}}};
    for (const auto& c : cases) {
        Field field;
        const glm::vec3 from = field.at();
        for (KeyCode key : c.keys) field.key(key, true);
        field.steps(10);
        const glm::vec2 moved = glm::vec2(field.at() - from);
        // Ten steps at the walking speed of 4.125, so a small error in each step adds up and
        // shows.
        const glm::vec2 expected = c.perStep * (10 * step * 4.125f);
        EXPECT_NEAR(moved.x, expected.x, 1e-4f) << int(c.keys[0]);
        EXPECT_NEAR(moved.y, expected.y, 1e-4f) << int(c.keys[0]);
        EXPECT_TRUE(field.player->isWalking);
        EXPECT_TRUE(field.animator->getBool("isWalking"));
        // The animator gets only the direction: a diagonal with 0.667 on the axis still sets X to
        // 1 or -1.
        EXPECT_FLOAT_EQ(field.animator->getFloat("X"), c.perStep.x > 0 ? 1 : c.perStep.x < 0 ? -1 : 0);
    }
}

// On map 1, triangle reverses the default: the player runs when exactly one of the two is true. On
// map 2 he walks whatever the other two say. The x key stands for triangle.
TEST(Walking, TheGaitDependsOnTheMapTheDefaultAndTriangle) {
    struct Case {
        int map;
        bool runByDefault, triangleHeld;
        bool runs;
    };
    for (auto c : {Case{1, false, false, false},
                   {1, false, true, true},
                   {1, true, false, true},
                   {1, true, true, false},
                   {2, false, true, false},
                   {2, true, false, false}}) {
        Field field;
        field.set("map", number(c.map));
        field.set("RUN", c.runByDefault);
        if (c.triangleHeld) field.key(KeyCode::x, true);
        // Gives triangle one step to take effect before the start position is noted, so all four
        // measured steps have the same speed.
        field.steps(1);
        const float from = field.at().x;
        field.key(KeyCode::right, true);
        field.steps(4);
        EXPECT_FLOAT_EQ(field.player->moveSpeed, c.runs ? 5.5f : 4.125f) << c.map << c.runByDefault << c.triangleHeld;
        EXPECT_EQ(field.animator->getBool("Run"), c.runs) << c.map << c.runByDefault << c.triangleHeld;
        EXPECT_NEAR(field.at().x - from, 4 * step * (c.runs ? 5.5f : 4.125f), 1e-4f);
    }
}

TEST(Walking, LettingGoOfTriangleGivesTheDefaultGaitBackAtOnce) {
    for (bool runByDefault : {false, true}) {
        Field field;
        field.set("RUN", runByDefault);
        field.key(KeyCode::x, true);
        field.key(KeyCode::right, true);
        field.steps(2);
        field.key(KeyCode::right, false);
        field.steps(1);
        field.key(KeyCode::x, false);
        field.steps(1);  // no direction: no movement step runs, yet the gait is back
        // isRunning follows the button and not the speed: it is false here even when the default
        // gait is a run.
        EXPECT_FALSE(field.player->isRunning);
        EXPECT_FLOAT_EQ(field.player->moveSpeed, runByDefault ? 5.5f : 4.125f);
        EXPECT_EQ(field.animator->getBool("Run"), runByDefault);
    }
}

TEST(Walking, LeavingTheTownMapWithTriangleHeldWalksAndComingBackRunsAgain) {
    Field field;
    field.key(KeyCode::x, true);
    field.key(KeyCode::right, true);
    field.steps(1);
    field.set("map", number(4));
    field.steps(1);
    // Triangle is still held, so the flag stays on while the speed drops to a walk. That is what
    // lets the run resume on map 1 without a new key press.
    EXPECT_TRUE(field.player->isRunning);
    EXPECT_FLOAT_EQ(field.player->moveSpeed, 4.125f);
    field.set("map", number(1));
    field.steps(1);
    EXPECT_FLOAT_EQ(field.player->moveSpeed, 5.5f);
}

// Up counts even together with left. Going through replaces the step, so the position must be
// exactly unchanged, while down and right walk on as usual and run nothing.
TEST(Walking, UpInADoorwayGoesThroughInsteadOfWalking) {
    struct Case {
        std::vector<KeyCode> keys;
        bool through;
    };
    for (const auto& c : {Case{{KeyCode::up}, true},
                          {{KeyCode::up, KeyCode::left}, true},
                          {{KeyCode::down}, false},
                          {{KeyCode::right}, false}}) {
        Field field;
        field.player->door = true;
        const glm::vec3 from = field.at();
        for (KeyCode key : c.keys) field.key(key, true);
        field.steps(1);
        EXPECT_EQ(!field.ran.empty(), c.through) << int(c.keys[0]);
        EXPECT_EQ(field.at() == from, c.through) << int(c.keys[0]);
    }
}

// The six obstacles fall into two groups. The input lock and a line being typed stop the movement
// but let isWalking follow the key; the other four keep the flag off as well.
TEST(Walking, NothingMovesWhileSomethingHoldsThePlayerBackButTheWalkFlagStillFollowsTheCross) {
    struct Case {
        const char* what;
        std::function<void(Field&)> arrange;
        bool walkFlag;
    };
    const Case cases[] = {
        {"input lock", [](Field& f) { f.set("Busy", true); }, true},
        {"a line being typed", [](Field& f) { f.player->serifuing = true; }, true},
        {"walking not allowed", [](Field& f) { f.player->canmove = false; }, false},
        {"a battle", [](Field& f) { f.story->vsing = true; }, false},
        {"message window", [](Field& f) { Field::show(f.player->msgOBJ); }, false},
        {"ranking panel", [](Field& f) { Field::show(f.story->PVP_Leaderboard); }, false},
    };
    for (const auto& c : cases) {
        Field field;
        c.arrange(field);
        const glm::vec3 from = field.at();
        field.key(KeyCode::right, true);
        field.steps(3);
        EXPECT_EQ(field.at(), from) << c.what;
        EXPECT_EQ(field.player->isWalking, c.walkFlag) << c.what;
        // Letting go must clear the flag while the obstacle is still there, or the player would go
        // on walking on the spot.
        field.key(KeyCode::right, false);
        field.steps(1);
        EXPECT_FALSE(field.player->isWalking) << c.what;
    }
}

/// The player as the game builds it, with a body and feet, facing a wall a little to the right.
struct WalledField : Field {
    std::shared_ptr<audio::AudioService> sound = std::make_shared<audio::AudioService>();
    // 22050 samples over two channels at 44100 a second last a quarter of a second. The samples
    // are all zero, since only the playing time matters.
    audio::ClipRef bump = std::make_shared<audio::Clip>(std::vector<std::int16_t>(2 * 44100 / 4), 44100, 2);

    WalledField() {
        engine.provide(sound);
        Physics2D::install(engine);
        Object& body = player->object();
        // Without this, pushing against the wall could turn the box and change the distance at
        // which it touches.
        body.add<Rigidbody2D>(BodyType::dynamic).setFreezeRotation(true);
        body.add<BoxCollider2D>(glm::vec2(0.6f, 0.35f));
        Object& wall = engine.scene().create("wall");
        wall.local.position = {1, 0, 0};
        wall.add<BoxCollider2D>(glm::vec2(0.5f, 4));
        // The bump is taken from index 10, so the list needs eleven entries; the other ten stay
        // empty.
        player->Other_SoundClip_list = std::vector<audio::ClipRef>(11);
        player->Other_SoundClip_list[10] = bump;
        steps(1);
    }
    // Counts the effect players that are busy at this moment, so a bump that has finished playing
    // is no longer included.
    int bumpsHeard() const {
        int heard = 0;
        for (int i = 0; i < audio::AudioService::effectPlayers; ++i)
            if (sound->effect(i).busy()) ++heard;  // the bump is the only sound here
        return heard;
    }
};

TEST(Walking, AWallStopsThePlayerAndTheFourthStuckStepBumps) {
    WalledField field;
    field.key(KeyCode::right, true);
    glm::vec3 lastStart = field.at();
    int stuck = 0, stepsTaken = 0;
    // Compares the positions at the start of successive steps. The first pass counts as stuck
    // because both are the same, but the first real movement sets the count back to 0. The limit
    // of 100 ends the loop if no bump comes.
    while (!field.player->hitwall && stepsTaken < 100) {
        const glm::vec3 start = field.at();
        stuck = glm::distance(start, lastStart) < 0.001f ? stuck + 1 : 0;
        lastStart = start;
        field.steps(1);
        ++stepsTaken;
    }
    ASSERT_TRUE(field.player->hitwall);
    // The wall's near face is at 1 - 0.25 and the player is 0.3 wide to each side, so his centre
    // stops at about 0.45; the last 0.01 is tolerance.
    EXPECT_LT(field.at().x, 1 - 0.25f - 0.3f + 0.01f);  // against the wall, not through it
    EXPECT_EQ(stuck, 4);                                // three silent stuck steps, and the fourth sounds
    EXPECT_EQ(field.bumpsHeard(), 1);
    // Pushing on bumps again once the clip (a quarter second) and half a second more have passed.
    field.steps(static_cast<int>(std::lround(0.75f / step)) - 1);
    EXPECT_TRUE(field.player->hitwall);
    field.steps(1);
    EXPECT_FALSE(field.player->hitwall);
    // The next bump follows after a single step, so the player need not be stuck for four steps
    // again while he keeps pushing.
    field.steps(1);
    EXPECT_TRUE(field.player->hitwall);
}

TEST(Walking, WalkingFreelyNeverBumps) {
    WalledField field;
    field.key(KeyCode::left, true);
    field.steps(50);
    EXPECT_FALSE(field.player->hitwall);
    EXPECT_EQ(field.bumpsHeard(), 0);
}

// The two calls divide the work: the action clears movement, run and button picture, and
// StopWalking clears the walk flag. No step may run in between, because both keys are still held
// and would be read again.
TEST(Walking, StoppingTheWalkAndLettingGoOfThePad) {
    Field field;
    auto& triangle = field.engine.scene().create("triangle").add<ui::Image>();
    field.player->GB_3 = &triangle;
    field.player->Tup = std::make_shared<Sprite>(Sprite{"up"});
    field.key(KeyCode::x, true);
    field.key(KeyCode::right, true);
    field.steps(2);
    // Makes sure the run is on, as otherwise the checks after the reset would pass without it
    // doing anything.
    ASSERT_TRUE(field.animator->getBool("Run"));
    ActionGBmovement reset;
    reset.playerm = field.player;
    EXPECT_TRUE(reset.RunInstant({}, *field.list("holder"), 0));
    EXPECT_EQ(field.player->movement, glm::vec2(0, 0));
    EXPECT_FALSE(field.player->isRunning);
    EXPECT_FLOAT_EQ(field.player->moveSpeed, 4.125f);
    EXPECT_FALSE(field.animator->getBool("Run"));
    EXPECT_EQ(triangle.sprite, field.player->Tup);
    field.player->StopWalking();
    EXPECT_FALSE(field.player->isWalking);
    EXPECT_FALSE(field.animator->getBool("isWalking"));
}

// Two minutes at 60 frames a second. With the first drink at once and at most about 30.7 seconds
// to the next, drinks fall at the latest near 0, 31, 62 and 92 seconds, so at least four must be
// seen.
TEST(Walking, AStandingPlayerDrinksAtOnceAndThenEveryTenToThirtySeconds) {
    Engine engine(7);
    auto controller = readAnimations(testing::playerAnimation, "player.animation").at("player");
    controller->attach<PlayerIdleanm>("Base", "stand");
    auto& animator = engine.scene().create("player").add<Animator>(controller);
    std::vector<double> drinks;
    bool drinking = false;
    for (int frame = 0; frame < 60 * 120; ++frame) {
        engine.frame(1.0f / 60);
        const bool now = animator.currentState().is("drink");
        // Only the change into the state is noted; a drink of half a second spans about 30 frames
        // and would otherwise be counted in each of them.
        if (now && !drinking) drinks.push_back(engine.clock().time());
        drinking = now;
    }
    ASSERT_GE(drinks.size(), 4u);
    EXPECT_LT(drinks[0], 0.1);
    for (std::size_t i = 1; i < drinks.size(); ++i) {
        // The countdown runs only while standing: the drink itself lasts half a second.
        EXPECT_GE(drinks[i] - drinks[i - 1], 10.0) << i;
        // The longest gap is 30 seconds of standing plus the half second of drinking, with a
        // little room for whole frames.
        EXPECT_LE(drinks[i] - drinks[i - 1], 30.6 + 0.1) << i;
    }
}

}  // namespace
}  // namespace felumora
