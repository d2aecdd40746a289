/*
 * Drives a length that grows frame by frame through a real engine, and checks what the cat does at
 * each stage. Plain lengths and commands travel through the same global variable: a test writes
 * restart, reset or jump there, and the following frames turn it into a ramp, a hidden cat or a
 * start at the visible point. With the fixture's limit of 30, the cat slides in at 16, turns red
 * at 19 and ends the turn at 30. Script lists that write to a shared diary show when time over and
 * the online sync fire.
 */
#include "battle/long_cat.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/script/steps.h"

namespace felumora::battle {
namespace {

using Lines = std::vector<std::string>;

// Records which list ran and on which target, or "none" for an empty reference. It keeps a bare
// pointer, so the diary stays with the fixture and has to exist whenever a list runs.
struct NoteTarget : ScriptAction {
    NoteTarget(Lines* diary, std::string role) : diary(diary), role(std::move(role)) {}
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        diary->push_back(role + "@" + (target ? target->name() : "none"));
        return true;
    }
    Lines* diary;
    std::string role;
};

// Each test gets a fresh scene, so flags, time scale and diary do not carry over between tests.
// Cases looped inside one test do share the scene and have to reset what they change.
struct LongCat : ::testing::Test {
    static constexpr glm::vec3 hidden{0, -20, 0}, onShow{0, -5, 0};

    // Comes before the object references because their initialisers create the objects in this
    // engine's scene, and members initialise in the order of declaration.
    Engine engine;
    Lines diary;
    Object& root = engine.scene().create("root");
    SpriteRenderer& body = engine.scene().create("body").add<SpriteRenderer>();
    Animator& animator = engine.scene().create("animator").add<Animator>(redController());
    Object& pause = engine.scene().create("pause");
    Object& waiting = engine.scene().create("waiting");
    Mylongcat& cat = engine.scene().create("longcat").add<Mylongcat>();
    float frameSeconds = 1.0f / 60;

    static ControllerRef redController() {
        auto controller = std::make_shared<AnimationController>();
        controller->parameters.push_back({"red", ParameterKind::Bool});
        return controller;
    }
    ActionList& noting(const std::string& role) {
        auto& list = engine.scene().create(role).add<ActionList>();
        list.add<NoteTarget>(&diary, role);
        return list;
    }

    LongCat() {
        // The flags start false and the turn starts at 1, which is the local side's turn as long
        // as imp2 is false.
        for (const char* flag : {"over", "online", "imp2", "nofocus"}) engine.variables().declare(flag, false);
        engine.variables().declare("turn", number(1));
        engine.variables().declare("length", number(0));
        cat.GAMEoverCheck = VariableRef::global("over");
        cat.checkOL = VariableRef::global("online");
        cat.checkIMP2 = VariableRef::global("imp2");
        cat.NOFocus = VariableRef::global("nofocus");
        cat.checkWHOturn = VariableRef::global("turn");
        cat.GB_obj_Xlongcat = pause.ref();
        cat.waiticonOBJ = waiting.ref();
        cat.longcatRoot = root.ref();
        cat.XYZ = hidden;
        cat.XYZgo = onShow;
        cat.longcatGo = 30;
        cat.longcatL = VariableRef::global("length");
        cat.sprdr = &body;
        cat.lcOVER = &noting("lcOVER");
        cat.syncLongCat = &noting("sync");
        cat.LongCatAnimt = &animator;
        // These two objects work as switches: being active is what holds the growth, so they start
        // inactive.
        pause.setActive(false);
        waiting.setActive(false);
        root.local.position = hidden;
        body.color.a = 0;
        // Waking comes last, when the references, positions and starting alpha are in place.
        engine.wakeNew();
    }

