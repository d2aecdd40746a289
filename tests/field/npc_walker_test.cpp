/*
 * Checks how wandering NPCs walk, turn, rest and stop, which NPC counts as near the player, and
 * when a standing NPC challenges a player it sees. Walkers builds a town with one walker, and
 * Sight turns that walker into a standing NPC with a sight ray. The tests write fields directly,
 * let time pass with frame, run or until, and read back position, animator values and body type.
 * Trigger handlers are called by hand, so those rules are tested without real contacts, while the
 * sight tests cast against real colliders.
 */
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "field/npc_walker.h"
#include "platform/animation/loader.h"
#include "platform/physics/physics2d.h"
#include "town_fixture.h"

namespace felumora {
namespace {

using testing::Town;

// Just enough of a controller for the walker: the tests read moving, X and Y back from it. The
// name after controller must stay walker, because the fixture looks the parsed result up under
// that key.
inline constexpr const char* walkerAnimation = R"(
controller walker
  bool moving
  bool Xanim
  float X
  float Y
  layer Base
    state stand
)";

// A sprite with nothing but a name. That is enough here, because the facing is taken from the code
// at the end of the name, as in npc_L or player_4.
SpriteRef picture(const std::string& name) {
    auto made = std::make_shared<Sprite>();
    made->name = name;
    return made;
}

/// A town with physics and one wandering NPC at the origin, the player far away.
struct Walkers : Town {
    Object* body = nullptr;
    NPC* walker = nullptr;
    SpriteRenderer* look = nullptr;

