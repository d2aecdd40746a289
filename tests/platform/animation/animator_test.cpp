/*
 * Checks the animator against small controllers written as text: clips with timed frames, keys and
 * events, then parameters, layers, states and transitions. A test reads such a text, plays it on
 * an object, sets parameters and advances game time in fixed steps, then looks at the state, the
 * picture or the callbacks. Parameter changes are picked up by the next update, so a run stands
 * between a set and its check. Most steps are 0.125 or 0.25 s, which binary floats hold exactly,
 * so times land precisely on frame and exit boundaries.
 */
#include <gtest/gtest.h>

#include "common/log.h"
#include "fixture.h"

namespace felumora::testing {
namespace {

constexpr std::string_view steps = R"(
clip walk loop
  frame a 0.25
  frame b 0.25
  frame c 0.5
clip once
  frame x 0.25
  frame y 0.25
controller looping
  layer Base
    state walk walk speed SPEED
controller once
  layer Base
    state once once speed SPEED
)";

// Fills in the state speed before the text is read. The loop ends because a formatted number never
// contains the placeholder again.
std::string withSpeed(float speed) {
    std::string text(steps);
    for (auto at = text.find("SPEED"); at != std::string::npos; at = text.find("SPEED"))
        text.replace(at, 5, fmt::format("{}", speed));
    return text;
}

TEST_F(AnimatorTest, FramesFollowGameTimeAtTheStateSpeedAndLoopOrHold) {
    // Each row plays the same picture sequence: time scale and state speed make up for each other.
    for (auto [scale, speed] : {std::pair{1.0f, 1.0f}, {0.5f, 2.0f}, {2.0f, 0.5f}}) {
        Engine engine;
        engine.provide(sprites);
        engine.clock().setTimeScale(scale);
        auto controllers = read(withSpeed(speed));
        Object& looping = engine.scene().create("looping");
        auto& loopingRenderer = looping.add<SpriteRenderer>();
        auto& loopingAnimator = play(controllers.at("looping"), &looping);
        Object& once = engine.scene().create("once");
        auto& onceRenderer = once.add<SpriteRenderer>();
        play(controllers.at("once"), &once);
        std::string seen, held;
        for (int frame = 0; frame < 10; ++frame) {
            engine.frame(0.125f);
            seen += loopingRenderer.sprite->name;
            held += onceRenderer.sprite->name;
        }
        // After the first frame the clip stands at 0.125 s (a), after the second at 0.25 s (b): a
        // time on a boundary belongs to the later picture. At 1.0 s the loop is back at a.
        EXPECT_EQ(seen, "abbccccaab") << scale;
        EXPECT_EQ(held, "xyyyyyyyyy") << scale;
        // Ten frames make 1.25 s of a 1 s clip. The normalized time counts whole passes and is not
        // wrapped to 0..1.
        EXPECT_FLOAT_EQ(loopingAnimator.currentState().normalizedTime, 1.25f) << scale;
        EXPECT_FLOAT_EQ(loopingAnimator.currentState().length, 1.0f / speed) << scale;
    }
}

// Shared by several tests. Idle and walk loop, while wave and hurt play once; leaving hurt needs
// both its exit time and a cleared bool, so the bool can hold the state past the clip's end.
constexpr std::string_view moves = R"(
clip idle loop
  frame idle 0.5
clip walk loop
  frame walk 0.5
clip wave
  frame wave 0.5
clip hurt
  frame hurt 0.25
controller test
  bool moving
  float Speed
  trigger wave
  bool hurt
  layer Base
    state idle idle
    state walk walk
    state wave wave
    state hurt hurt
    idle -> walk when moving and Speed > 0.5
    walk -> idle when not moving
    idle -> wave when wave
    wave -> idle exit 1
    any -> hurt when hurt
    hurt -> idle exit 1 when not hurt
)";

