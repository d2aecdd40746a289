/*
 * Builds small physics scenes, advances them in fixed steps and checks where bodies end up and
 * what the objects hear of their contacts. Objects are created through the World fixture, get
 * colliders and perhaps a Rigidbody2D, and are then pushed by velocity, by movePosition or by
 * writing to their transform. Influence runs both ways: a step carries changed transforms into the
 * physics and writes moving bodies back. Fifty steps make one second, so a step is 0.02 s, and the
 * expected distances follow from that.
 */
#include <functional>

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace felumora::testing {
namespace {

/// A round walker at the origin and a wall whose near face stands at x = 1.5.
struct WalkerAndWall : World {
    // Building the walker takes several calls, so a lambda that is run on the spot initializes the
    // reference. The body below is taken from it and must stay declared after it.
    Object& walker = [this]() -> Object& {
        Object& made = thing<CircleCollider2D>("walker", {0, 0});
        made.get<CircleCollider2D>()->radius = 0.4f;
        made.add<Rigidbody2D>();
        return made;
    }();
    Rigidbody2D& body = *walker.get<Rigidbody2D>();
};

TEST(Bodies, ADynamicBodyIsStoppedByAWall) {
    struct Case {
        const char* what;
        std::function<void(World&)> wall;
        std::function<void(WalkerAndWall&)> push;
    };
    const auto box = [](World& w) { w.thing("wall", {2, 0}); };
    const auto edge = [](World& w) {
        // The middle point lies at the walker's own height, so it runs straight into the joint
        // between two segments, where it must neither slip through nor be turned aside.
        w.make("wall", {1.5f, 0}).add<EdgeCollider2D>(std::vector<glm::vec2>{{0, -5}, {0, 0}, {0, 5}});
    };
    const auto byVelocity = [](WalkerAndWall& w) { w.body.setVelocity({5, 0}); };
    // A tenth per step is the same pace as a velocity of 5: 5 * 0.02 = 0.1.
    const auto byMoving = [](WalkerAndWall& w) { w.body.movePosition(w.body.position() + glm::vec2(0.1f, 0)); };
    const Case cases[] = {
        {"box, velocity", box, byVelocity},
        {"box, moved", box, byMoving},
        {"edge, velocity", edge, byVelocity},
        {"edge, moved", edge, byMoving},
    };
    for (const auto& test : cases) {
        WalkerAndWall world;
        test.wall(world);
        // Pushed anew before each of the 60 steps; without a wall the walker would get to about x
        // = 6.
        for (int i = 0; i < 60; ++i) {
            test.push(world);
            world.steps();
        }
        const float x = world.walker.position().x;
        // With a radius of 0.4 the centre can come as far as 1.5 - 0.4 = 1.1. The lower bound
        // proves that it got to the wall, the upper one allows 0.02 of overlap.
        EXPECT_GT(x, 1.0f) << test.what;
        EXPECT_LT(x, 1.5f - 0.4f + 0.02f) << test.what;
        EXPECT_NEAR(world.walker.position().y, 0, 1e-3f) << test.what;
    }
}

TEST(Bodies, AWallBumpIsHeardOnceThenPressedOnUntilTheWalkerTurnsAway) {
    WalkerAndWall world;
    world.thing("wall", {2, 0});
    world.body.setVelocity({5, 0});
    world.steps(30);
    const auto lines = world.heard();
    // Contact comes after about 11 of the 30 steps (1.1 / 0.1), which leaves time for both bumps
    // and at least one press from each side.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "walker bump wall");
    EXPECT_EQ(lines[1], "wall bump walker");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "walker bump wall"), 1);
    EXPECT_EQ(lines.back(), "wall press walker");
    // The walker is pushed back to the left, the wall to the right.
    auto& walkerEar = *world.walker.get<Ear>();
    const Collision2D& first = walkerEar.collisions.front();
    EXPECT_NEAR(first.normal.x, -1, 1e-4f);
    EXPECT_FALSE(first.points.empty());
    EXPECT_EQ(first.rigidbody, nullptr);  // the wall has no body
    EXPECT_EQ(first.object().ref(), world.engine.scene().find("wall"));

    world.body.setVelocity({-5, 0});
    world.steps(5);
    const auto after = world.heard();
    const auto parted = std::find(after.begin(), after.end(), "walker part wall");
    ASSERT_NE(parted, after.end());
    EXPECT_EQ(std::count(after.begin(), after.end(), "wall part walker"), 1);
    // Presses are counted only from the parting onwards, because the contact may last a little
    // into the retreat.
    EXPECT_EQ(std::count_if(parted, after.end(), [](const std::string& line) { return line.ends_with("press wall"); }),
              0);
}