    // Leaves a walker that faces left and may wander, with the player at (50, 50), too far off to
    // disturb it. The renderer has to be stored in look before face() is called, since face()
    // writes through it.
    Walkers() {
        Physics2D::install(engine);
        movePlayer({50, 50, 0});
        player->Busy = bind("Busy", Value(false));
        town->map->setActive(true);
        body = &engine.scene().create("walker");
        look = &body->add<SpriteRenderer>();
        face('L');
        walker = &body->add<NPC>();
        walker->anim = &body->add<Animator>(readAnimations(walkerAnimation, "walker.animation").at("walker"));
        walker->NPCrb = &body->add<Rigidbody2D>(BodyType::dynamic);
        walker->mySprite = look;
        walker->npcm = town;
        walker->isMoveNPC = true;
        walker->Player = player->Pobj;
        town->XmakeNPC.Write(engine, Value(true));  // no rotation gets in the way
    }
    void face(char code) { look->sprite = picture(std::string("npc_") + code); }
    glm::vec2 at() const { return glm::vec2(body->position()); }
};

// Headings, not speeds: 0.01 along one axis. The turning tests compare them exactly, so they must
// match the vectors the walker itself uses.
constexpr glm::vec3 right{0.01f, 0, 0}, left{-0.01f, 0, 0}, up{0, 0.01f, 0}, down{0, -0.01f, 0};

TEST(NPCWalker, AnObstacleTurnsItBackUnlessTheLastTurnAlreadySentItThisWay) {
    struct Case {
        char facing;
        int lastTurn;
        std::set<std::pair<float, float>> headings;
        // The code of the way it was sent: 6 right, 4 left, 8 up, 2 down. Facing left with 0
        // before, it turns back to the right and notes 6; facing left with 4 before, it goes up or
        // down and notes 0.
        int turnAfter;  // a sideways turn clears it
    };
    const Case cases[] = {{'L', 0, {{0.01f, 0}}, 6},  {'L', 4, {{0, 0.01f}, {0, -0.01f}}, 0},
                          {'R', 2, {{-0.01f, 0}}, 4}, {'R', 6, {{0, 0.01f}, {0, -0.01f}}, 0},
                          {'D', 0, {{0, 0.01f}}, 8},  {'D', 2, {{0.01f, 0}, {-0.01f, 0}}, 0},
                          {'U', 6, {{0, -0.01f}}, 2}, {'U', 8, {{0.01f, 0}, {-0.01f, 0}}, 0}};
    for (const Case& c : cases) {
        std::set<std::pair<float, float>> seen;
        Walkers t;
        t.engine.frame(Town::frame);
        t.face(c.facing);
        // Where two headings are possible the choice is random, so the turn is repeated and the
        // results are gathered in a set. With even odds, 40 tries would miss one of the two about
        // twice in a million million runs.
        for (int attempt = 0; attempt < 40; ++attempt) {
            // Put back before each try, because the turn overwrites it and the next try would
            // otherwise start from another case.
            t.walker->chgDirMove = c.lastTurn;
            t.walker->turnAtObstacle();
            seen.insert({t.walker->directionVector.x, t.walker->directionVector.y});
            EXPECT_EQ(t.walker->chgDirMove, c.turnAfter) << c.facing << c.lastTurn;
            EXPECT_FLOAT_EQ(t.walker->anim->getFloat("X"), t.walker->directionVector.x);
        }
        EXPECT_EQ(seen, c.headings) << c.facing << c.lastTurn;
    }
    // Stopped or near, it does not turn at all.
    Walkers t;
    t.walker->directionVector = left;
    t.walker->chgDirMove = 0;
    t.walker->PlayerEnter = true;
    t.walker->turnAtObstacle();
    EXPECT_EQ(t.walker->directionVector, left);
}

TEST(NPCWalker, ItStepsTwoAndAHalfUnitsASecondAndEveryRestEndsByName) {
    Walkers t;
    t.walker->frequency = -1;  // every draw is above it
    t.engine.frame(Town::frame);
    t.walker->directionVector = right;
    const glm::vec2 from = t.at();
    t.run(1);
    EXPECT_NEAR(t.at().x - from.x, 2.5f, 1e-3f);
    EXPECT_TRUE(t.walker->anim->getBool("moving"));

    // No draw is above 499: it rests at once, for waitmin to waitmax seconds, then walks on.
    t.walker->frequency = 499;
    // Equal limits leave the random wait a single value, 2 seconds, which can then be measured.
    t.walker->waitmin = t.walker->waitmax = 2;
    t.run(Town::frame);
    EXPECT_FALSE(t.walker->canMove);
    EXPECT_FALSE(t.walker->anim->getBool("moving"));
    // The wait is a delayed call known by its name, and that name is also what cancels it;
    // renaming the method means changing the string as well.
    EXPECT_TRUE(t.walker->isInvoking("canmoveswitch"));
    const float rested = t.until([&] { return t.walker->canMove; });
    // The end of the wait is noticed at a frame boundary, so it may show up to one frame late.
    EXPECT_NEAR(rested, 2, Town::frame + 1e-4f);

    // Leaving its area it turns back instead.
    t.walker->frequency = -1;
    // The box is 100 wide and centred on the origin, so its right edge is at x = 50. The walker
    // stands 0.1 short of it and heads out; the frame that turns it must not move it.
    auto& area = t.place("area", {0, 0, 0})->add<BoxCollider2D>(glm::vec2(100, 100));
    area.isTrigger = true;
    t.walker->bounds = &area;
    t.body->local.position = {49.9f, 0, 0};
    t.face('R');
    t.walker->directionVector = right;
    t.run(Town::frame);
    EXPECT_EQ(t.walker->directionVector, left);
    EXPECT_FLOAT_EQ(t.body->position().x, 49.9f);
}

TEST(NPCWalker, BusyWalkersHesitateInPlaceWhereOthersRest) {
    // Below 15 a walker that draws low mostly stands a frame and looks ahead; above, it always rests.
    for (int frequency : {10, 20}) {
        Walkers t;
        t.walker->frequency = frequency;
        t.walker->directionVector = up;
        int hesitated = 0, rested = 0;
        for (int frame = 0; frame < 3000; ++frame) {
            // Undoes a rest begun in the frame before, both the flag and the pending call, so that
            // each of the 3000 frames makes a fresh draw.
            t.walker->canMove = true;
            t.walker->cancelInvoke("canmoveswitch");
            const glm::vec2 before = t.at();
            t.engine.frame(Town::frame);
            if (t.at() != before) continue;
            // Reached only if the walker did not move. Still allowed to move means it merely
            // hesitated; no longer allowed means a rest has begun.
            t.walker->canMove ? ++hesitated : ++rested;
        }
        if (frequency == 10) {
            EXPECT_GT(hesitated, rested);
        } else {
            EXPECT_EQ(hesitated, 0);
        }
        EXPECT_GT(rested, 0) << frequency;
    }
}

TEST(NPCWalker, ItWaitsForTheCatsAndThePlayerToLeaveBeforeWalkingOn) {
    Walkers t;
    auto& eyes = t.place("eyes", {0, 0, 0})->add<NPClook>();
    eyes.NPCmovement = t.walker;
    Object& sensor = *t.place("sensor", {0, 0, 0});
    sensor.setTag("Pnpc");
    Object& cat = *t.place("cat", {0, 0, 0});
    cat.setTag("noraneko");
    Collider2D& sensorShape = sensor.add<BoxCollider2D>();
    Collider2D& catShape = cat.add<BoxCollider2D>();
    t.engine.frame(Town::frame);

    // The cat comes first and the player's sensor second. The second arrival must not replace the
    // remembered object.
    eyes.onTriggerEnter2D(catShape);
    eyes.onTriggerEnter2D(sensorShape);
    EXPECT_TRUE(t.walker->PlayerEnter);
    EXPECT_EQ(t.walker->collisionOBJ, cat.ref());  // the first one to come stopped it
    EXPECT_EQ(t.walker->NPCrb->bodyType(), BodyType::fixed);
    // One leaving is not enough while the other is still there: the walker stays stopped, and its
    // body becomes dynamic again after the cat has gone too.
    eyes.onTriggerExit2D(sensorShape);
    EXPECT_TRUE(t.walker->PlayerEnter);
    eyes.onTriggerExit2D(catShape);
    EXPECT_FALSE(t.walker->PlayerEnter);
    EXPECT_EQ(t.walker->NPCrb->bodyType(), BodyType::dynamic);
    // A short rest of whole seconds before it walks again.
    const float rested = t.until([&] { return t.walker->canMove; });
    // The rest is drawn anew, so the bounds are checked instead of a value: at least 1 second, and
    // at most 4 plus the frame in which its end is noticed.
    EXPECT_GE(rested, 1 - 1e-4f);
    EXPECT_LE(rested, 4 + Town::frame);
}

TEST(NPCWalker, WhileStoppedItTurnsToAPlayerNearbyWhoIsOutOfItsView) {
    struct Case {
        glm::vec3 player;
        glm::vec2 facing;
    };
    // It faces left; the player stands left (in view), above (90 degrees away) or too far.
    const Case cases[] = {{{-2, 0.5f, 0}, {-1, 0}}, {{0, 2, 0}, {0, 1}}, {{0, 3.5f, 0}, {-1, 0}}};
    for (const Case& c : cases) {
        Walkers t;
        t.engine.frame(Town::frame);
        // Its facing while stopped is kept in the animator's X and Y, so setting these two makes
        // it look left.
        t.walker->anim->setFloat("X", -1);
        t.walker->anim->setFloat("Y", 0);
        t.walker->PlayerEnter = true;
        t.movePlayer(c.player);
        t.run(Town::frame);
        EXPECT_NEAR(t.walker->anim->getFloat("X"), c.facing.x, 1e-5f);
        EXPECT_NEAR(t.walker->anim->getFloat("Y"), c.facing.y, 1e-5f);
    }
}

TEST(NearNPC, TheFacingRulesDecideWhoTheNearNPCIs) {
    struct Case {
        const char* what;
        bool cannot, only8, only;
        char facing;
        bool near;
    };
    // One code, 6 here, serves two switches: only demands that facing and CANNOTd forbids it. With
    // both on, the forbidding one decides, so facing 4 is accepted though only by itself would
    // refuse it. The only8 switch ignores the code and demands 8.
    const Case cases[] = {
        {"no rules", false, false, false, '4', true},           {"only from below", false, true, false, '8', true},
        {"only from below", false, true, false, '2', false},    {"only from one side", false, false, true, '6', true},
        {"only from one side", false, false, true, '4', false}, {"not from one side", true, false, false, '6', false},
        {"not from one side", true, false, false, '2', true},   {"both switches", true, false, true, '4', true},
    };
    for (const Case& c : cases) {
        Walkers t;
        Object& sign = *t.place("sign", {0, 0, 0});
        Object& zone = *t.place("zone", {0, 0, 0});
        // The town must be given the sign, which is the parent, and not the zone that was entered.
        zone.setParent(sign.ref());
        auto& near = zone.add<NPCnearPlayer>();
        near.npcm = t.town;
        near.CANNOTd = c.cannot;
        near.only8 = c.only8;
        near.only = c.only;
        near.CANNOTdCODE = "6";
        // The qualified call is needed: the variable being declared has the same name and already
        // hides the function within its own initializer.
        auto& picture = t.player->object().add<SpriteRenderer>(felumora::picture(std::string("player_") + c.facing));
        t.player->Psprite = &picture;
        Object& probe = *t.place("probe", {0, 0, 0});
        probe.setTag("PlayerFront");
        auto& probeShape = probe.add<BoxCollider2D>();
        t.engine.frame(Town::frame);

        probeShape.isTrigger = false;
        near.onTriggerEnter2D(probeShape);  // a solid collider is not the probe
        EXPECT_FALSE(t.town->nearP_obj) << c.what;
        probeShape.isTrigger = true;
        near.onTriggerEnter2D(probeShape);
        EXPECT_EQ(t.town->nearP_obj == sign.ref(), c.near) << c.what << " " << c.facing;
        near.onTriggerExit2D(probeShape);
        EXPECT_FALSE(t.town->nearP_obj) << c.what;
    }
}

TEST(NearNPC, StatuesFallSilentOnceTheHallIsWon) {
    for (int stage : {4, 5}) {
        Walkers t;
        Object& statue = *t.place("statue", {0, 0, 0});
        // Being in this list is what makes the object a statue for the rule. At stage 4 it still
        // becomes the near object, at stage 5 it no longer does.
        t.town->stonestatue = {statue.ref()};
        auto& near = statue.add<NPCnearPlayer>();
        near.npcm = t.town;
        Object& probe = *t.place("probe", {0, 0, 0});
        probe.setTag("PlayerFront");
        auto& probeShape = probe.add<BoxCollider2D>();
        probeShape.isTrigger = true;
        t.engine.frame(Town::frame);
        t.set("eliteStage", number(stage));
        near.onTriggerEnter2D(probeShape);
        EXPECT_EQ(t.town->nearP_obj == statue.ref(), stage < 5);
    }
}

/// A battle NPC at the origin looking right along its sight ray, and the player three units in front of it.
struct Sight : Walkers {
    // The one layer in the mask given to the town. The player's collider is put on it, and so is
    // anything that is meant to block the view.
    static constexpr int seenLayer = 5;
    NPCRay* ray = nullptr;
    Object* mark = nullptr;
    int challenges = 0;