TEST_F(AnimatorTest, BoolAndFloatConditionsMustAllPass) {
    Animator& animator = play(moves);
    run(0.125f);
    animator.setBool("moving", true);
    run(0.125f);
    // Speed is still 0, so the second half of the condition fails.
    EXPECT_EQ(animator.currentState().name, "idle");
    animator.setFloat("Speed", 1);
    run(0.125f);
    EXPECT_EQ(animator.currentState().name, "walk");
    EXPECT_EQ(shown(), "walk");
    animator.setBool("moving", false);
    run(0.125f);
    EXPECT_EQ(animator.currentState().name, "idle");
}

TEST_F(AnimatorTest, ATriggerIsTakenOnceAndWaitsForATransitionThatUsesIt) {
    Animator& animator = play(moves);
    run(0.125f);
    animator.setTrigger("wave");
    animator.setTrigger("wave");
    std::string path;
    for (int frame = 0; frame < 10; ++frame) {
        run(0.125f);
        path += animator.currentState().name[0];
    }
    // Waves for its 0.5 seconds, leaves at its end, and the second set changed nothing.
    EXPECT_EQ(path, "wwwwiiiiii");

    // Set while walking, where no transition wants it, it stays set until idle takes it.
    animator.setBool("moving", true);
    animator.setFloat("Speed", 1);
    run(0.125f);
    animator.setTrigger("wave");
    run(0.125f, 3);
    EXPECT_EQ(animator.currentState().name, "walk");
    // Back to idle in one update and on to wave in the next: a single update does not chain the
    // two transitions, and the trigger outlives four updates before it is used.
    animator.setBool("moving", false);
    run(0.125f);
    EXPECT_EQ(animator.currentState().name, "idle");
    run(0.125f);
    EXPECT_EQ(animator.currentState().name, "wave");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndNeverRestartTheirState) {
    Animator& animator = play(moves);
    animator.setBool("moving", true);
    animator.setFloat("Speed", 1);
    run(0.125f, 2);
    ASSERT_EQ(animator.currentState().name, "walk");
    animator.setBool("hurt", true);
    animator.setBool("moving", false);  // walk -> idle passes too; the transition from any state wins
    run(0.125f);
    EXPECT_EQ(animator.currentState().name, "hurt");
    run(0.125f, 3);
    EXPECT_EQ(animator.currentState().name, "hurt");
    // Entered at time 0, then three updates of 0.125 s on a 0.25 s clip: 0.375 / 0.25 = 1.5. The
    // exit time 1 was reached on the way, but hurt was still true.
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 1.5f);  // played on, not restarted
    animator.setBool("hurt", false);
    run(0.125f);
    EXPECT_EQ(animator.currentState().name, "idle");
}

TEST_F(AnimatorTest, AnExitTimeBelowOneComesRoundEveryPass) {
    Animator& animator = play(R"(
clip spin loop
  frame s 1
controller test
  bool go
  layer Base
    state spin spin
    state stop
    spin -> stop exit 0.5 when go
)");
    run(0.25f, 3);  // 0.75 of the first pass: the exit time went by without "go"
    animator.setBool("go", true);
    // These updates reach 1.0 and 1.25, short of the second pass's exit point at 1.5; the update
    // after them lands on it.
    run(0.25f, 2);
    EXPECT_EQ(animator.currentState().name, "spin");
    run(0.25f);
    EXPECT_EQ(animator.currentState().name, "stop");
    EXPECT_EQ(shown(), "s");  // a state without a clip leaves the picture alone
}

