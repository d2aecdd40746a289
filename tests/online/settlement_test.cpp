/*
 * Checks how money changes hands after an online battle and how pausing the app is reported to a
 * running one. For the money, win() or lose() settles the new amount and its sign, over() starts a
 * counter that moves the shown amount frame by frame, and the save list runs when the counter
 * ends. For the pause, four flags and membership of a room decide whether any list runs. Both
 * fixtures bind script variables and counting lists, then run a frame before the test begins.
 */
#include "online/settlement.h"

#include "online_fixture.h"
#include "platform/engine/object.h"

namespace felumora {
namespace {

struct Settlement : OnlineTest {
    Settlement() {
        auto& vars = engine.variables();
        vars.declare("kane", number(0));
        vars.declare("rival", number(0));
        vars.declare("sign", number(0));
        vars.declare("counting", Value(false));
        battle.okane = VariableRef::global("kane");
        battle.okane_rival = VariableRef::global("rival");
        battle.okane_plus_minus = VariableRef::global("sign");
        battle.okane_increasing = VariableRef::global("counting");
        battle.save = &countingList("save", saves);
        engine.frame(0.02f);
    }
    // Amounts stay exact as floats: the highest, 9999999, lies below 2^24, up to which a float
    // holds each whole number.
    float read(const char* name) { return asNumber(*VariableRef::global(name).Read(engine)); }
    void set(int own, int rival) {
        engine.variables().global("kane")->write(number(own));
        engine.variables().global("rival")->write(number(rival));
    }

