/*
 * Follows touches between trigger colliders through enter, stay and exit, and checks which side
 * hears what, and when. The ears write to the world's one list of lines, and heard() returns and
 * empties it, so a comparison covers just what came since the last call. Moves and layer changes
 * are checked after a step, whereas hiding, disabling, removing or destroying has to bring the
 * exit at once.
 */
#include <functional>

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace felumora::testing {
namespace {

using Lines = std::vector<std::string>;

/// A still trigger zone at the origin and a probe on a body of its own, three units to the right.
struct ZoneAndProbe : World {
    Object& zone = thing("zone", {0, 0}, true);
    // Members are built in the order they are declared, so the zone exists first. The body is
    // added after thing() has woken the probe, so it wakes with the next frame.
    Object& probe = [this]() -> Object& {
        Object& made = thing("probe", {3, 0}, true);
        made.add<Rigidbody2D>();
        return made;
    }();
    // Writes the position only; the touch changes at the next step. At 0.5 the probe covers x 0 to
    // 1 and overlaps the zone's -0.5 to 0.5, and at 3 there are two units between them.
    void moveProbe(glm::vec2 to) { probe.local.position = {to.x, to.y, 0}; }
};

TEST(Triggers, EnterStayAndExitComeAfterTheirSteps) {
    ZoneAndProbe world;
    world.steps();
    EXPECT_EQ(world.heard(), Lines{});
    world.moveProbe({0.5f, 0});
    EXPECT_EQ(world.heard(), Lines{});  // nothing until the step
    world.steps();
    EXPECT_EQ(world.heard(), (Lines{"zone enter probe", "probe enter zone"}));
    world.steps(2);
    // Two steps give one stay per side each, hence four lines.
    EXPECT_EQ(world.heard(), (Lines{"zone stay probe", "probe stay zone", "zone stay probe", "probe stay zone"}));
    world.moveProbe({3, 0});
    world.steps();
    EXPECT_EQ(world.heard(), (Lines{"zone exit probe", "probe exit zone"}));
    world.steps();
    EXPECT_EQ(world.heard(), Lines{});
}

TEST(Triggers, AColliderThatLeavesTheWorldInsideATriggerExitsAtOnce) {
    struct Case {
        const char* what;
        std::function<void(ZoneAndProbe&)> leave;
        Lines exits;
        std::function<void(ZoneAndProbe&)> back;  // none when it cannot come back
        Lines reentry;
    };
    // A hidden or destroyed object no longer hears, so only the other side reports the exit.
    // Removing the probe's collider is also heard by the zone alone, although the probe's ear
    // remains, while disabling it reaches both.
    const Case cases[] = {
        {"probe hidden",
         [](ZoneAndProbe& w) { w.probe.setActive(false); },
         {"zone exit probe"},
         [](ZoneAndProbe& w) { w.probe.setActive(true); },
         {"zone enter probe", "probe enter zone"}},
        {"zone hidden",
         [](ZoneAndProbe& w) { w.zone.setActive(false); },
         {"probe exit zone"},
         [](ZoneAndProbe& w) { w.zone.setActive(true); },
         {"zone enter probe", "probe enter zone"}},
        // Its own object is still shown, so its ear hears the exit too.
        {"probe's collider disabled",
         [](ZoneAndProbe& w) { w.probe.get<Collider2D>()->setEnabled(false); },
         {"zone exit probe", "probe exit zone"},
         [](ZoneAndProbe& w) { w.probe.get<Collider2D>()->setEnabled(true); },
         {"zone enter probe", "probe enter zone"}},
        {"probe destroyed",
         [](ZoneAndProbe& w) { w.engine.scene().destroy(w.probe.ref()); },
         {"zone exit probe"},
         nullptr,
         {}},
        {"zone destroyed",
         [](ZoneAndProbe& w) { w.engine.scene().destroy(w.zone.ref()); },
         {"probe exit zone"},
         nullptr,
         {}},
        {"probe's collider removed",
         [](ZoneAndProbe& w) { w.probe.removeComponent(w.probe.get<Collider2D>()); },
         {"zone exit probe"},
         nullptr,
         {}},
    };
    for (const auto& test : cases) {
        ZoneAndProbe world;
        world.moveProbe({0.5f, 0});
        world.steps();
        // Drops the enter lines, so that the next comparison sees only what leave() causes.
        world.heard();
        // No step runs before the comparison, so the exits must be sent from within the change
        // itself.
        test.leave(world);
        EXPECT_EQ(world.heard(), test.exits) << test.what;
        world.steps(2);
        EXPECT_EQ(world.heard(), Lines{}) << test.what << ": no stays and no second exit";
        if (!test.back) continue;
        test.back(world);
        world.steps();
        EXPECT_EQ(world.heard(), test.reentry) << test.what;
    }
}

TEST(Triggers, HidingTheBodysObjectEndsTheTouchesOfItsChildColliders) {
    World world;
    world.thing("zone", {0, 0}, true);
    Object& player = world.make("player", {0, 0});
    player.add<Rigidbody2D>();
    player.add<Ear>(&world.lines, "player");
    world.thing("front", {0.5f, 0}, true, player.ref());
    world.steps();
    // The body's object hears what its child's collider touches.
    EXPECT_EQ(world.heard(), (Lines{"zone enter front", "front enter zone", "player enter zone"}));
    // Hiding the player hides its child too, so of the three listeners only the zone is left to
    // hear.
    player.setActive(false);
    EXPECT_EQ(world.heard(), Lines{"zone exit front"});
}

TEST(Triggers, ChangesThatKeepTheOverlapKeepTheTouchGoing) {
    struct Case {
        const char* what;
        std::function<void(ZoneAndProbe&)> change;
        // Runs ahead of the first step, so that the touch already begins in the prepared state. By
        // default it does nothing.
        std::function<void(ZoneAndProbe&)> before = [](ZoneAndProbe&) {};
    };
    const Case cases[] = {
        {"probe nudged",
         [](ZoneAndProbe& w) {
             w.moveProbe({0.3f, 0.2f});
         }},
        {"probe resized",
         [](ZoneAndProbe& w) {
             // The smaller probe covers x 0.25 to 0.75 and still overlaps the zone, which ends at
             // 0.5.
             w.probe.get<BoxCollider2D>()->size = {0.5f, 0.5f};
         }},
        {"probe's body made fixed and zone given a body",
         [](ZoneAndProbe& w) {
             w.zone.add<Rigidbody2D>();
             w.probe.get<Rigidbody2D>()->setBodyType(BodyType::fixed);
         }},
        {"zone's own body made fixed, as a walker that stops",
         [](ZoneAndProbe& w) { w.zone.get<Rigidbody2D>()->setBodyType(BodyType::fixed); },
         [](ZoneAndProbe& w) { w.zone.add<Rigidbody2D>(); }},
        {"probe's body gone, zone given one",
         [](ZoneAndProbe& w) {
             // Until the next line neither object has a body, and the touch has to outlast that
             // too.
             w.probe.removeComponent(w.probe.get<Rigidbody2D>());
             w.zone.add<Rigidbody2D>();
         }},
    };
    for (const auto& test : cases) {
        ZoneAndProbe world;
        test.before(world);
        world.moveProbe({0.5f, 0});
        world.steps();
        world.heard();
        test.change(world);
        world.steps();
        // A touch that was dropped and made again would show up as exit or enter lines in place of
        // this pair of stays.
        EXPECT_EQ(world.heard(), (Lines{"zone stay probe", "probe stay zone"})) << test.what;
    }
}

TEST(Triggers, ABodyThatStopsBeingSimulatedLeavesAtTheNextStep) {
    ZoneAndProbe world;
    world.moveProbe({0.5f, 0});
    world.steps();
    world.heard();
    world.probe.get<Rigidbody2D>()->setSimulated(false);
    world.steps();
    // Both objects are still shown, so both sides hear the exit.
    EXPECT_EQ(world.heard(), (Lines{"zone exit probe", "probe exit zone"}));
    world.probe.get<Rigidbody2D>()->setSimulated(true);
    world.steps();
    EXPECT_EQ(world.heard(), (Lines{"zone enter probe", "probe enter zone"}));
}

TEST(Triggers, AListenerThatHidesTheOtherSideStopsTheRestOfItsNews) {
    // The zone hides the probe as soon as it comes in: the probe must not hear an enter after its exit.
    struct Hider : Component, PhysicsListener {
        void onTriggerEnter2D(Collider2D& other) override { other.object().setActive(false); }
    };
    ZoneAndProbe world;
    // The zone's ear was added before the Hider and is expected to note the enter first. Hiding
    // the probe then brings the zone its exit while the enter is still being delivered, and the
    // probe, now hidden, hears neither.
    world.zone.add<Hider>();
    world.moveProbe({0.5f, 0});
    world.steps();
    EXPECT_EQ(world.heard(), (Lines{"zone enter probe", "zone exit probe"}));
    world.steps();
    EXPECT_EQ(world.heard(), Lines{});
}

TEST(Triggers, TheLayerMatrixKeepsLayersApart) {
    ZoneAndProbe world;
    world.zone.setLayer(8);
    world.probe.setLayer(9);
    // Set as 9, 8 and asked as 8, 9: the order of the two layers does not matter.
    world.physics.ignoreLayerCollision(9, 8);
    EXPECT_FALSE(world.physics.layersCollide(8, 9));
    EXPECT_TRUE(world.physics.layersCollide(8, 8));
    world.moveProbe({0.5f, 0});
    world.steps(2);
    EXPECT_EQ(world.heard(), Lines{});
    // Nothing has moved since the last step, so the change of layer alone has to start the touch.
    world.probe.setLayer(10);  // a layer that meets every other
    world.steps();
    EXPECT_EQ(world.heard(), (Lines{"zone enter probe", "probe enter zone"}));
    world.probe.setLayer(9);
    world.steps();
    EXPECT_EQ(world.heard(), (Lines{"zone exit probe", "probe exit zone"}));
    // Passing false lets the two layers meet again.
    world.physics.ignoreLayerCollision(8, 9, false);
    world.steps();
    EXPECT_EQ(world.heard(), (Lines{"zone enter probe", "probe enter zone"}));
}

}  // namespace
}  // namespace felumora::testing