TEST_F(AnimatorTest, ABlendedTransitionRunsBothStatesAndSwapsThePictureHalfway) {
    Animator& animator = play(R"(
clip idle loop
  frame idle 1
clip walk loop
  frame walk 1
controller test
  bool moving
  layer Base
    state idle idle
    state walk walk
    idle -> walk blend 0.5 when moving
)");
    run(0.125f);
    animator.setBool("moving", true);
    std::vector<std::tuple<std::string, std::string, std::string>> seen;
    for (int frame = 0; frame < 6; ++frame) {
        run(0.125f);
        seen.emplace_back(animator.currentState().name, animator.nextState().name, shown());
        EXPECT_EQ(animator.inTransition(), !animator.nextState().name.empty());
    }
    using Row = std::tuple<std::string, std::string, std::string>;
    // The first row starts the blend at 0. Each update adds 0.125 / 0.5 = a quarter, so the third
    // row stands at one half and swaps the picture, and the fifth completes the blend and clears
    // the next state.
    EXPECT_EQ(seen, (std::vector<Row>{{"idle", "walk", "idle"},
                                      {"idle", "walk", "idle"},
                                      {"idle", "walk", "walk"},
                                      {"idle", "walk", "walk"},
                                      {"walk", "", "walk"},
                                      {"walk", "", "walk"}}));
    // Five updates of 0.125 s since the first row, not counted from the end of the blend.
    EXPECT_FLOAT_EQ(animator.currentState().normalizedTime, 0.625f);  // walk began with the transition
}

TEST_F(AnimatorTest, TheTopWeightedLayerWithAFrameDecidesThePictureAndTheProperties) {
    Animator& animator = play(R"(
clip idle loop
  frame idle 1
  key x 0 2
clip blink loop
  frame blink 1
  key alpha 0 0.5
  event 0 blinked
clip fade loop
  key alpha 0 0.25
  key y 0 3
controller test
  layer Base
    state idle idle
  layer Face weight 0
    state blink blink
  layer Fade
    state fade fade
)");
    int blinks = 0;
    // The event reaches a method registered on a component of the animated object, so the counter
    // needs no class of its own.
    object.add<Component>().method("blinked", [&] { ++blinks; });
    run(0.125f);
    // Fade has no frames, Face weighs nothing: the picture is Base's, the alpha Fade's.
    EXPECT_EQ(shown(), "idle");
    EXPECT_FLOAT_EQ(renderer.color.a, 0.25f);
    // Each property is settled separately: no layer above Base keys x, so Base's 2 stands beside
    // Fade's y of 3.
    EXPECT_FLOAT_EQ(object.local.position.x, 2);
    EXPECT_FLOAT_EQ(object.local.position.y, 3);
    EXPECT_EQ(blinks, 0);  // a layer that weighs nothing fires no events

    // Three layers, so this is index 1, Face.
    animator.setLayerWeight(animator.layerCount() - 2, 1);
    run(0.25f, 4);
    EXPECT_EQ(shown(), "blink");
    EXPECT_FLOAT_EQ(renderer.color.a, 0.25f);  // Fade is still above Face
    EXPECT_EQ(blinks, 1);
    animator.setLayerWeight(2, 0);
    run(0.125f);
    // With Fade weighing nothing, Face is the highest layer that keys alpha, and its 0.5 comes
    // through.
    EXPECT_FLOAT_EQ(renderer.color.a, 0.5f);
    EXPECT_FLOAT_EQ(animator.layerWeight(1), 1);
}