    Sight() {
        face('R');
        walker->isMoveNPC = false;
        player->npcm = town;
        player->gbm = story;
        story->ChampionshipRing = bind("ring", Value(false));
        town->cNPCwalkSpeed = bind("walkUp", number(0));
        town->NPCvsLayerMask = layerBit(seenLayer);
        // A challenge runs the list in slot 2, so counting its runs shows both whether a challenge
        // came and whether it came twice.
        town->NPCrayAct[2] = counter(challenges);
        set("badges", Value(std::string("10000000")));
        // Starts away from the NPC so that the test can see it being moved over the NPC's head.
        mark = &*place("exclamation", {9, 9, 0});
        town->cNPCfx = mark->ref();
        player->Pnora = place("cat sensor", {0, 0, 0});
        player->P_front = place("front probe", {0, 0, 0});
        player->Pobj->setLayer(seenLayer);
        player->Pobj->add<BoxCollider2D>(glm::vec2(0.5f, 0.5f));
        movePlayer({3, 0, 0});
        ray = &body->add<NPCRay>();
        ray->plym = player;
        ray->npc = walker;
        ray->Player = player->Pobj;
        ray->NPCobj = body->ref();
    }
    bool challenged() const { return challenges > 0; }
};

TEST(SightChallenge, APlayerFirstInTheRayForAnUnbrokenSecondIsChallenged) {
    Sight t;
    // A second of unbroken sight is needed. The limit of 3 keeps a challenge that never comes from
    // running on for ever.
    const float after = t.until([&] { return t.challenged(); }, 3);
    EXPECT_NEAR(after, 1, Town::frame + 1e-4f);
    EXPECT_TRUE(asBool(t.get("Busy")));
    EXPECT_FALSE(t.player->Pnora->activeSelf() || t.player->P_front->activeSelf());
    EXPECT_TRUE(t.town->X_NPCbattleCountdown);
    ASSERT_EQ(t.town->battle_X.size(), 1u);
    EXPECT_EQ(t.town->battle_X.front(), t.body->ref());
    EXPECT_EQ(t.town->Dnpc_obj, t.body->ref());
    EXPECT_TRUE(t.walker->PlayerEnter && t.walker->pnpcEntered && !t.walker->canMove);
    EXPECT_EQ(t.walker->NPCrb->bodyType(), BodyType::fixed);
    EXPECT_FALSE(t.player->canmove);
    EXPECT_FLOAT_EQ(asNumber(t.get("walkUp")), 0.5f);
    EXPECT_EQ(t.mark->parent(), t.body->ref());
    EXPECT_EQ(t.mark->local.position, glm::vec3(0, 1.3f, 0));
    // Resting now, it does not challenge again.
    t.set("Busy", Value(false));
    // The lock was lifted just before, so it cannot be what holds the NPC back. Three seconds
    // would be enough for another challenge if the NPC were not resting.
    t.run(3);
    EXPECT_EQ(t.challenges, 1);
}

TEST(SightChallenge, ABreakInTheLookStartsTheSecondAgain) {
    Sight t;
    t.run(0.75f);
    t.movePlayer({3, 2, 0});
    // One frame out of the ray is enough. If the 0.75 s already seen were kept, the challenge
    // would come after about 0.25 s instead of 1.
    t.run(Town::frame);
    t.movePlayer({3, 0, 0});
    const float after = t.until([&] { return t.challenged(); }, 3);
    EXPECT_NEAR(after, 1, Town::frame + 1e-4f);
}

TEST(SightChallenge, NobodyIsChallengedBehindCoverOrOutsideTheRules) {
    struct Case {
        const char* what;
        std::function<void(Sight&)> arrange;
    };
    const Case cases[] = {
        {"behind a crate",
         [](Sight& t) {
             // On the seen layer and halfway to the player, so the ray meets the crate first.
             Object& crate = *t.place("crate", {1.5f, 0, 0});
             crate.setLayer(Sight::seenLayer);
             crate.add<BoxCollider2D>();
         }},
        {"without badges", [](Sight& t) { t.set("badges", Value(std::string("00000000"))); }},
        {"in costume", [](Sight& t) { t.set("look", number(4)); }},
        {"with the ring", [](Sight& t) { t.set("ring", Value(true)); }},
        {"left alone", [](Sight& t) { t.walker->stopchallenge = true; }},
        {"while it rests", [](Sight& t) { t.town->AddxBNPC(t.body->ref(), 60); }},
        {"while the window is open",
         [](Sight& t) {
             t.player->msgOBJ = t.place("window", {0, 0, 0});
         }},
        {"beyond its reach",
         [](Sight& t) {
             // The player's box is 0.5 wide, so its near side is at 4.25 here, against 2.75 where
             // a challenge does come.
             t.movePlayer({4.5f, 0, 0});
         }},
        {"looking the other way", [](Sight& t) { t.face('L'); }},
    };
    for (const Case& c : cases) {
        Sight t;
        c.arrange(t);
        // Three times the second a challenge needs, so a row passes because of its rule and not
        // for want of time.
        t.run(3);
        EXPECT_FALSE(t.challenged()) << c.what;
    }
    // The NPC's own blocker does not hide the player.
    Sight t;
    Object& blocker = *t.place("blocker", {1.5f, 0, 0});
    blocker.setLayer(Sight::seenLayer);
    blocker.add<BoxCollider2D>();
    // Same place, layer and shape as the crate above. Being named here is the one difference, and
    // it makes the ray look past the object.
    t.ray->npcXRayOBJ = blocker.ref();
    t.run(1.5f);
    EXPECT_TRUE(t.challenged());
}

}  // namespace
}  // namespace felumora