    int saves = 0;
    OLbattle& battle = engine.scene().create("OLbattle").add<OLbattle>();
};

TEST_F(Settlement, WinnerTakesHalfTheLosersMoneyAndSavesAfterCounting) {
    struct Case {
        bool won;
        int own, rival, after, sign;
    };
    // Halves round to the even number: a rival's 5 gives 2 (10 to 12) and 7 gives 4 (10 to 14). A
    // half that would round to nothing still moves 1, as in 20 against 1. A loser pays half of
    // their own money whatever the rival has, so 5 against 99 leaves 3. Wins stop at 9999999, and
    // the sign stays 1 even when the amount is already there.
    const Case cases[] = {
        {true, 100, 50, 125, 1},        {true, 10, 5, 12, 1},  {true, 10, 7, 14, 1}, {true, 9999000, 5000, 9999999, 1},
        {true, 9999999, 1, 9999999, 1}, {true, 20, 1, 21, 1},  {true, 20, 0, 20, 0}, {false, 5, 99, 3, -1},
        {false, 7, 0, 3, -1},           {false, 10, 0, 5, -1}, {false, 1, 0, 0, -1}, {false, 0, 50, 0, 0},
        {true, 30, -40, 30, 0},  // a rival's amount below nothing counts as nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.won ? "win " : "loss ") << c.own << " vs " << c.rival);
        const int savesBefore = saves;
        set(c.own, c.rival);
        battle.OLbattle_new();
        c.won ? battle.win() : battle.lose();
        EXPECT_EQ(read("sign"), c.sign);
        battle.over();
        // With sign 0 there is nothing to count, so the counter's state and the delay of the save
        // are checked for real changes only.
        if (c.sign != 0) {
            EXPECT_TRUE(asBool(*VariableRef::global("counting").Read(engine)));
            EXPECT_EQ(saves, savesBefore);
        }
        ASSERT_TRUE(frameUntil([&] { return saves > savesBefore; }));
        EXPECT_EQ(read("kane"), c.after);
        EXPECT_EQ(read("sign"), 0);
        EXPECT_FALSE(asBool(*VariableRef::global("counting").Read(engine)));

        // A second close only saves.
        battle.over();
        // One save from the first close and one from this. No frame runs between them, so the
        // second save must happen within the call.
        EXPECT_EQ(saves, savesBefore + 2);
        EXPECT_EQ(read("kane"), c.after);
    }
}

TEST_F(Settlement, CounterTimeGrowsWithTheChangeAndPassesEveryAmountOnItsWay) {
    set(0, 9999999);
    battle.win();
    battle.over();
    // The time is 0.25 s plus up to 4.25 s in proportion to the change. Half of 9999999 is
    // 4999999.5, which rounds to the even 5000000 and takes about 2.375 s.
    EXPECT_FLOAT_EQ(battle.duration, 0.25f + 4.25f * 5000000 / 9999999);  // the rounded half: 5000000
    set(0, 0);
    // A win moves at most half of the highest amount, so the target and sign are set by hand to
    // reach the full change and its 4.5 s.
    battle.kaneGO = 9999999;
    engine.variables().global("sign")->write(number(1));
    battle.over();
    EXPECT_FLOAT_EQ(battle.duration, 4.5f);

    set(100, 50);
    battle.win();
    battle.over();
    float last = 100;
    bool risingOnly = true;
    ASSERT_TRUE(frameUntil([&] {
        const float now = read("kane");
        // Each amount seen must be whole and no lower than the one before.
        risingOnly = risingOnly && now >= last && now == std::floor(now);
        last = now;
        return saves > 0;
    }));
    EXPECT_TRUE(risingOnly);
    EXPECT_EQ(last, 125);
}

TEST_F(Settlement, QuittingWhileCountingKeepsAndSavesTheNewAmount) {
    set(1000, 9000000);
    battle.win();
    battle.over();
    engine.frame(0.02f);
    // Makes sure the counter is still under way; had it finished, quitting would prove nothing.
    ASSERT_LT(read("kane"), 4501000);
    engine.applicationQuit();
    // Read without another frame, so the quit itself must have put the final amount in place.
    EXPECT_EQ(read("kane"), 4501000);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(asBool(*VariableRef::global("counting").Read(engine)));
    // 6 s of game time, longer than the 4.5 s of the longest count.
    for (int i = 0; i < 300; ++i) engine.frame(0.02f);
    EXPECT_EQ(saves, 1);  // the stopped counter saves no second time
}

TEST_F(Settlement, PayingTheRivalsWholeAmountStopsAtNothingAndDoesNotSave) {
    // 500 less 200 leaves 300; 500 less 800 would fall below zero and stops at 0.
    for (const auto& [own, rival, after] : {std::tuple{500, 200, 300}, {500, 800, 0}}) {
        set(own, rival);
        battle.XmyKane();
        ASSERT_TRUE(frameUntil([&] { return read("kane") == after; }));
        // Another 0.8 s of frames, to show that the amount stays where it stopped.
        for (int i = 0; i < 40; ++i) engine.frame(0.02f);
        EXPECT_EQ(read("kane"), after);
    }
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(asBool(*VariableRef::global("counting").Read(engine)));
}

struct Pause : OnlineTest {
    Pause() {
        auto& vars = engine.variables();
        for (const char* name : {"IMP2", "NOFocus", "GameStart", "GameOver"}) vars.declare(name, Value(false));
        pause.checkIMP2 = VariableRef::global("IMP2");
        pause.NOFocus = VariableRef::global("NOFocus");
        pause.GameStart = VariableRef::global("GameStart");
        pause.GameOver = VariableRef::global("GameOver");
        pause.paused = &countingList("paused", runs[0]);
        pause.paused2 = &countingList("paused2", runs[1]);
        pause.back = &countingList("back", runs[2]);
        pause.back2 = &countingList("back2", runs[3]);
        engine.frame(0.02f);
    }
    void flag(const char* name, bool on) { engine.variables().global(name)->write(Value(on)); }
    bool noFocus() { return asBool(*VariableRef::global("NOFocus").Read(engine)); }
    // Joins a room through the installed cloud, so goOnline() must come first. Frames have to run
    // for the answer to arrive.
    bool seat() {
        bool joined = false;
        OnlineCloud::of(engine).multiplayer().joinRoom("server", "room", [&] { joined = true; }, {});
        return frameUntil([&] { return joined; });
    }

    int runs[4] = {};
    MyOnApplicationPauseController& pause = engine.scene().create("pause").add<MyOnApplicationPauseController>();
};

TEST_F(Pause, TellsTheBattleOnlyWhileAStartedBattleRunsInARoom) {
    goOnline();
    flag("GameStart", true);
    engine.applicationPause(true);  // not in a room yet
    EXPECT_FALSE(noFocus());

    ASSERT_TRUE(seat());
    flag("IMP2", true);
    engine.applicationPause(true);
    EXPECT_TRUE(noFocus());
    engine.applicationPause(false);
    EXPECT_FALSE(noFocus());
    flag("IMP2", false);
    engine.applicationPause(true);
    engine.applicationPause(false);
    // Two pauses and two returns, one pair with IMP2 on and one with it off, leave each list at 1.
    // The totals don't tell which list belongs to which state of the flag.
    EXPECT_EQ((std::vector<int>(runs, runs + 4)), (std::vector<int>{1, 1, 1, 1}));

    // A finished battle, and below one not started, must each keep a pause silent although the
    // room is still joined.
    flag("GameOver", true);
    engine.applicationPause(true);
    flag("GameOver", false);
    flag("GameStart", false);
    engine.applicationPause(true);
    EXPECT_FALSE(noFocus());
    EXPECT_EQ((std::vector<int>(runs, runs + 4)), (std::vector<int>{1, 1, 1, 1}));
}

}  // namespace
}  // namespace felumora