/// Counts the events it hears.
struct Listener : Component {
    // The handlers keep the map's address and a copy of who, so the map has to outlive the events.
    // The names are string literals, so capturing the pointer is enough.
    explicit Listener(std::map<std::string, int>* heard, std::string who) {
        for (const char* name : {"begin", "step"}) method(name, [heard, who, name] { ++(*heard)[who + "." + name]; });
    }
};

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenAFrameCoversSeveral) {
    constexpr std::string_view clip = R"(
clip walk loop
  frame a 0.5
  event 0 begin
  event 0.25 step
  event 0.25 lost
controller test
  layer Base
    state walk walk
)";
    struct Row {
        float scale, frame;
        int frames, passes;
    };
    // A pass lasts 0.5 s of game time. The last row covers 10 x 0.3 = 3 s in one frame, hence 6
    // passes. The first ends exactly at 1.0 s and still counts 2: the begin event of the pass that
    // starts there is left for the next update.
    for (const auto& row : {Row{1, 0.125f, 8, 2}, Row{1, 0.3f, 1, 1}, Row{3, 1.0f / 3, 1, 2}, Row{10, 0.3f, 1, 6}}) {
        Engine engine;
        engine.provide(sprites);
        engine.clock().setTimeScale(row.scale);
        Object& cat = engine.scene().create("cat");
        std::map<std::string, int> heard;
        cat.add<Listener>(&heard, "first");
        cat.add<Listener>(&heard, "second");
        play(read(clip).at("test"), &cat);
        log::Capture capture;
        for (int frame = 0; frame < row.frames; ++frame) engine.frame(row.frame);
        const int passes = row.passes;
        EXPECT_EQ(
            heard,
            (std::map<std::string, int>{
                {"first.begin", passes}, {"first.step", passes}, {"second.begin", passes}, {"second.step", passes}}))
            << row.scale << " " << row.frame;
        // A method that nobody has is told once, not every pass.
        EXPECT_TRUE(capture.contains("\"lost\""));
        // The first and last mention are at the same place, so there is exactly one.
        EXPECT_EQ(capture.text.find("\"lost\""), capture.text.rfind("\"lost\""));
    }
}

// The two controllers share moving and hop by name and kind, but X is a float in the first and an
// integer with default 7 in the second.
constexpr std::string_view swaps = R"(
clip a loop
  frame a 1
  event 0.5 swap
clip b loop
  frame b 1
controller first
  bool moving
  float X
  trigger hop
  layer Base
    state a a
    state b b
    a -> b when moving
controller second
  bool moving
  int X 7
  trigger hop
  layer Base
    state b b
)";

TEST_F(AnimatorTest, ASwapKeepsTheParametersBothControllersHave) {
    auto controllers = read(swaps);
    Animator& animator = play(controllers.at("first"));
    know(*controllers.at("second"));
    animator.setFloat("X", 3);
    animator.setTrigger("hop");
    run(0.125f);
    animator.setController(controllers.at("second"));
    EXPECT_EQ(animator.getInteger("X"), 7);  // another kind: the new controller's own value
    EXPECT_TRUE(animator.hasParameter("hop", ParameterKind::Trigger));
    // Set under the second controller, where no transition reads it, to show that the value
    // travels back and then drives a -> b.
    animator.setBool("moving", true);
    animator.setController(controllers.at("first"));
    EXPECT_TRUE(animator.getBool("moving"));
    EXPECT_EQ(animator.currentState().name, "a");
    // Neither the earlier 3 nor the 7 comes back: the float starts from its own default.
    EXPECT_FLOAT_EQ(animator.getFloat("X"), 0);
    run(0.125f);
    EXPECT_EQ(animator.currentState().name, "b");

    // The same controller again changes nothing; none at all stops the animator where it is.
    animator.setController(controllers.at("first"));
    // A restart would have put it back into a, the first state.
    EXPECT_EQ(animator.currentState().name, "b");
    animator.setController(nullptr);
    run(0.125f);
    EXPECT_EQ(shown(), "b");
    EXPECT_FALSE(animator.currentState());
}

TEST_F(AnimatorTest, ASwapAskedByAnEventWaitsForTheEndOfTheUpdate) {
    auto controllers = read(swaps);
    Animator& animator = play(controllers.at("first"));
    know(*controllers.at("second"));
    object.add<Component>().method("swap", [&] { animator.setController(controllers.at("second")); });
    // Three updates reach 0.75 s and so pass the event at 0.5 s. By the end of the run the swap
    // has been made and the new controller's state is current.
    run(0.25f, 3);
    EXPECT_EQ(animator.controller(), controllers.at("second"));
    EXPECT_EQ(animator.currentState().name, "b");
}

/// Writes each callback it hears, with the state's name.
struct Recorder : StateBehaviour {
    // Both behaviours write to one log, so the order between states can be checked; the log has to
    // outlive them.
    explicit Recorder(std::vector<std::string>* log) : log(log) {}
    void onStateEnter(Animator&, const StateInfo& state, int) override { log->push_back("enter " + state.name); }
    void onStateUpdate(Animator&, const StateInfo& state, int) override { log->push_back("update " + state.name); }
    void onStateExit(Animator&, const StateInfo& state, int) override { log->push_back("exit " + state.name); }
    std::vector<std::string>* log;
};