TEST(Bodies, CodeThatMovesAnObjectCarriesItsBodyAlong) {
    for (BodyType type : {BodyType::fixed, BodyType::kinematic, BodyType::dynamic}) {
        World world;
        Object& crate = world.thing("crate", {0, 0});
        auto& body = crate.add<Rigidbody2D>(type);
        world.steps();
        // Only the transform is written; the body is not told. The next step has to notice this
        // for each body type, and the queries below check that the collider left its old place.
        crate.local.position = {5, 5, 0};
        world.steps();
        EXPECT_EQ(crate.position(), glm::vec3(5, 5, 0)) << int(type);
        EXPECT_NEAR(glm::distance(body.position(), glm::vec2(5, 5)), 0, 1e-5f) << int(type);
        EXPECT_EQ(world.physics.overlapPoint({5, 5}).size(), 1u) << int(type);
        EXPECT_TRUE(world.physics.overlapPoint({0, 0}).empty()) << int(type);
    }
}

TEST(Bodies, CollidersWithoutABodyAndChildCollidersFollowTheirObjects) {
    World world;
    Object& post = world.thing("post", {0, 0});  // no body: it stands still until code moves it
    Object& player = world.make("player", {0, 0});
    player.add<Rigidbody2D>().setVelocity({1, 0});
    // A child of the player without a body of its own: it has to ride along one unit above.
    Object& front = world.thing("front", {0, 1}, true, player.ref());
    world.steps();
    post.local.position = {-4, 0, 0};
    // One step has already run, so this completes 50: one second at a speed of 1.
    world.steps(49);
    EXPECT_NEAR(player.position().x, 1, 1e-3f);
    EXPECT_EQ(world.physics.overlapPoint({-4, 0}), std::vector<Collider2D*>{post.get<Collider2D>()});
    EXPECT_EQ(world.physics.overlapPoint({1, 1}), std::vector<Collider2D*>{front.get<Collider2D>()});
    front.local.position = {0, -1, 0};  // the probe turns to face down
    // No step lies between the turn and this query, so the query itself must take the child's new
    // place into account.
    EXPECT_EQ(world.physics.overlapPoint({1, -1}), std::vector<Collider2D*>{front.get<Collider2D>()});
}

TEST(Bodies, MovingBodiesWriteTheirPlaceBack) {
    struct Case {
        BodyType type;
        float gravityScale;
        glm::vec2 after;  // where it stands after one second at a velocity of (1, 0)
    };
    const Case cases[] = {
        {BodyType::dynamic, 0, {1, 0}},        // the town is seen from above: nothing falls
        {BodyType::dynamic, 1, {1, -4.905f}},  // half g t squared
        {BodyType::kinematic, 1, {1, 0}},      // gravity does not pull kinematic bodies
        {BodyType::fixed, 0, {0, 0}},
    };
    for (const auto& test : cases) {
        World world;
        Object& ball = world.thing<CircleCollider2D>("ball", {0, 0});
        ball.local.position.z = 3;
        auto& body = ball.add<Rigidbody2D>(test.type);
        body.setGravityScale(test.gravityScale);
        body.setVelocity({1, 0});
        world.steps(50);
        // Every collider and body installs the world; it still steps once per fixed step.
        ASSERT_EQ(world.engine.service<Physics2D>(), &world.physics);
        EXPECT_NEAR(ball.position().x, test.after.x, 1e-3f) << int(test.type) << " " << test.gravityScale;
        // Motion in steps only approximates the curve. If each step adds speed before moving, the
        // fall is 9.81 * 0.0004 * 1275 = 5.003 instead of 4.905, hence the wide tolerance.
        EXPECT_NEAR(ball.position().y, test.after.y, 0.15f) << int(test.type) << " " << test.gravityScale;
        EXPECT_EQ(ball.position().z, 3) << "the depth is the drawing's business";
    }
}

TEST(Bodies, MovePositionKeepsTheBodysOwnVelocity) {
    World world;
    Object& cat = world.thing("cat", {0, 0});
    auto& body = cat.add<Rigidbody2D>();
    world.steps();
    body.movePosition({0.5f, 0.25f});
    world.steps();
    EXPECT_NEAR(glm::distance(glm::vec2(cat.position()), glm::vec2(0.5f, 0.25f)), 0, 1e-4f);
    // The jump must not leave any speed behind; the extra step below confirms that the body stays
    // put instead of gliding on.
    EXPECT_EQ(body.velocity(), glm::vec2(0, 0));
    world.steps();
    EXPECT_NEAR(glm::distance(glm::vec2(cat.position()), glm::vec2(0.5f, 0.25f)), 0, 1e-4f);
}

TEST(Bodies, AKnockOnACornerTurnsTheBodyUnlessItsRotationIsFrozen) {
    for (bool frozen : {false, true}) {
        World world;
        // The centres are 0.9 apart in height, so the crate is struck near its edge and the push
        // turns it.
        world.thing("corner", {2, 0.9f});
        Object& crate = world.thing("crate", {0, 0});
        auto& body = crate.add<Rigidbody2D>();
        body.setFreezeRotation(frozen);
        body.setVelocity({4, 0});
        world.steps(30);
        // Turns the x axis with the crate and reads its angle, which is 0 for a crate that has not
        // turned. The direction of the turn does not matter, only its size.
        const glm::vec3 across = crate.rotation() * glm::vec3(1, 0, 0);
        const float turned = std::atan2(across.y, across.x);
        if (frozen)
            EXPECT_EQ(turned, 0);
        else
            EXPECT_GT(std::abs(turned), 0.01f);
    }
}

}  // namespace
}  // namespace felumora::testing
