/*
 * Steps the engine by hand in frames of a fixed length and checks how many frames a timed step
 * holds its list and where it leaves an object. Waits and moves keep their list running until they
 * are done; the wobble and the shake let the list finish at once and go on by themselves.
 * Quarter-second frames add up without rounding, so a limit such as 0.5 s is met exactly.
 */
#include "script_ext/motion.h"

#include <glm/gtc/quaternion.hpp>

#include "script_ext/object_scene.h"

namespace felumora {
namespace {

struct Motion : testing::ObjectScene {
    /// The frames the step's list takes at a frame length of its own.
    int framesAt(ScriptAction& step, float seconds, ObjectRef invoker = {}) {
        auto& list = *step.object().get<ActionList>();
        list.Run(invoker, {});
        int frame = 0;
        // The limit of 100 frames turns a step that does not end into a wrong count instead of a
        // hang.
        for (; list.running() && frame < 100; ++frame) engine.frame(seconds);
        return frame;
    }
};

TEST_F(Motion, WaitsEndInTheFirstFramePastTheirStopTime) {
    auto& fps = step<ActionWaitFpsCheck>();
    fps.fps = VariableRef::global("fps");
    fps.waitT = 1.0f;
    fps.fps60_waitT = 0.5f;
    auto& check = step<ActionWaitCheckVar>();
    check.mycheckv = VariableRef::global("mode");
    check.Normal_waitT = 1.0f;
    check.checkOKwaitT = 0.5f;
    check.mycheckvGO = 2;
    auto& plain = step<ActionVariableWait>();
    plain.waitTime = NumberSource::global("pause");

    // At a quarter second a frame: half a second ends in the third frame, one second in the fifth.
    struct Row {
        const char* what;
        ScriptAction& step;
        Value held;
        int frames;
    };
    // A wait ends once the time is past its limit, not at it. For 0.5 s the frames come at 0.25,
    // 0.5 and 0.75, so the third ends it; no time at all still takes one frame.
    const Row rows[] = {
        {"60 frames a second", fps, Value(60.0f), 3},
        {"30 frames a second", fps, Value(30.0f), 5},
        {"a rate that is text", fps, Value(std::string("60")), 5},
        {"the chosen code", check, Value(2.0f), 3},
        {"close to it is not it", check, Value(2.0001f), 5},
        {"no time at all", plain, Value(0.0f), 1},
        {"half a second", plain, Value(0.5f), 3},
    };
    for (const Row& row : rows) {
        for (const char* name : {"fps", "mode", "pause"}) global(name, row.held);
        EXPECT_EQ(framesAt(row.step, 0.25f), row.frames) << row.what;
    }
    engine.variables().write("fps", 60.0f);
    // Each frame is now 0.5 s of game time, so one second is reached in the second frame and
    // passed in the third.
    engine.clock().setTimeScale(2);
    fps.fps60_waitT = 1.0f;
    EXPECT_EQ(framesAt(fps, 0.25f), 3) << "a second of game time at double speed";
}

TEST_F(Motion, HaltEndsAWaitAtItsNextFrame) {
    auto& wait = step<ActionVariableWait>();
    wait.waitTime = 10.0f;
    auto& list = *wait.object().get<ActionList>();
    list.Run();
    engine.frame(0.25f);
    list.Halt();
    engine.frame(0.25f);
    EXPECT_FALSE(list.running());
}

TEST_F(Motion, AnEasedMoveCoversTheCurveAndEndsOnThePoint) {
    Object& cat = make("cat");
    auto& move = step<ActionMyTransformMove>();
    move.target = cat.ref();
    move.moveTo = TargetPoint::at({8, 0, 0});
    auto& list = *move.object().get<ActionList>();
    list.Run();
    // The move covers 8 units in four frames. The first half of the curve is 2 * t * t, so t =
    // 0.25 gives 1/8 and x = 1; the second half mirrors it, so t = 0.75 gives 7/8 and x = 7.
    const float seen[] = {1, 4, 7};  // a quarter of the time, one eighth of the way; half, half
    for (float x : seen) {
        engine.frame(0.25f);
        EXPECT_FLOAT_EQ(cat.position().x, x);
    }
    engine.frame(0.25f);
    EXPECT_FALSE(list.running());
    EXPECT_EQ(cat.position(), glm::vec3(8, 0, 0));

    move.moveTo = TargetPoint::at({0, 0, 0});
    list.Run();
    engine.frame(0.25f);
    engine.frame(0.25f);
    list.Halt();
    engine.frame(0.25f);
    EXPECT_FALSE(list.running());
    EXPECT_FLOAT_EQ(cat.position().x, 4) << "a halted move stays half way";

    move.duration = 0;
    move.space = ActionMyTransformMove::Space::Self;
    // In Self space the offset turns with the object: (1, 2) turned by 90 degrees is (-2, 1), and
    // from (4, 0) that leads to (2, 1).
    move.moveTo = TargetPoint::at({1, 2, 0});
    cat.setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    list.Run();
    EXPECT_NEAR(cat.position().x, 2, 1e-5) << "placed in the step's first frame, from the object's own point of view";
    EXPECT_NEAR(cat.position().y, 1, 1e-5);
    engine.frame(0.25f);
    EXPECT_FALSE(list.running());

    move.target = ObjectRef{};
    EXPECT_EQ(framesAt(move, 0.25f), 1) << "nothing to move";
}

TEST_F(Motion, AWobbleSwaysAroundTheListsObjectForGood) {
    Object& leaf = make("leaf");
    auto& wobble = step<ActionWobbler>();
    wobble.object().setPosition({5, 5, 3});
    wobble.target = leaf.ref();
    wobble.wobbleDirection = {0, 2};
    EXPECT_EQ(frames(wobble), 0);
    std::vector<glm::vec3> first;
    for (int i = 0; i < 8; ++i) {
        engine.frame(0.25f);
        first.push_back(leaf.position());
    }
    // Eight frames are 2 s, one full period, so each place is compared with the one a period
    // earlier. The start angle is random, which rules out fixed expected values.
    for (int i = 0; i < 8; ++i) {
        engine.frame(0.25f);
        EXPECT_NEAR(leaf.position().y, first[i].y, 1e-3) << "every two seconds the same";
        EXPECT_EQ(leaf.position().x, 5);
        EXPECT_EQ(leaf.position().z, 3);
        EXPECT_LE(std::abs(leaf.position().y - 5), 2.0001f);
    }
    EXPECT_GE(wobble.randomStartAngle, 0);
    EXPECT_LT(wobble.randomStartAngle, 100);
}

TEST_F(Motion, AShakeEndsExactlyWhereItBegan) {
    Object& eye = make("camera");
    auto& camera = eye.add<Camera>();
    eye.setPosition({1, 2, -10});
    auto& shake = step<ScreenShake>();
    shake.cam = &camera;
    shake.curve.keys = {{0, 1}, {1, 1}};  // strong to the very end
    EXPECT_EQ(frames(shake), 0) << "the list goes on while it shakes";
    engine.frame(0.25f);
    EXPECT_NE(eye.position(), glm::vec3(1, 2, -10));
    for (int i = 0; i < 5; ++i) engine.frame(0.25f);
    // The strength is still 1 at the end, so the exact return comes from putting the start
    // position back, not from the curve dying out.
    EXPECT_EQ(eye.position(), glm::vec3(1, 2, -10));

    auto& second = step<ScreenShake>();
    second.cam = &camera;
    second.curve = shake.curve;
    run(shake);
    engine.frame(0.25f);
    const glm::vec3 shaken = eye.position();
    // The first shake is still going here and ends before this one. The second then puts back its
    // own start, the shaken place, so the last shake to end decides where the camera stays.
    run(second);
    for (int i = 0; i < 8; ++i) engine.frame(0.25f);
    EXPECT_EQ(eye.position(), shaken) << "the second shake took the shaken place as its own start";
}

}  // namespace
}  // namespace felumora