TEST_F(AnimatorTest, StateBehavioursHearEnterUpdateAndExitInOrder) {
    auto controller = read(R"(
clip one loop
  frame one 1
controller test
  trigger go
  trigger glide
  layer Base
    state idle one
    state walk one
    idle -> walk when go
    walk -> idle blend 0.2 when glide
)")
                          .at("test");
    std::vector<std::string> log;
    ASSERT_TRUE(controller->attach<Recorder>("Base", "idle", &log));
    ASSERT_TRUE(controller->attach<Recorder>("Base", "walk", &log));
    // A state name that the layer does not have is refused with false.
    EXPECT_FALSE(controller->attach<Recorder>("Base", "run", &log));
    Animator& animator = play(controller);
    run(0.125f);
    animator.setTrigger("go");
    run(0.125f);
    animator.setTrigger("glide");
    run(0.125f, 3);
    // Without a blend the old state exits before the new one enters. With one, the new state
    // enters first, both are updated, and the old one exits when the blend is over: 0.125 s is
    // short of 0.2 s, 0.25 s is past it.
    EXPECT_EQ(log, (std::vector<std::string>{"enter idle", "update idle",                 // first update
                                             "exit idle", "enter walk", "update walk",    // at once
                                             "enter idle", "update walk", "update idle",  // blending
                                             "update walk", "update idle",                // blending
                                             "exit walk", "update idle"}));
}

/// Fires a trigger on its first update and then every other one: a behaviour that drives its own animator,
/// with a count of its own.
struct Fidget : StateBehaviour {
    int countdown = 0;
    void onStateUpdate(Animator& animator, const StateInfo&, int) override {
        // From 0 the test fails and leaves -1, the trigger fires and the count becomes 1. The next
        // update finds 1, lowers it to 0 and returns, and the one after fires again.
        if (countdown-- > 0) return;
        animator.setTrigger("fidget");
        countdown = 1;
    }
};

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehaviours) {
    auto controller = read(R"(
clip idle loop
  frame idle 1
clip fidget
  frame fidget 0.125
controller test
  trigger fidget
  layer Base
    state idle idle
    state fidget fidget
    idle -> fidget when fidget
    fidget -> idle exit 1
)")
                          .at("test");
    controller->attach<Fidget>("Base", "idle");
    Animator& first = play(controller);
    Object& other = engine.scene().create("other");
    other.add<SpriteRenderer>();
    // Puts the first animator two updates ahead, so a count shared between the two would disturb
    // both paths.
    run(0.125f, 2);
    Animator& second = play(controller, &other);
    std::string firstPath, secondPath;
    for (int frame = 0; frame < 6; ++frame) {
        run(0.125f);
        firstPath += first.currentState().name[0];
        secondPath += second.currentState().name[0];
    }
    // The trigger is set during the idle update and taken by the next one. Fidget lasts one
    // update, and the first idle update after it spends the count, so the cycle is i, i, f. The
    // second path is the same cycle begun at its first firing.
    EXPECT_EQ(firstPath, "iifiif");
    EXPECT_EQ(secondPath, "ifiifi");
}