    float length() { return asNumber(*engine.variables().read("length")); }
    void write(float value) { engine.variables().write("length", Value(value)); }
    void set(const std::string& name, Value value) { engine.variables().write(name, std::move(value)); }
    bool red() const { return animator.getBool("red"); }
    void frame() { engine.frame(frameSeconds); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    /// Frames until the test holds, at most `limit`; how many it took.
    int framesUntil(const std::function<bool()>& test, int limit = 5000) {
        // The condition is checked before each frame, so one that already holds costs 0 frames.
        // Reaching the limit raises no failure by itself; the checks after the call have to notice
        // it.
        int count = 0;
        while (!test() && count < limit) frame(), ++count;
        return count;
    }
    /// As after a restart: the length at 1 and growing.
    void startTurnAt(float at) {
        // Both values are set together so that the turn runs on from this length at once, with no
        // command and no ramp.
        cat.l = at;
        write(at);
    }
};

TEST_F(LongCat, AWholeTurnOffline) {
    write(Mylongcat::restart);
    int zeros = 0;
    // The first frame runs before the check because the variable holds the command until the cat
    // takes it. 0.87 s times 60 is 52.2, so 53 frames end at 0 and the next one hands over 1.
    for (frame(); length() == 0; frame()) ++zeros;
    EXPECT_EQ(zeros, 53) << "0.87 s of ramp at 60 frames a second";
    EXPECT_EQ(length(), 1);
    frames(100);
    EXPECT_FLOAT_EQ(length(), 2) << "a hundredth a frame";

    // The slide-in starts on the first frame that begins at the visible point, half the limit plus one.
    float before = 0;
    while (!cat.longcatON) {
        // Keeps the length from the start of the frame, because the frame that shows the cat also
        // grows it by a hundredth.
        before = length();
        frame();
    }
    EXPECT_FLOAT_EQ(before, 16);
    EXPECT_FLOAT_EQ(length(), 16.01f);
    EXPECT_TRUE(cat.llllllllling);
    frame();
    // The body's height is the length less half the limit: 16.01 - 15 = 1.01.
    EXPECT_FLOAT_EQ(body.size.y, 1.01f);
    EXPECT_FLOAT_EQ(length(), 16.01f) << "nothing grows while it slides in";
    EXPECT_EQ(body.color.a, 1);
    frames(20);
    EXPECT_FALSE(cat.llllllllling);
    EXPECT_NEAR(root.position().y, onShow.y, 1e-3f);

    framesUntil([&] { return red(); });
    EXPECT_NEAR(length(), 19, 0.005f);
    EXPECT_FLOAT_EQ(body.size.y, length() - 15);

    framesUntil([&] { return !diary.empty(); });
    EXPECT_EQ(diary, Lines{"lcOVER@root"});
    EXPECT_GE(length(), 30);
    EXPECT_FALSE(cat.longcatON);
    EXPECT_FALSE(red());
    frames(10);
    EXPECT_EQ(body.color.a, 0);
    EXPECT_EQ(body.size, glm::vec2(1, 1));
    EXPECT_LT(root.position().y, -19);
    // Kept to show that the length stands still once time is over.
    const float over = length();
    frames(100);
    EXPECT_EQ(diary, Lines{"lcOVER@root"}) << "time over comes once";
    EXPECT_EQ(length(), over);
    EXPECT_FALSE(cat.longcatXing);
}

TEST_F(LongCat, EachFrameGrowsByHalfItsGameTimeSnappedToHundredths) {
    struct Case {
        float seconds, speed, step;
    };
    // Half of 1/60 s is 0.0083, which snaps to 0.01. Half of 1/30 s, or of 1/60 s at double speed,
    // is 0.0167 and snaps to 0.02. Half of 1/120 s is 0.0042 and snaps to 0.
    for (const Case& c :
         {Case{1.0f / 60, 1, 0.01f}, {1.0f / 30, 1, 0.02f}, {1.0f / 120, 1, 0}, {1.0f / 60, 2, 0.02f}}) {
        engine.clock().setTimeScale(c.speed);
        frameSeconds = c.seconds;
        // Ten frames from 3 reach 3.2 at most, well short of the visible point, so no slide-in
        // halts the growth.
        startTurnAt(3);
        frames(10);
        EXPECT_FLOAT_EQ(length(), 3 + 10 * c.step) << c.seconds << " s at speed " << c.speed;
    }
}

TEST_F(LongCat, TheDesktopBodyIsDrawnAtHalfHeight) {
    cat.pc = true;
    cat.length1 = {1, 0.5f};
    body.size = cat.length1;
    startTurnAt(15.5f);
    // The resting size holds until the length reaches 17, where the drawn height goes from 0.5 to
    // (17 - 15) / 2 = 1.
    framesUntil([&] { return body.size != cat.length1; });
    EXPECT_NEAR(length(), 17, 0.006f);
    EXPECT_NEAR(body.size.y, 1, 0.006f);
    // Stops just short of 30, since time over would put the body back to its resting size. 14.99 /
    // 2 = 7.495 lies within the tolerance.
    framesUntil([&] { return length() >= 29.99f; });
    EXPECT_NEAR(body.size.y, 7.5f, 0.006f);
}

TEST_F(LongCat, AJumpShowsTheCatWithoutTheRamp) {
    for (float limit : {30.0f, 40.0f}) {
        // Clears what the previous limit left behind, so that both rounds start from a hidden cat.
        write(Mylongcat::reset);
        frames(10);
        cat.longcatGo = limit;
        write(Mylongcat::jump);
        frame();
        // A limit of 30 gives 16.01 and 40 gives 21.01: the jump lands on the visible point and
        // the same frame already adds a hundredth.
        EXPECT_FLOAT_EQ(length(), limit / 2 + 1.01f);
        EXPECT_FALSE(cat.longcatRe);
        frame();
        EXPECT_TRUE(cat.longcatON) << limit;
        EXPECT_FALSE(red());
        frame();
        // The colour follows one frame after the cat is shown: 21.01 is past 19, but 16.01 is not.
        EXPECT_EQ(red(), limit / 2 + 1 >= 19) << "past 19 the cat is red from its first stretch";
    }
}

TEST_F(LongCat, OnlineAResetWaitsForTheLocalSidesTurn) {
    set("online", true);
    set("turn", number(2));
    startTurnAt(5);
    write(Mylongcat::reset);
    frames(5);
    // The turn belongs to side 2 while the local side is 1, so the shared variable still holds the
    // command.
    EXPECT_EQ(length(), Mylongcat::reset);
    EXPECT_EQ(cat.l, 0);
    set("turn", number(1));
    frame();
    EXPECT_EQ(length(), 0);

    // Neither does the restart ramp hand its length to the other side's turn.
    set("turn", number(2));
    write(Mylongcat::restart);
    // 60 frames outlast the 53 of the ramp, so a length of 0 afterwards means that the ramp's 1
    // was held back, not that the ramp is still running.
    frames(60);
    EXPECT_FALSE(cat.longcatRe);
    EXPECT_EQ(cat.l, 1);
    EXPECT_EQ(length(), 0);
}

TEST_F(LongCat, TheLengthGrowsOnlyWhileItsSideMayAct) {
    struct Case {
        const char* name;
        bool online;
        int turn;
        bool imp2 = false, paused = false, waiting = false, noFocus = false, shown = false, over = false;
        bool grows = true;
    };
    // Offline, the turn does not matter and only the pause object holds the growth. Online, the
    // own side grows unless it is waiting or has the nofocus flag set; the other side's length
    // grows here only while the cat is shown, ignores that flag and still stops for the wait icon.
    // Turn 0 online and a finished battle stop it.
    for (const Case& c : {
             // The first entry names the type so that the loop can deduce it for the bare braces
             // that follow.
             Case{.name = "offline", .online = false, .turn = 1},
             {.name = "offline, other side", .online = false, .turn = 2},
             {.name = "offline, between turns", .online = false, .turn = 0},
             {.name = "offline, held", .online = false, .turn = 1, .paused = true, .grows = false},
             {.name = "offline, other side held", .online = false, .turn = 2, .paused = true, .grows = false},
             {.name = "offline, the wait icon is for online play", .online = false, .turn = 1, .waiting = true},
             {.name = "online, own turn", .online = true, .turn = 1},
             {.name = "online, own turn as side 2", .online = true, .turn = 2, .imp2 = true},
             {.name = "online, own turn, waiting", .online = true, .turn = 1, .waiting = true, .grows = false},
             {.name = "online, own turn, paused", .online = true, .turn = 1, .noFocus = true, .grows = false},
             {.name = "online, other side, hidden", .online = true, .turn = 2, .grows = false},
             {.name = "online, other side, shown", .online = true, .turn = 2, .shown = true},
             {.name = "online, other side, shown, paused", .online = true, .turn = 2, .noFocus = true, .shown = true},
             {.name = "online, other side, shown, waiting",
             .online = true,
             .turn = 2,
             .waiting = true,
             .shown = true,
             .grows = false},
             {.name = "online, between turns", .online = true, .turn = 0, .shown = true, .grows = false},
             {.name = "the battle is over", .online = false, .turn = 1, .over = true, .grows = false},
         }) {
        set("online", c.online);
        set("turn", number(c.turn));
        set("imp2", c.imp2);
        set("nofocus", c.noFocus);
        set("over", c.over);
        // Each round sets all the switches, because the scene keeps the values of the case before.
        pause.setActive(c.paused);
        waiting.setActive(c.waiting);
        cat.longcatON = c.shown;
        startTurnAt(5);
        frame();
        EXPECT_EQ(length() > 5, c.grows) << c.name;
    }
}

TEST_F(LongCat, ALengthPastTheLimitOnAHiddenCatIsNoTimeOver) {
    // 35 is past the limit of 30, but a hidden cat neither ends the turn nor slides in for it.
    write(35);
    frames(10);
    EXPECT_EQ(diary, Lines{});
    EXPECT_EQ(length(), 35);
    EXPECT_FALSE(cat.longcatON);
}

TEST_F(LongCat, AResetOrRestartHidesTheCatFromAnyState) {
    for (float command : {Mylongcat::reset, Mylongcat::restart}) {
        // Caught early in its slide-in, the cat still goes away and stays away.
        write(Mylongcat::reset);
        frames(10);
        write(Mylongcat::jump);
        // The cat is shown on the second frame after the jump, so the fourth falls inside the
        // slide-in. The ASSERT below ends the test if that timing changes, as the rest would then
        // prove nothing.
        frames(4);
        ASSERT_TRUE(cat.llllllllling);
        write(command);
        frames(60);
        EXPECT_FALSE(cat.longcatON) << command;
        EXPECT_EQ(body.color.a, 0) << command;
        EXPECT_LT(root.position().y, -19) << command;
        EXPECT_EQ(body.size, cat.length1) << command;

        // Shown and red, it slides out and loses the red at once.
        write(Mylongcat::reset);
        frames(10);
        // Ten frames of 0.01 bring 18.9 to 19, so the 20 below are enough to turn the cat red.
        startTurnAt(18.9f);
        cat.longcatON = true;
        frames(20);
        ASSERT_TRUE(red());
        write(command);
        frame();
        EXPECT_FALSE(red()) << command;
        EXPECT_FALSE(cat.longcatON);
        EXPECT_TRUE(cat.gggggggggging);
        frames(60);
        EXPECT_EQ(body.color.a, 0);
        EXPECT_EQ(body.size, cat.length1);
        if (command == Mylongcat::reset) {
            EXPECT_EQ(length(), 0);
        } else {
            // 61 frames have run since the command: 53 at 0, one that sets 1 and seven of growth,
            // which makes about 1.07.
            EXPECT_TRUE(length() >= 1 && length() < 1.1f) << "the ramp ended and the next turn runs";
        }
        EXPECT_EQ(diary, Lines{});
    }
}

TEST_F(LongCat, OnlineTheSlideInKeepsThePeersCatInStep) {
    set("online", true);
    for (int turn : {2, 1}) {
        diary.clear();
        set("turn", number(turn));
        write(Mylongcat::reset);
        frames(10);
        write(Mylongcat::jump);
        frames(30);
        // The sync list runs only in the local side's turn. With imp2 false that is turn 1, while
        // turn 2 is the peer's and must leave the diary empty.
        EXPECT_EQ(!diary.empty(), turn == 1) << turn;
        if (!diary.empty()) {
            EXPECT_EQ(diary.front(), "sync@root");
        }
    }
}

TEST_F(LongCat, TheChangeActionWritesTheLengthOrWaitsAFrame) {
    Object& bare = engine.scene().create("bare");
    auto& list = engine.scene().create("steps").add<ActionList>();
    auto& change = list.add<ActionLongCatFloatChange>();
    change.go = 7;
    engine.wakeNew();
    // Counts the engine frames needed after Run. The cap of 10 ends the loop if the list does not
    // finish.
    const auto framesTaken = [&] {
        list.Run(bare.ref(), {});
        int count = 0;
        for (; list.running() && count < 10; ++count) frame();
        return count;
    };
    struct Case {
        TargetObject holder;
        int frames;
        float length;
    };
    // An empty holder and an invoker without a cat both cost one frame and write nothing. The
    // cat's own object takes the 7 at once, and since no frame passes, the length has not grown
    // when it is read.
    for (const Case& c :
         {Case{TargetObject{}, 1, 0}, {TargetObject::invoker(), 1, 0}, {TargetObject(cat.objectRef()), 0, 7}}) {
        write(0);
        change.LongcatManageOBJ = c.holder;
        EXPECT_EQ(framesTaken(), c.frames);
        EXPECT_EQ(length(), c.length);
    }

    // Writing 0 stops the turn where it stands; a shown cat stays shown.
    write(Mylongcat::jump);
    frames(3);
    ASSERT_TRUE(cat.longcatON);
    // The holder is still the cat from the last round, so this 0 reaches its length.
    change.go = 0;
    framesTaken();
    frames(30);
    EXPECT_EQ(length(), 0);
    EXPECT_TRUE(cat.longcatON);
    EXPECT_EQ(body.color.a, 1);
}

}  // namespace
}  // namespace felumora::battle
