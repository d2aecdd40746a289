/*
 * Runs a stray cat through real engine frames and checks its walking, pausing, resting and wall
 * handling, then the touch that starts an encounter. The Strays fixture builds a complete cat with
 * body, box, animator and area, and plays one frame so that start-up is over before a test changes
 * anything. Tests then set the walker's public fields, advance time and read back its position,
 * direction and animator flags. Movement is partly drawn by chance, so long runs are judged by
 * ranges and by the set of outcomes seen.
 */
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "field/cat_walker.h"
#include "platform/animation/loader.h"
#include "platform/physics/physics2d.h"
#include "town_fixture.h"

namespace felumora {
namespace {

using testing::Town;

// The smallest controller the cat can drive: the parameters matter, and one state without clips is
// enough because the tests read the flags and not pictures.
inline constexpr const char* catAnimation = R"(
controller cat
  bool moving
  bool sit
  float X
  float Y
  layer Base
    state stand
)";

/// A town with physics and one stray cat in a wide area, facing left.
struct Strays : Town {
    Object* body = nullptr;
    NORAneko* walker = nullptr;
    Animator* animator = nullptr;

    // The coat number is set before the first frame because behaviour depends on it; 131, for
    // instance, is the cat that does not move.
    explicit Strays(int coat = 101) {
        Physics2D::install(engine);
        set("freeze", Value(true));  // the manager makes and recycles no cats of its own
        player->Busy = bind("Busy", Value(false));
        auto& area = place("area", {0, 0, 0})->add<BoxCollider2D>(glm::vec2(2000, 2000));
        // A trigger reports contact without blocking, so the area can enclose the cat without
        // pushing it.
        area.isTrigger = true;
        body = &engine.scene().create("stray");
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "cat_L";
        body->add<SpriteRenderer>(sprite);
        animator = &body->add<Animator>(readAnimations(catAnimation, "cat.animation").at("cat"));
        // Without frozen rotation a push from the wall could turn the body.
        body->add<Rigidbody2D>(BodyType::dynamic).setFreezeRotation(true);
        body->add<BoxCollider2D>(glm::vec2(1, 1));
        walker = &body->add<NORAneko>();
        walker->nekoCODE = coat;
        walker->npcm = town;
        walker->bounds = &area;
        engine.frame(Town::frame);
    }
    glm::vec2 at() const { return glm::vec2(body->position()); }
    bool sitting() const { return animator->getBool("sit"); }
};

// Counts steps only over frames that begin with the cat free to move, so time spent pausing does
// not lower the share.
TEST(StrayCat, AFreeCatWalksOnAlmostEveryFrameAndSitsOnlyThroughLongPauses) {
    Strays t;
    int free = 0, moved = 0;
    std::set<bool> satThroughLongPause, satThroughShortPause;
    for (int frame = 0; frame < 6000; ++frame) {
        if (!t.walker->canMove) {
            t.engine.frame(Town::frame);
            continue;
        }
        const glm::vec2 before = t.at();
        t.engine.frame(Town::frame);
        ++free;
        if (t.at() != before) ++moved;
        // The cat was free before this frame and is not now, so a pause has just begun and its
        // length can be read.
        if (!t.walker->canMove) {
            const float pause = t.walker->pauseLength();
            EXPECT_GE(pause, 0.5f);
            EXPECT_LE(pause, 10);
            (pause > 2 ? satThroughLongPause : satThroughShortPause).insert(t.sitting());
        }
    }
    // 492 of 500 draws take the step.
    const float share = static_cast<float>(moved) / static_cast<float>(free);
    // 492 / 500 is 0.984, and the limits lie 0.009 to either side to allow for chance.
    EXPECT_GT(share, 0.975f);
    EXPECT_LT(share, 0.993f);
    // Comparing with a one-element set demands that such pauses occurred as well as that they
    // agreed: no long pause at all would leave the set empty and fail.
    EXPECT_EQ(satThroughLongPause, std::set<bool>{true});
    EXPECT_EQ(satThroughShortPause, std::set<bool>{false});
}

TEST(StrayCat, AFatCatRestsFiveToTenSecondsAndNotAgainSoonAfter) {
    Strays t(103);
    t.walker->isFat = true;
    t.walker->waitmin = 5;
    t.walker->speed = 2;
    int sits = 0;
    // Far enough in the past for the first rest to pass the five-second gap check.
    double lastSit = -100;
    for (int frame = 0; frame < 20000; ++frame) {
        const bool wasLocked = t.walker->FatXsit;
        t.engine.frame(Town::frame);
        // Lets through only the frame in which the lock goes on, so a rest lasting many frames is
        // counted once.
        if (wasLocked || !t.walker->FatXsit) continue;
        ++sits;
        EXPECT_FALSE(t.walker->Fatmove);
        EXPECT_GE(t.walker->pauseLength(), 5);
        EXPECT_LE(t.walker->pauseLength(), 10);
        EXPECT_GE(t.engine.clock().time() - lastSit, 5);
        lastSit = t.engine.clock().time();
    }
    EXPECT_GT(sits, 5);
}

TEST(StrayCat, TheSleeperNeverStirs) {
    Strays t(131);
    const glm::vec2 from = t.at();
    // Hiding and showing makes another cat sit and then walk on; this one must stay still through
    // that as well.
    t.body->setActive(false);
    t.body->setActive(true);
    t.run(20);
    EXPECT_EQ(t.at(), from);
    EXPECT_EQ(t.walker->direction(), glm::vec2(0, 0));
}

// Hiding stops the cat at once, and showing it starts a sit of one second, after which the walking
// flags return.
TEST(StrayCat, ShownAgainItSitsASecondBeforeWalkingOn) {
    Strays t;
    t.body->setActive(false);
    EXPECT_TRUE(t.walker->X);
    EXPECT_FALSE(t.walker->canMove);
    t.body->setActive(true);
    EXPECT_TRUE(t.sitting());
    EXPECT_FALSE(t.walker->canMove);
    const float after = t.until([&] { return t.walker->canMove; });
    // The end of the pause is noticed on a frame boundary, so up to one frame of delay is allowed.
    EXPECT_NEAR(after, 1, Town::frame + 1e-4f);
    EXPECT_FALSE(t.sitting());
    EXPECT_TRUE(t.walker->Fatmove);
}

TEST(StrayCat, ACatAgainstAWallIsPushedBackThenTriesAnotherWayEveryTwentiethOfASecond) {
    Strays t;
    t.walker->canMove = false;  // only the wall moves it
    t.walker->speed = 0;        // and it never gets free
    // The wall reaches from x = -1.45 to -0.45 and a cat at the origin from -0.5, so they overlap
    // by 0.05 on the cat's left and the push goes right.
    Object& wall = *t.place("wall", {-0.95f, 0, 0});
    wall.add<BoxCollider2D>(glm::vec2(1, 4));
    t.until([&] { return bool(t.walker->collisionOBJ); }, 1);
    ASSERT_EQ(t.walker->collisionOBJ, wall.ref());
    EXPECT_EQ(t.walker->direction(), glm::vec2(1.3f, 0));
    // The push holds until the first turn, 0.05 s later; from then on only the three other ways are tried.
    t.engine.frame(0.03f);
    EXPECT_EQ(t.walker->direction(), glm::vec2(1.3f, 0));
    t.engine.frame(0.03f);
    std::set<std::pair<float, float>> tried;
    // A hundred frames of 0.03 s are 3 s, time for about 60 turns, so each remaining way should
    // turn up. Left, towards the wall, must not.
    for (int frame = 0; frame < 100; ++frame) {
        tried.insert({t.walker->direction().x, t.walker->direction().y});
        t.engine.frame(0.03f);
    }
    EXPECT_EQ(tried, (std::set<std::pair<float, float>>{{1, 0}, {0, 1}, {0, -1}}));
    EXPECT_TRUE(t.animator->getBool("moving"));
    wall.setActive(false);
    t.engine.frame(0.01f);
    EXPECT_FALSE(t.walker->collisionOBJ);
}

// Any one obstacle must stop the encounter and leave the manager's record of the touched cat as it
// was.
TEST(StrayCatTouch, OnlyAPlayerFreeToTalkStartsAnEncounter) {
    struct Case {
        const char* what;
        std::function<void(Strays&)> arrange;
        bool starts;
    };
    const Case cases[] = {
        {"a free player", [](Strays&) {}, true},
        {"the input lock on", [](Strays& t) { t.set("Busy", Value(true)); }, false},
        {"an encounter under way",
         [](Strays& t) {
             t.town->touch_nora = t.place("other cat", {0, 0, 0});
         },
         false},
        {"a battle under way", [](Strays& t) { t.story->vsing = true; }, false},
        {"the menu open",
         [](Strays& t) {
             t.player->MenuOBJ = t.place("menu", {0, 0, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        Strays t(112);
        int encounters = 0;
        t.town->TouchNekoAct = t.counter(encounters);
        // A value different from the cat's coat, 112, so an unwanted write shows up.
        t.town->bNPC = 100;
        auto& touch = t.body->add<NORAnearPlayer>();
        touch.npcm = t.town;
        touch.nrm = t.walker;
        touch.neko = t.body->ref();
        Object& sensor = *t.place("sensor", {0, 0, 0});
        sensor.setTag("P");
        auto& shape = sensor.add<BoxCollider2D>();
        shape.isTrigger = true;
        c.arrange(t);
        // Taken after arrange, since one case puts another cat there that must survive the touch.
        const ObjectRef before = t.town->touch_nora;
        // Called directly, so the result does not depend on physics finding the contact; the frame
        // after it gives a started encounter time to run.
        touch.onTriggerEnter2D(shape);
        t.run(Town::frame);
        EXPECT_EQ(encounters, c.starts ? 1 : 0) << c.what;
        EXPECT_EQ(t.town->touch_nora, c.starts ? t.body->ref() : before) << c.what;
        EXPECT_EQ(t.town->bNPC, c.starts ? 112 : 100) << c.what;
    }
}

}  // namespace
}  // namespace felumora