TEST_F(AnimatorTest, FrameNamesEndInTheFacingOfTheTwoAxisParameters) {
    // The player's four facing characters are 2 down, 4 left, 6 right and 8 up; without them
    // letters are used. The last controller is defined once for two names, and {name} becomes the
    // one it was looked up by.
    auto controllers = read(R"(
clip walk loop
  frame {name}/walk0_{facing} 0.5
  frame {name}/walk1_{facing} 0.5
controller player
  float X
  float Y
  facing X Y 2468
  layer Base
    state walk walk
controller npc05 npc06
  float X
  float Y
  facing X Y
  layer Base
    state walk walk
)");
    Animator& player = play(controllers.at("player"));
    struct Row {
        float x, y;
        char facing;
    };
    // The longer axis wins; a tie keeps a facing that is one of the two; standing still keeps any.
    for (const auto& row : {Row{0, 0, '2'}, Row{1, 0, '6'}, Row{0, 0, '6'}, Row{0.7f, 0.7f, '6'}, Row{-0.2f, 0.9f, '8'},
                            Row{-0.7f, 0.7f, '8'}, Row{-1, -0.5f, '4'}, Row{0.5f, -0.5f, '2'}}) {
        player.setFloat("X", row.x);
        player.setFloat("Y", row.y);
        run(0.125f);
        EXPECT_EQ(renderer.sprite->facing(), row.facing) << row.x << ", " << row.y;
        EXPECT_EQ(player.facing(), row.facing);
    }
    // Eight updates make 1.0 s, the full length of the clip, so the loop is back at walk0.
    EXPECT_EQ(shown(), "player/walk0_2");

    Object& npc = engine.scene().create("npc06");
    auto& npcRenderer = npc.add<SpriteRenderer>();
    Animator& walker = play(controllers.at("npc06"), &npc);
    walker.setFloat("X", -1);
    run(0.25f, 2);
    // Two updates of 0.25 s land on the second frame, and X at -1 gives L.
    EXPECT_EQ(npcRenderer.sprite->name, "npc06/walk1_L");
}

TEST_F(AnimatorTest, UnknownNamesChangeNothingAndAreToldOnce) {
    Animator& animator = play(moves);
    log::Capture capture;
    animator.setBool("Run", true);
    animator.setBool("Run", true);
    animator.setBool("Speed", true);  // a float
    animator.setLayerWeight(5, 1);
    EXPECT_FALSE(animator.getBool("Run"));
    EXPECT_FLOAT_EQ(animator.getFloat("Speed"), 0);
    EXPECT_FALSE(animator.currentState(5));
    EXPECT_FALSE(animator.inTransition(-1));
    // Equal positions mean that two failed sets left no second message.
    EXPECT_EQ(capture.text.find("\"Run\""), capture.text.rfind("\"Run\""));
    EXPECT_TRUE(capture.contains("\"Speed\""));
    EXPECT_TRUE(capture.contains("layer 5"));

    // Has neither an object nor a controller, and still has to accept the call and answer false.
    Animator bare;
    bare.setTrigger("drink");
    EXPECT_FALSE(bare.hasParameter("drink", ParameterKind::Trigger));
}

TEST_F(AnimatorTest, CopiesOfATemplateStartAfreshWithTheSameParameters) {
    Object& original = engine.scene().createTemplate("stray");
    original.add<SpriteRenderer>();
    Animator& animator = play(read(moves).at("test"), &original);
    // Set on the template before copying, so the copy can reach walk only if it took these values
    // over.
    animator.setBool("moving", true);
    animator.setFloat("Speed", 1);
    Object& copy = engine.scene().instantiate(original);
    run(0.125f, 2);
    Animator* copied = copy.get<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->currentState().name, "walk");
    EXPECT_EQ(copy.get<SpriteRenderer>()->sprite->name, "walk");
    // The scene's frames advance the copy and leave the template at its start.
    EXPECT_EQ(animator.currentState().normalizedTime, 0);  // the template itself never plays
}

TEST(StateInfo, AnswersToItsOwnNameAndItsFullName) {
    const StateInfo state{"idle", "Base"};
    // The layer prefix counts only when complete and followed by a dot, and the state name has to
    // match to its end.
    for (auto [name, is] : {std::pair{"idle", true},
                            {"Base.idle", true},
                            {"Base", false},
                            {"Baseidle", false},
                            {"Base.idl", false},
                            {"Face.idle", false},
                            {"", false}})
        EXPECT_EQ(state.is(name), is) << name;
}

}  // namespace
}  // namespace felumora::testing
