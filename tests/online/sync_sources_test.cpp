/*
 * Checks how a move code sent by one player turns into scripted action on the other side. The
 * property tests use a real room: player 1 sets a player property, player 2's source hears it and
 * fires a trigger, the trigger's list decodes the code into a selected object, and a replay list
 * records that object's index. The variable tests need no network and write a global variable in a
 * single engine. Property updates arrive while both games are pumped, whereas a variable write
 * takes effect at once, so those tests check right after it.
 */
#include "online/sync_sources.h"

#include <gtest/gtest.h>

#include "online/move_steps.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "two_peers.h"

namespace felumora {
namespace {

// Player 2's receiving side: the property source fires a list that runs the decoder, and the replay list of
// command 0 notes the selected object and then stays busy for a while, as a battle animation does.
struct Receiver {
    // The replay action captures this and the lists are wired by raw pointer, so a Receiver has to
    // stay where it was built and the engine has to outlive it.
    explicit Receiver(Engine& engine) : engine(engine) {
        auto& vars = engine.variables();
        vars.declare("SELobj", ObjectRef{});
        vars.declare("turn", number(1));
        vars.declareList("card_P1", ValueKind::object);
        for (int i = 0; i < 40; ++i) objects.push_back(engine.scene().create("obj" + std::to_string(i)).ref());

        ActionList& replay = engine.scene().create("command0").add<ActionList>();
        replay.add<ActionCall>([this] {
            const ObjectRef selected = asObject(*this->engine.variables().read("SELobj"));
            // The decoder leaves its choice in SELobj before this list runs. An object outside the
            // list is noted as -1, which no test expects.
            replayed.push_back(syncIndex(objects, selected).value_or(-1));
        });
        // At 1/60 s per frame this keeps the list busy for about six frames, so codes sent
        // together arrive while it is still running.
        replay.add<ActionWait>(0.1f);

        Object& host = engine.scene().create("sync");
        ActionList& decoding = host.add<ActionList>();
        auto& decoder = decoding.add<ActionSyncGO>();
        decoder.target.mode = TargetPeer::Mode::Other;
        decoder.syncodepropertyName = "move";
        decoder.SynOBJList = objects;
        // Indexes 0 to 10 share one list, so the selected object is what tells the replays apart.
        decoder.Command.assign(11, &replay);
        decoder.card_P1 = ListVariableRef::global("card_P1");
        decoder.SELobj = VariableRef::global("SELobj");
        decoder.IMP2 = true;
        decoder.turnSide = NumberSource::global("turn");

        auto& trigger = host.add<ScriptTrigger>();
        trigger.items.push_back(&decoding);
        source = &host.add<IgniterOnMyPlayerProperty>();
        source->targetPlayer.mode = TargetPeer::Mode::Other;
        source->mypropertyName = "move";
        source->isOL = true;
        source->IMP2 = true;
    }
    Engine& engine;
    std::vector<ObjectRef> objects;
    IgniterOnMyPlayerProperty* source;
    std::vector<int> replayed;
};

struct PropertySource : testing::Test {
    void SetUp() override { ASSERT_TRUE(peers.seat()); }
    void send(const net::Properties& changes) { peers.one->client.setLocalProperties(changes); }
    bool replays(std::size_t count) {
        // Compares for equality: a count that has already gone past the wanted one runs into the
        // timeout and gives false.
        return peers.pumpUntil([&] { return receiver.replayed.size() == count; });
    }
    TwoPeers peers;
    // Declared after peers because its initialiser needs player 2's engine; SetUp seats the
    // players once both exist.
    Receiver receiver{peers.two->engine};
};

TEST_F(PropertySource, ReplaysQuickMovesOnceEachAndInOrder) {
    // Sent in one go: each arrives while the previous one still plays; the last two are equal.
    for (const int code : {115043, 116043, 117043, 117043}) send({{"move", code}});
    ASSERT_TRUE(replays(4));
    peers.settle();
    // 115043 selects object 5 and each further thousand the next object, so the repeated 117043
    // has to show up as a second 7.
    EXPECT_EQ(receiver.replayed, (std::vector<int>{5, 6, 7, 7}));
}

TEST_F(PropertySource, OtherUpdatesDoNotBringTheLastMoveBack) {
    send({{"move", 115043}});
    ASSERT_TRUE(replays(1));
    // A stamp, an update that carries "Ping" with a move, and player 2's own code range: none replays.
    send({{"emoji", 3}});
    send({{"move", 118043}, {"Ping", 1}});
    send({{"move", 218043}});
    peers.settle();
    // 118043 would have added an 8 here had the update with "Ping" been replayed.
    EXPECT_EQ(receiver.replayed, std::vector<int>{5});

    // With a key filter of its own, only updates that carry that key count.
    receiver.source->property = std::string("turnEnd");
    send({{"move", 119043}});
    peers.settle();
    EXPECT_EQ(receiver.replayed, std::vector<int>{5});
    send({{"move", 119043}, {"turnEnd", 1}});
    ASSERT_TRUE(replays(2));
    // The code is the one just ignored; the added "turnEnd" key is what lets it through, and it
    // selects object 9.
    EXPECT_EQ(receiver.replayed.back(), 9);
}

TEST_F(PropertySource, OfflineBattlesHearNothing) {
    receiver.source->isOL = false;
    send({{"move", 115043}});
    peers.settle();
    EXPECT_TRUE(receiver.replayed.empty());
}

// ---- Variable sources ----

// Notes the object that each run of its list was given.
struct NoteTarget : ScriptAction {
    // Keeps a reference, so the vector has to live for as long as the list may run.
    explicit NoteTarget(std::vector<ObjectRef>& into) : into(into) {}
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        into.push_back(target);
        return true;
    }
    std::vector<ObjectRef>& into;
};

// Puts the source on the same object as a trigger whose list notes its target. The caller fills in
// the returned source before the first frame.
template <class Source>
Source& listening(Engine& engine, std::vector<ObjectRef>& heard) {
    Object& host = engine.scene().create("source");
    ActionList& list = engine.scene().create("list").add<ActionList>();
    list.add<NoteTarget>(heard);
    host.add<ScriptTrigger>().items.push_back(&list);
    return host.add<Source>();
}

TEST(VariableSources, AMoveCodeFiresOnlyFromTheOtherSide) {
    struct Case {
        float code;
        bool online, player2, fires;
    };
    // 215043 fires for player 1 but 299999 does not, so the leading digit alone is not enough.
    // Six-digit codes are exact in a float, which holds whole numbers up to 16,777,216.
    const Case cases[] = {
        {115043, true, true, true},   {215043, true, true, false},  {215043, true, false, true},
        {115043, true, false, false}, {115043, false, true, false}, {99999, true, true, false},
        {199999, true, false, false}, {299999, true, false, false},
    };
    for (const auto& c : cases) {
        Engine engine;
        engine.variables().declare("code", number(0));
        std::vector<ObjectRef> heard;
        auto& source = listening<MyIgniterSync>(engine, heard);
        source.variable = VariableRef::global("code");
        source.isOL = c.online;
        source.IMP2 = c.player2;
        engine.frame(1.0f / 60);
        engine.variables().write("code", c.code);
        EXPECT_EQ(heard.size(), c.fires ? 1u : 0u) << c.code << " " << c.online << c.player2;
        if (c.fires) {
            EXPECT_EQ(heard[0], source.objectRef());
        }
        // The same code written again is a new move.
        engine.variables().write("code", c.code);
        EXPECT_EQ(heard.size(), c.fires ? 2u : 0u) << c.code;
    }
}

TEST(VariableSources, AStringCodeFiresWithTheObjectItNames) {
    struct Case {
        const char* code;
        bool started;
        bool stringFires, changeFires;
    };
    const Case cases[] = {
        {"2card5", true, true, true},   {"1card5", true, false, false}, {"2x", true, false, false},
        {"2card5", false, false, true}, {"2cardX", true, false, false},
    };
    for (const auto& c : cases) {
        Engine engine;
        auto& vars = engine.variables();
        vars.declare("code", std::string());
        vars.declare("named", ObjectRef{});
        const ObjectRef x = engine.scene().create("x").ref();
        const ObjectRef card = engine.scene().create("card5").ref();
        std::vector<ObjectRef> heardString, heardChange;
        auto& string = listening<MyIgniterString>(engine, heardString);
        string.variable = VariableRef::global("code");
        string.isStart = c.started;
        string.isOL = true;
        // The string source also stores the object it found in this variable, which starts out
        // empty and is compared with card below.
        string.goOBJ = VariableRef::global("named");
        string.goOBJlist = {x, card};
        auto& change = listening<MyIgniterSyncVarChange>(engine, heardChange);
        change.variable = VariableRef::global("code");
        change.isOL = true;
        change.goOBJlist = {x, card};
        engine.frame(1.0f / 60);
        vars.write("code", std::string(c.code));
        // Compares with exactly one run given card, so a false column covers both no run and a run
        // with another object.
        EXPECT_EQ(heardString == std::vector<ObjectRef>{card}, c.stringFires) << c.code;
        EXPECT_EQ(asObject(*vars.read("named")) == card, c.stringFires) << c.code;
        EXPECT_EQ(heardChange == std::vector<ObjectRef>{card}, c.changeFires) << c.code;
    }
}

}  // namespace
}  // namespace felumora
