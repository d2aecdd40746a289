/*
 * Tests the six-digit code that carries one battle move from a player to the other. The first
 * tests call encode, plan and senderOf directly, on tables of moves and codes. The later ones run
 * the two action steps: a decoder that replays a published code on player 2's board, and an
 * encoder that turns the local move into a code. Battle supplies the board and notes which list
 * ran, and MoveReplay connects it to two peers. An object travels as its index in the sync list,
 * so the order of that list gives a code its meaning.
 */
#include "online/move_code.h"

#include <gtest/gtest.h>

#include "common/log.h"
#include "online/move_steps.h"
#include "platform/engine/engine.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "two_peers.h"

namespace felumora {
namespace {

using moves::MoveInput;
using moves::MovePlan;
using F = MovePlan::Field;

// A code is made of the side, a pair, a command digit and a second pair. Object indices have 10
// added, so command 0 with selected 5 and target 33 is 1 15 0 43. Seats have 10 taken off instead:
// hand card 12 to seat 34 is 2 22 3 24. The item form puts the target first and the whole skill
// last, 1 17 103. The event form also puts the target first: 2 12 1 43 is selected 33 on target 2.
TEST(MoveCode, EncodesEachCommandAndRefusesWhatCannotBeWritten) {
    struct Case {
        const char* what;
        MoveInput move;
        // Empty where encode has to refuse the move.
        std::optional<int> code;
    };
    // The digit is not always the command. Skill 5 with a holder turns command 0 into 6, skill 5
    // on a table card turns 7 into 5, and petting turns 0 into 9. Index 89 is the last that fits,
    // as 89 + 10 still has two digits.
    const Case cases[] = {
        {"plain act", {.command = 0, .selected = 5, .target = 33}, 115043},
        {"laser act", {.command = 0, .selectedSkill = 5, .laserUser = 1, .selected = 5, .target = 33}, 115643},
        {"laser without a holder", {.command = 0, .selectedSkill = 5, .selected = 5, .target = 33}, std::nullopt},
        {"stroke", {.command = 0, .petting = true, .selected = 5, .target = 33}, 115943},
        {"hand card to a seat", {.command = 3, .player2 = true, .handCard = 12, .seat = 34}, 222324},
        {"target only", {.command = 8, .player2 = true, .target = 40}, 200850},
        {"target only, player 1", {.command = 2, .target = 0}, 100210},
        {"table card", {.command = 7, .tableCard = 3, .seat = 22}, 113712},
        {"table card by laser", {.command = 7, .selectedSkill = 5, .tableCard = 3, .seat = 22}, 113512},
        {"item", {.command = 10, .selectedSkill = 103, .target = 7}, 117103},
        {"item out of range", {.command = 10, .selectedSkill = 5, .target = 7}, std::nullopt},
        {"event", {.command = 11, .player2 = true, .selected = 33, .target = 2}, 212143},
        {"plain command", {.command = 4, .selected = 1, .target = 2}, 111412},
        {"negative command", {.command = -1, .selected = 1, .target = 2}, std::nullopt},
        {"object not listed", {.command = 1, .target = 2}, std::nullopt},
        {"index past 89", {.command = 1, .selected = 90, .target = 2}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(moves::encode(c.move), c.code) << c.what;
}

TEST(MoveCode, PlansEachCommandDigit) {
    struct Case {
        int code;
        // Compared as a list, so the order of the writes counts as well as their values.
        std::vector<MovePlan::Write> writes;
        bool angel;
        // list picks a command list, or an event list when angel is true; on is the sync index of
        // the object that list runs on.
        int list, on;
        // Set in two cases: 115015, where the selected object is its own target, and 115943, a
        // stroke. There the replay has to find out whose card it is.
        bool ownership;
    };
    // Digit 1 has three readings, told apart by the last pair: 12 is a plain target, 03 makes item
    // skill 103, and 43 is an event from a seat. The side then settles the seat: 45 from player 1
    // is object 25 and event list 4, while 43 from player 2 is object 33 and event list 8.
    const Case cases[] = {
        {115043, {{F::whoUSElaser, 0}, {F::nade2, 0}, {F::SELobj, 5}, {F::TGTobj, 33}}, false, 0, 33, false},
        {115015, {{F::whoUSElaser, 0}, {F::nade2, 0}, {F::SELobj, 5}, {F::TGTobj, 5}}, false, 0, 5, true},
        {115943, {{F::whoUSElaser, 0}, {F::nade2, 1}, {F::SELobj, 5}, {F::TGTobj, 33}}, false, 0, 33, true},
        {111112, {{F::SelSkill, 1}, {F::SELobj, 1}, {F::TGTobj, 2}}, false, 1, 2, false},
        {117103, {{F::WHOselSkill, 1}, {F::SelSkill, 103}, {F::TGTobj, 7}}, false, 10, 7, false},
        {212143, {{F::WHOselSkill, 2}, {F::SELobj, 33}, {F::SelSkill, 104}, {F::TGTobj, 2}}, true, 8, 2, false},
        {111145, {{F::WHOselSkill, 1}, {F::SELobj, 25}, {F::SelSkill, 104}, {F::TGTobj, 1}}, true, 4, 1, false},
        {200850, {}, false, 8, 40, false},
        {222324, {{F::moveGobj, 12}, {F::SeatObj, 34}}, false, 3, 12, false},
        {111412, {{F::SelSkill, 3}, {F::SELobj, 1}, {F::TGTobj, 2}}, false, 4, 1, false},
        {213512, {{F::whoUSElaser, 2}, {F::SelSkill, 5}, {F::moveTobj, 3}, {F::SeatObj, 22}}, false, 5, 3, false},
        {115643,
         {{F::nade2, 0}, {F::whoUSElaser, 1}, {F::SelSkill, 5}, {F::SELobj, 5}, {F::TGTobj, 33}},
         false,
         6,
         33,
         false},
        {113712, {{F::whoUSElaser, 0}, {F::SelSkill, 0}, {F::moveTobj, 3}, {F::SeatObj, 22}}, false, 7, 3, false},
    };
    for (const auto& c : cases) {
        const auto plan = moves::plan(c.code);
        // Leaves the test on an empty plan, because the checks below read through it.
        ASSERT_TRUE(plan) << c.code;
        EXPECT_EQ(plan->writes, c.writes) << c.code;
        EXPECT_EQ(plan->angelEvent, c.angel) << c.code;
        EXPECT_EQ(plan->list, c.list) << c.code;
        EXPECT_EQ(plan->on, c.on) << c.code;
        EXPECT_EQ(plan->ownershipCheck, c.ownership) << c.code;
    }
    // Only codes from a side are planned; the idle code and the boundaries are not moves.
    for (const int code : {0, 99999, 199999, 299999, 300000, -115043}) EXPECT_FALSE(moves::plan(code)) << code;
    // The last number of each range is no move: 199999 and 299999 belong to nobody, like 99999
    // just below player 1's first code.
    struct Range {
        int code, sender;
    };
    for (const auto& [code, sender] :
         {Range{99999, 0}, {100000, 1}, {199998, 1}, {199999, 0}, {200000, 2}, {299998, 2}, {299999, 0}})
        EXPECT_EQ(moves::senderOf(code), sender) << code;
}

TEST(MoveCode, EveryEncodedMoveComesBackToItsList) {
    struct Case {
        MoveInput move;
        int list;
    };
    // Command 9 comes back as list 0, since a stroke is replayed as an act with nade2 set. Command
    // 1 uses target 15, outside the range that reads as an event.
    const Case cases[] = {
        {{.command = 0, .selected = 5, .target = 33}, 0},         {{.command = 1, .selected = 5, .target = 15}, 1},
        {{.command = 4, .selected = 5, .target = 33}, 4},         {{.command = 6, .selected = 5, .target = 33}, 6},
        {{.command = 9, .selected = 5, .target = 33}, 0},         {{.command = 2, .target = 33}, 2},
        {{.command = 3, .handCard = 5, .seat = 25}, 3},           {{.command = 7, .tableCard = 5, .seat = 25}, 7},
        {{.command = 10, .selectedSkill = 101, .target = 5}, 10},
    };
    for (const auto& [move, list] : cases) {
        // Both sides send the same move, which must change the sender but not the list.
        for (const bool player2 : {false, true}) {
            MoveInput sent = move;
            sent.player2 = player2;
            const auto code = moves::encode(sent);
            ASSERT_TRUE(code) << move.command;
            EXPECT_EQ(moves::senderOf(*code), player2 ? 2 : 1) << *code;
            EXPECT_EQ(moves::plan(*code)->list, list) << *code;
        }
    }
    // A plain command 1 on a target at 30 to 39 has "4" where the event form has it, and reads as an event.
    EXPECT_TRUE(moves::plan(*moves::encode({.command = 1, .selected = 5, .target = 33}))->angelEvent);
}

// ---- The two steps on a board ----

// One battle board: 40 objects in the sync list (21 to 26 player 1's seats, 31 to 36 player 2's), cards 0 to 9
// player 1's and 10 to 19 player 2's, and a recording list per command.
struct Battle {
    // Builds the objects and variables first, then the decoder and encoder that refer to them.
    // Object i gets sync index i, so the numbers in a code can be read directly as object numbers.
    explicit Battle(Engine& engine) : engine(engine) {
        auto& vars = engine.variables();
        auto& p1 = vars.declareList("card_P1", ValueKind::object);
        auto& p2 = vars.declareList("card_P2", ValueKind::object);
        for (int i = 0; i < 40; ++i) {
            objects.push_back(engine.scene().create("obj" + std::to_string(i)).ref());
            if (i < 10) p1.Insert(objects.back(), ListPosition::Last);
            if (i >= 10 && i < 20) p2.Insert(objects.back(), ListPosition::Last);
        }
        p2.Insert(objects[9], ListPosition::Last);  // in both lists
        for (const char* name : {"SELobj", "TGTobj", "moveGobj", "moveTobj", "SeatObj"})
            vars.declare(name, ObjectRef{});
        // No move tested here writes -1, so a number still at -1 was not touched.
        for (const char* name : {"SelSkill", "WHOselSkill", "whoUSElaser", "code"}) vars.declare(name, number(-1));
        vars.declare("nade2", false);
        vars.declare("turn", number(1));
        vars.declare("IMP2", true);

        Object& host = engine.scene().create("sync");
        decoderList = &host.add<ActionList>();
        decoder = &decoderList->add<ActionSyncGO>();
        decoder->target.mode = TargetPeer::Mode::Other;
        // The same property name that MoveReplay::send publishes under; with another name the
        // decoder would not see the code.
        decoder->syncodepropertyName = "move";
        decoder->SynOBJList = objects;
        decoder->card_P1 = ListVariableRef::global("card_P1");
        decoder->card_P2 = ListVariableRef::global("card_P2");
        decoder->SELobj = VariableRef::global("SELobj");
        decoder->TGTobj = VariableRef::global("TGTobj");
        decoder->moveGobj = VariableRef::global("moveGobj");
        decoder->moveTobj = VariableRef::global("moveTobj");
        decoder->SeatObj = VariableRef::global("SeatObj");
        decoder->SelSkill = VariableRef::global("SelSkill");
        decoder->WHOselSkill = VariableRef::global("WHOselSkill");
        decoder->whoUSElaser = VariableRef::global("whoUSElaser");
        decoder->nade2 = VariableRef::global("nade2");
        // The board belongs to player 2 while the turn is player 1's, so codes from side 1 are in
        // turn until a test changes it.
        decoder->IMP2 = BoolSource::global("IMP2");
        decoder->turnSide = NumberSource::global("turn");
        // One list for each number a plan can give in these tests: 0 to 10 for commands, and 0 to
        // 11 for events, six seats a side.
        for (int i = 0; i < 11; ++i) decoder->Command.push_back(&recorder("Command" + std::to_string(i)));
        for (int i = 0; i < 12; ++i) decoder->AngelEvent.push_back(&recorder("AngelEvent" + std::to_string(i)));

        encoderList = &host.add<ActionList>();
        encoder = &encoderList->add<ActionSynSelTgt>();
        encoder->SynOBJList = objects;
        encoder->SynSelTgtCODE = VariableRef::global("code");
    }

    // A list that notes that it ran.
    ActionList& recorder(const std::string& name) {
        ActionList& list = engine.scene().create(name).add<ActionList>();
        // The step keeps the address of this Battle, so a Battle must stay where it was built.
        list.add<ActionCall>([this, name] { ran.push_back(name); });
        return list;
    }
    // Gives -1 for an object outside the sync list, which no expected index equals.
    int index(ObjectRef object) const { return syncIndex(objects, object).value_or(-1); }
    int objectIn(const char* variable) const { return index(asObject(*engine.variables().read(variable))); }
    float numberIn(const char* variable) const { return asNumber(*engine.variables().read(variable)); }

    Engine& engine;
    std::vector<ObjectRef> objects;
    ActionList *decoderList, *encoderList;
    ActionSyncGO* decoder;
    ActionSynSelTgt* encoder;
    std::vector<std::string> ran;
};

struct MoveReplay : testing::Test {
    // The peers must be seated first, because send reads player 1 through otherPeer().
    void SetUp() override { ASSERT_TRUE(peers.seat()); }
    /// Player 1 publishes a code; player 2's decoder runs once it has arrived.
    bool send(int code) {
        peers.one->client.setLocalProperties({{"move", code}});
        if (!peers.pumpUntil([&] { return peers.two->client.otherPeer()->readInt("move") == code; })) return false;
        // Runs the decoder by hand instead of waiting for a change, so sending the same code twice
        // replays it twice. A code that does not arrive returns false before this, and no stale
        // code is replayed.
        battle.decoderList->Run();
        peers.settle(2);
        return true;
    }
    TwoPeers peers;
    // Declared after peers because it is built from player 2's engine; members are also destroyed
    // in reverse, so the board goes before that engine.
    Battle battle{peers.two->engine};
};

TEST_F(MoveReplay, SetsTheMoveAndRunsItsListOnTheNamedObject) {
    struct Case {
        int code;
        const char* list;
        std::vector<std::pair<const char*, int>> objects, numbers;
    };
    // Event 112143 shows the side at work: its 43 means seat object 23 and AngelEvent2 for player
    // 1. In 125925 both pairs are 25, object 15 stroked on itself, and the result is skill 4
    // through Command0.
    const Case cases[] = {
        {115043, "Command0", {{"SELobj", 5}, {"TGTobj", 33}}, {{"whoUSElaser", 0}}},
        {117103, "Command10", {{"TGTobj", 7}}, {{"WHOselSkill", 1}, {"SelSkill", 103}}},
        {112143, "AngelEvent2", {{"SELobj", 23}, {"TGTobj", 2}}, {{"WHOselSkill", 1}, {"SelSkill", 104}}},
        {113712, "Command7", {{"moveTobj", 3}, {"SeatObj", 22}}, {{"SelSkill", 0}}},
        {113312, "Command3", {{"moveGobj", 3}, {"SeatObj", 22}}, {}},
        // A stroke on player 2's own card is the Hand Pawo skill; on a card in both lists the second list wins.
        {125925, "Command0", {{"SELobj", 15}}, {{"SelSkill", 4}}},
    };
    for (const auto& c : cases) {
        // Cleared for each code, so the comparison also fails if a second list runs.
        battle.ran.clear();
        ASSERT_TRUE(send(c.code)) << c.code;
        EXPECT_EQ(battle.ran, std::vector<std::string>{c.list}) << c.code;
        for (const auto& [name, index] : c.objects) EXPECT_EQ(battle.objectIn(name), index) << c.code << name;
        for (const auto& [name, value] : c.numbers) EXPECT_EQ(battle.numberIn(name), value) << c.code << name;
    }
    // 1 19 0 19 is object 9 acting on itself. It was put into both card lists, and the expected
    // owner is 2.
    ASSERT_TRUE(send(119019));
    EXPECT_EQ(battle.decoder->selCard_whoscard, 2);
}

TEST_F(MoveReplay, TheIdleCodeAndUnusableCodesReplayNothing) {
    battle.engine.variables().write("SelSkill", number(-1));
    // In 115099 the target would be object 89, but the list ends at 39. In 111140 the 4 marks an
    // event, but 40 lies before the first seat pair, 41. 190850 has 90 where the target-only form,
    // as in 200850, has 00.
    for (const int code : {99999, 300000, 0, 115099, 111140, 190850}) {
        ASSERT_TRUE(send(code)) << code;
        EXPECT_TRUE(battle.ran.empty()) << code;
    }
    // An event sets SelSkill to 104, so the -1 shows that 111140 was dropped before it could write
    // its skill.
    EXPECT_EQ(battle.numberIn("SelSkill"), -1);
}

// Checks that the decoder does not simply trust a well-formed code: cards, seats, turn and battle
// rules are compared with the board, and a refusal runs no list and logs its reason.
TEST_F(MoveReplay, RefusesAMoveThePeerMayNotMake) {
    log::Capture captured;
    struct Case {
        int code;
        const char* reason;
    };
    // Pairs 25, 21 and 23 name cards 15, 11 and 13, all player 2's, so player 1 may not use them.
    // In 113322 card 3 is player 1's own, but 22 means seat 32 on the other side.
    const Case cases[] = {
        {115043, nullptr},                     // player 1 on turn acts with its own card
        {125043, "with a card of this side"},  // with a card of player 2
        {121413, "with a card of this side"},
        {113322, "onto a seat of this side"},  // a hand card onto player 2's seat
        {123322, "moves a card of this side"},
        {125925, nullptr},  // stroking player 2's card is the Hand Pawo skill
    };
    for (const auto& [code, reason] : cases) {
        battle.ran.clear();
        ASSERT_TRUE(send(code));
        EXPECT_EQ(battle.ran.empty(), reason != nullptr) << code;
        if (reason) {
            EXPECT_TRUE(captured.contains(reason)) << code;
        }
    }
    // Out of turn, and the rules of the battle have their say.
    battle.engine.variables().write("turn", number(2));
    battle.ran.clear();
    ASSERT_TRUE(send(115043));
    EXPECT_TRUE(battle.ran.empty());
    EXPECT_TRUE(captured.contains("out of turn"));
    battle.engine.variables().write("turn", number(1));
    // Holds at turn 5 while the turn is 1, so it cannot be met. The scene owns the copy made
    // below, and the decoder gets a plain pointer to it.
    VariableCondition never(VariableRef::global("turn"), Comparison::Equal, number(5));
    battle.engine.scene().create("rule").adopt(std::make_unique<VariableCondition>(never));
    auto* rule = battle.engine.scene().find("rule")->get<VariableCondition>();
    battle.decoder->Rules.conditions.push_back(rule);
    // The turn is right again and the code was accepted earlier in this test, so the added rule is
    // the one thing that can refuse it.
    ASSERT_TRUE(send(115043));
    EXPECT_TRUE(battle.ran.empty());
    EXPECT_TRUE(captured.contains("against the rules"));
}

TEST_F(MoveReplay, TheEncoderWritesTheCodeOfTheLocalMove) {
    Battle& b = battle;
    b.encoder->MyCommand = 3;
    // Makes the sender player 2, which puts the leading 2 into the code.
    b.encoder->checkIMP2 = true;
    b.encoder->moveObjG = b.objects[12];
    b.encoder->SeatObj = b.objects[34];
    b.encoderList->Run();
    peers.settle(1);
    EXPECT_EQ(b.numberIn("code"), 222324);

    // Without a holder the laser pointer writes nothing, and an unlisted object neither.
    b.engine.variables().write("code", number(0));
    b.encoder->MyCommand = 0;
    b.encoder->SelSkill = 5.0f;
    b.encoder->SELobj = b.objects[5];
    b.encoder->TGTobj = b.objects[33];
    b.encoderList->Run();
    peers.settle(2);
    EXPECT_EQ(b.numberIn("code"), 0);
    // With the holder set, the unlisted target is what keeps the code from being written.
    b.encoder->whoUSElaser = 1.0f;
    b.encoder->TGTobj = b.engine.scene().create("stranger").ref();
    b.encoderList->Run();
    peers.settle(2);
    EXPECT_EQ(b.numberIn("code"), 0);
}

}  // namespace
}  // namespace felumora
