/*
 * Drives the engine by hand, frame by frame with chosen lengths, and checks what runs when:
 * component callbacks, fixed steps, routines, delayed calls, templates and scene loading. Most
 * order checks go through Diary, which writes each callback into a list owned by the test.
 * Expected frame numbers follow from the frame length and the time scale, so changing either means
 * working them out again.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

namespace felumora {
namespace {

/// Writes every callback it hears into a shared diary.
struct Diary : Component {
    // Needed for instantiate, which copies the component along with its object. A copy keeps the
    // pointer and so writes into the same list, which must outlive the use of all diaries.
    FELUMORA_COPYABLE(Diary)
    explicit Diary(std::vector<std::string>* lines, std::string who = "a") : lines(lines), who(std::move(who)) {}
    std::vector<std::string>* lines;
    std::string who;
    void note(const char* what) { lines->push_back(who + "." + what); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

TEST(Engine, CallsBackInTheFrameOrder) {
    Engine engine;
    std::vector<std::string> lines;
    Object& object = engine.scene().create("thing");
    object.add<Diary>(&lines);
    engine.frame(0.02f);
    // The destroyed object gets its disable and destroy, but no further update in the following
    // frame.
    engine.scene().destroy(object.ref());
    engine.frame(0.01f);  // no fixed step is due yet
    EXPECT_EQ(lines, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.fixed", "a.update", "a.late",
                                               "a.disable", "a.destroy"}));
}

TEST(Engine, FixedStepsFollowGameTime) {
    for (auto [frame, scale, steps] :
         {std::tuple{0.05f, 1.0f, 2}, {0.1f, 1.0f, 5}, {0.1f, 0.5f, 2}, {1.0f, 1.0f, 16}}) {
        Engine engine;
        engine.clock().setTimeScale(scale);
        std::vector<std::string> lines;
        engine.scene().create("thing").add<Diary>(&lines);
        engine.frame(frame);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "a.fixed"), steps) << frame << " at " << scale;
    }
}

TEST(Engine, HandlesOfDestroyedObjectsReadAsNothing) {
    Engine engine;
    Object& parent = engine.scene().create("parent");
    const ObjectRef child = engine.scene().create("child", parent.ref()).ref();
    const ObjectRef doomed = parent.ref();
    // Handles go empty at once, before any frame runs, and the children's with them.
    engine.scene().destroy(doomed);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(child);
    engine.frame(0.016f);
    // A new object must not bring old handles back to life, even if it takes over a place that was
    // freed.
    const ObjectRef reused = engine.scene().create("new").ref();
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(child);
    EXPECT_TRUE(reused);
    EXPECT_EQ(engine.scene().find("new"), reused);
    EXPECT_FALSE(engine.scene().find("parent"));
}

TEST(Engine, HidingAParentDisablesItsChildrenAndStopsTheirRoutines) {
    Engine engine;
    std::vector<std::string> lines;
    Object& parent = engine.scene().create("parent");
    Object& child = engine.scene().create("child", parent.ref());
    auto& diary = child.add<Diary>(&lines, "c");
    engine.frame(0.016f);
    int ticks = 0;
    // The state is passed as a parameter, not captured: the lambda is a temporary that dies with
    // this statement, while the routine runs on and would find its captures gone.
    diary.startRoutine([](int& ticks) -> FrameRoutine {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }(ticks));
    // startRoutine runs the body up to its first wait straight away, before any frame.
    EXPECT_EQ(ticks, 1);
    lines.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    engine.frame(0.016f);
    parent.setActive(true);
    engine.frame(0.016f);
    // Hiding ends the routine for good; showing the parent again does not resume it.
    EXPECT_EQ(ticks, 1);
    // No second "start" follows. The fixed step at 0.02 s falls due in the hidden frame and is not
    // heard; the one at 0.04 s falls in the third frame, which ends at 0.048 s.
    EXPECT_EQ(lines, (std::vector<std::string>{"c.disable", "c.enable", "c.fixed", "c.update", "c.late"}));
}

struct Host : Component {};

TEST(Routine, WaitsInGameTimeRealTimeAndOnTests) {
    Engine engine;
    auto& host = engine.scene().create("host").add<Host>();
    engine.clock().setTimeScale(2);
    std::vector<std::string> events;
    bool flag = false;
    host.startRoutine([](std::vector<std::string>& events, bool& flag) -> FrameRoutine {
        events.push_back("begin");
        co_await seconds(1);  // half a second of real time at double speed
        events.push_back("game");
        co_await realSeconds(1);
        events.push_back("real");
        co_await until([&] { return flag; });
        events.push_back("flag");
    }(events, flag));
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
    std::vector<std::pair<int, std::string>> when;
    for (int frame = 1; frame <= 20; ++frame) {
        if (frame == 18) flag = true;
        const auto before = events.size();
        engine.frame(0.1f);
        if (events.size() > before) when.emplace_back(frame, events.back());
    }
    // Each frame is 0.1 s real and 0.2 s game time. One game second takes 5 frames, one real
    // second 10 more, and the flag is raised just before frame 18, which already sees it.
    EXPECT_EQ(when, (std::vector<std::pair<int, std::string>>{{5, "game"}, {15, "real"}, {18, "flag"}}));
}

TEST(Routine, AWaitNeverEndsInTheFrameItBegan) {
    Engine engine;
    auto& host = engine.scene().create("host").add<Host>();
    int parts = 0;
    host.startRoutine([](int& parts) -> FrameRoutine {
        ++parts;
        // Even a wait of zero hands control back until the next frame, and so does a yield, so
        // each frame adds exactly one part.
        co_await seconds(0);
        ++parts;
        co_yield 0;
        ++parts;
    }(parts));
    EXPECT_EQ(parts, 1);
    engine.frame(0.016f);
    EXPECT_EQ(parts, 2);
    engine.frame(0.016f);
    EXPECT_EQ(parts, 3);
}

TEST(Routine, AWaitedRoutineGivesItsLastValueAndTheWaiterGoesOnInTheSameFrame) {
    Engine engine;
    auto& host = engine.scene().create("host").add<Host>();
    std::optional<int> got;
    long frameOfResult = -1;
    host.startRoutine([](Engine& engine, std::optional<int>& got, long& frame) -> FrameRoutine {
        auto inner = []() -> FrameRoutine {
            co_yield 4;
            co_yield 7;
        };
        // The inner routine reaches its first yield before any frame, its second in frame 1, and
        // ends in frame 2. The outer one goes on within that frame; with a frame of delay the
        // count would be 3.
        got = co_await inner();
        frame = engine.clock().frameCount();
    }(engine, got, frameOfResult));
    for (int i = 0; i < 3; ++i) engine.frame(0.016f);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(frameOfResult, 2);
}

TEST(DelayedCall, CallsByNameAfterTheDelayUnlessCancelled) {
    Engine engine;
    auto& host = engine.scene().create("host").add<Host>();
    int calls = 0;
    host.method("ring", [&] { ++calls; });
    // Two calls under one name wait side by side. The first is due by the third frame, at 0.3 s;
    // cancelling by name then drops the second, and running on to 0.8 s shows that it stays
    // dropped.
    host.invoke("ring", 0.25f);
    host.invoke("ring", 0.5f);
    for (int i = 0; i < 3; ++i) engine.frame(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(host.isInvoking("ring"));
    host.cancelInvoke("ring");
    for (int i = 0; i < 5; ++i) engine.frame(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST(Template, CopiesAreLiveWithTheirChildrenAndTheTemplateStaysAsleep) {
    Engine engine;
    std::vector<std::string> lines;
    Object& prototype = engine.scene().createTemplate("card");
    prototype.setTag("P1cards");
    prototype.add<Diary>(&lines, "t");
    Object& face = engine.scene().create("face");
    face.setParent(prototype.ref(), false);
    engine.frame(0.016f);
    // A frame has passed without a callback, so a template neither wakes nor starts by itself.
    EXPECT_TRUE(lines.empty());
    Object& copy = engine.scene().instantiate(prototype);
    EXPECT_EQ(copy.tag(), "P1cards");
    ASSERT_TRUE(copy.child("face"));
    EXPECT_TRUE(copy.child("face")->activeInHierarchy());
    // The copy wakes and is enabled inside instantiate; "start" is missing because no frame has
    // run since.
    EXPECT_EQ(lines, (std::vector<std::string>{"t.awake", "t.enable"}));
    // Only the copy is found, although the template carries the same tag.
    EXPECT_EQ(engine.scene().findAllWithTag("P1cards"), std::vector<ObjectRef>{copy.ref()});
}

TEST(Engine, LoadingASceneKeepsOnlyWhatAsksToStay) {
    Engine engine;
    // Scenes are numbered in the order they are added, from 0. Loading happens within the call, so
    // the checks need no frame.
    engine.addScene([](Engine& e) { e.scene().create("boot"); });
    engine.addScene([](Engine& e) { e.scene().create("game"); });
    engine.loadScene(0);
    const ObjectRef keeper = engine.scene().create("keeper").ref();
    engine.scene().keepOnLoad(keeper);
    engine.loadScene(1);
    EXPECT_FALSE(engine.scene().find("boot"));
    EXPECT_TRUE(engine.scene().find("game"));
    EXPECT_TRUE(keeper);
    EXPECT_EQ(engine.sceneIndex(), 1);
}

}  // namespace
}  // namespace felumora
