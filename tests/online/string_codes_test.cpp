/*
 * Covers the short codes that two games exchange as strings and numbers, and the steps and
 * conditions that write and read them. The first tests need one engine and set the variables by
 * hand, with malformed codes among the input. The PeerReads tests seat two real peers: one
 * publishes a property or score, frames are pumped until the other has it, and the reading side is
 * then checked. Values of the wrong form must leave the local state as it was.
 */
#include "online/string_codes.h"

#include <gtest/gtest.h>

#include "online/peer_steps.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "two_peers.h"

namespace felumora {
namespace {

// A started list gets one frame to carry out its steps before the caller looks at the result.
void runOnce(Engine& engine, ActionList& list) {
    list.Run();
    engine.frame(1.0f / 60);
}

TEST(StringCode, NamesAnObjectWithTheSideDigit) {
    Engine engine;
    engine.variables().declare("code", std::string("unchanged"));
    Object& host = engine.scene().create("steps");
    ActionList& list = host.add<ActionList>();
    auto& name = list.add<ActionGetOBJnameOL>();
    // On this setting the written code carries the digit 2 in front of the object's name.
    name.WHOAMI = true;
    name.objnameGO = VariableRef::global("code");
    runOnce(engine, list);  // no object: nothing written
    EXPECT_EQ(asText(*engine.variables().read("code")), "unchanged");
    name.gameObjectToCheck = engine.scene().create("P2 card 7").ref();
    runOnce(engine, list);
    EXPECT_EQ(asText(*engine.variables().read("code")), "2P2 card 7");

    auto& same = host.add<ConditionOLnameCODE>();
    same.variable = VariableRef::global("code");
    // The condition sets the leading side digit of the code aside and compares the rest exactly:
    // the full code with its digit fails, and so does a different letter case.
    for (const auto& [compared, passes] : {std::pair{"P2 card 7", true}, {"2P2 card 7", false}, {"p2 card 7", false}}) {
        same.compareTo = std::string(compared);
        EXPECT_EQ(same.Test(ObjectRef{}), passes) << compared;
    }
    // With its digit taken away this code names nothing, and an empty name to compare with must
    // not count as a match.
    engine.variables().write("code", std::string("2"));
    same.compareTo = std::string();
    EXPECT_FALSE(same.Test(ObjectRef{}));
}

TEST(EmojiCode, ShowsTheStampsOfTheOtherSide) {
    struct Case {
        int code;
        bool player2;
        int shown;
    };
    // The sign carries the side: a negative code comes from player 2, so player 2's own game shows
    // nothing for -3 while the other game shows stamp 3. Code 0 means no stamp.
    for (const auto& [code, player2, shown] :
         {Case{3, false, 3}, {3, true, 3}, {-3, false, 3}, {-3, true, 0}, {0, false, 0}})
        EXPECT_EQ(shownStamp(code, player2), shown) << code << player2;

    Engine engine;
    engine.variables().declare("emoji", number(0));
    Object& host = engine.scene().create("chat");
    auto& image = engine.scene().create("stamp").add<ui::Image>();
    auto& animator = engine.scene().create("pop").add<Animator>();
    std::vector<SpriteRef> stamps;
    // Four distinct sprites, so the check below can tell by pointer which one was set.
    for (int i = 0; i < 4; ++i) stamps.push_back(std::make_shared<Sprite>());
    ActionList& list = host.add<ActionList>();
    auto& press = list.add<ActionSetEmoji>();
    press.emojiIMG = &image;
    press.emojiAnimt = &animator;
    press.AnimTrigger = "pop";
    press.emoji_list = stamps;
    press.SyncEmoji = VariableRef::global("emoji");
    struct Press {
        const char* button;
        bool player2;
        int code;
    };
    // The number in the button's name counts from 1, so stamp3 takes stamps[2]. A 0, a letter, or
    // a 9 with four stamps in the list sends nothing and leaves the picture alone.
    for (const auto& [button, player2, code] : {Press{"stamp3", false, 3},
                                                {"stamp3", true, -3},
                                                {"stamp0", false, 0},
                                                {"stampX", false, 0},
                                                {"stamp9", false, 0}}) {
        // Both are cleared for each press, so a press that does nothing can't pass on what the
        // last one left.
        engine.variables().write("emoji", number(0));
        image.sprite = nullptr;
        press.emojiIcon = engine.scene().create(button).ref();
        press.OL_checkIMP2 = player2;
        runOnce(engine, list);
        EXPECT_EQ(asNumber(*engine.variables().read("emoji")), code) << button << player2;
        EXPECT_EQ(image.sprite, code == 0 ? nullptr : stamps[2]) << button;
    }
}

TEST(ShinyCode, TheCardsPositionIsTheLastDigitOfItsName) {
    Engine engine;
    // The 1 is the fifth character, so a card passes when the last character of its name is 5. The
    // name 15 passes too, as its 1 is not looked at; 0 and A give no position.
    engine.variables().declare("pika", std::string("000010000"));
    auto& shiny = engine.scene().create("check").add<ConditionPikaCardsOL>();
    shiny.OLcheckPika_CODE = VariableRef::global("pika");
    for (const auto& [name, passes] :
         {std::pair{"card5", true}, {"card4", false}, {"card0", false}, {"cardA", false}, {"15", true}}) {
        shiny.OLcheckPika_Obj = engine.scene().create(name).ref();
        EXPECT_EQ(shiny.Test(ObjectRef{}), passes) << name;
    }
    // The fifth character is 1 here as well, yet the string is shorter than nine and must be
    // refused.
    engine.variables().write("pika", std::string("00001"));
    shiny.OLcheckPika_Obj = engine.scene().create("card5").ref();
    EXPECT_FALSE(shiny.Test(ObjectRef{}));
}

TEST(PeerText, OnlyNamesAndPicturesOfTheRightFormGetIn) {
    // 1536 characters, the length of a 16 x 16 avatar at six hexadecimal digits a pixel.
    const std::string picture(1536, 'a');
    struct Case {
        PeerText kind;
        std::string text;
        bool accepted;
    };
    // A name must not be empty, hold a space or an angle bracket, or weigh more than 10. A picture
    // may stand alone, be followed by a four-character mark such as 0M01, or have a second picture
    // behind the mark; a mark cut short or a non-hexadecimal digit in either picture spoils the
    // whole text.
    const Case cases[] = {
        {PeerText::Name, "Mika", true},
        {PeerText::Name, "ABCDEFGHIJ", true},  // weight 10
        {PeerText::Name, "ABCDEFGHIJK", false},
        {PeerText::Name, "\xE3\x81\xBF\xE3\x81\x8B", true},  // two kana
        {PeerText::Name, "Mi ka", false},
        {PeerText::Name, "<b>", false},
        {PeerText::Name, "", false},
        {PeerText::Name, "Jo\xC3\xA3o", true},
        {PeerText::Picture, picture, true},
        {PeerText::Picture, picture + "0M01", true},
        {PeerText::Picture, picture + "0M01" + picture, true},
        {PeerText::Picture, picture + "0M0", false},
        {PeerText::Picture, picture + "0M<1", false},
        {PeerText::Picture, "g" + picture.substr(1), false},
        {PeerText::Picture, picture + "0M01" + picture.substr(1) + "z", false},
        {PeerText::Any, "anything", true},
    };
    for (const auto& [kind, text, accepted] : cases)
        EXPECT_EQ(acceptable(kind, text), accepted) << text.substr(0, 20) << " " << text.size();
    // Both ends of the lower range are tried, 1 and 255 with their neighbours 0 and 256, and so is
    // the upper limit 1016.
    for (const auto& [value, accepted] :
         {std::pair{1, true}, {255, true}, {256, false}, {0, false}, {1016, true}, {1017, false}})
        EXPECT_EQ(acceptable(PeerNumber::CardNumber, value), accepted) << value;
}

TEST(MyTurn, RunsTheOnlineListOnlyOnTheSideNamed) {
    struct Case {
        bool online, player2;
        int who;
        const char* ran;
    };
    // Offline the local list runs whatever the side. Online, 1 names the game without the player 2
    // flag and 2 the one with it; on the other side neither list runs, which leaves the text
    // empty.
    const Case cases[] = {
        {false, true, 1, "local"}, {true, false, 1, "online"}, {true, true, 1, ""},
        {true, true, 2, "online"}, {true, false, 2, ""},
    };
    for (const auto& c : cases) {
        // A new engine for each case, so lists and results from the case before can't mix in.
        Engine engine;
        std::string ran;
        const auto noting = [&](const char* name) {
            ActionList& list = engine.scene().create(name).add<ActionList>();
            // The name is captured as a pointer, which is fine for string literals; ran is
            // captured by reference and outlives the runs below.
            list.add<ActionCall>([&ran, name] { ran += name; });
            return &list;
        };
        ActionList& list = engine.scene().create("step").add<ActionList>();
        auto& step = list.add<ActionExecuteActionOLmyturn>();
        step.obj = engine.scene().create("card").ref();
        step.OL_check = c.online;
        step.P2_check = c.player2;
        step.OL_Who = c.who;
        step.OL_exact = noting("online");
        step.local_exact = noting("local");
        runOnce(engine, list);
        EXPECT_EQ(ran, c.ran) << c.online << c.player2 << c.who;
    }
}

// ---- Read from the other peer ----

struct PeerReads : testing::Test {
    void SetUp() override {
        // A failed seat is a fatal failure in SetUp, so the test body doesn't run without a second
        // peer.
        ASSERT_TRUE(peers.seat());
        auto& vars = engine().variables();
        // Starting values that no accepted property in these tests equals, so an untouched
        // variable can be recognised.
        vars.declare("text", std::string("before"));
        vars.declare("value", number(-1));
    }
    // The second peer is the reading side; the conditions and steps under test live in its engine.
    Engine& engine() { return peers.two->engine; }
    // Sets properties on the first peer and waits until the second sees them. It watches the first
    // entry alone, so pass one property at a time and never an empty set.
    bool publish(const net::Properties& changes) {
        const std::string& key = changes.begin()->first;
        peers.one->client.setLocalProperties(changes);
        return peers.pumpUntil([&] {
            // The other peer can be missing, so the pointer is tested before its properties are
            // read.
            const auto* other = peers.two->client.otherPeer();
            return other && other->properties.count(key) && other->properties.at(key) == changes.begin()->second;
        });
    }
    template <class Condition>
    Condition& condition() {
        auto& made = engine().scene().create("condition").add<Condition>();
        made.target.mode = TargetPeer::Mode::Other;
        return made;
    }
    TwoPeers peers;
};

TEST_F(PeerReads, TurnParityAndPropertyParity) {
    auto& even = condition<ConditionEvenNumberOL>();
    auto& odd = condition<ConditionOddNumberOL>();
    EXPECT_TRUE(even.Test(ObjectRef{}));  // a score of 0
    EXPECT_FALSE(odd.Test(ObjectRef{}));
    peers.one->client.setLocalScore(3);
    // The score has to travel to the second peer; testing straight after setting it could still
    // see 0.
    ASSERT_TRUE(peers.pumpUntil([&] { return peers.two->client.otherPeer()->score == 3; }));
    EXPECT_FALSE(even.Test(ObjectRef{}));
    EXPECT_TRUE(odd.Test(ObjectRef{}));
    // Without the peer the even test passes and the odd one fails.
    even.target.mode = odd.target.mode = TargetPeer::Mode::Invoker;
    EXPECT_TRUE(even.Test(ObjectRef{}));
    EXPECT_FALSE(odd.Test(ObjectRef{}));

    auto& evenProperty = condition<ConditionPropertyEvenNumber>();
    auto& oddProperty = condition<ConditionPropertyOddNumber>();
    evenProperty.PropertycheckEven = oddProperty.PropertycheckOdd = "turns";
    EXPECT_TRUE(evenProperty.Test(ObjectRef{}));  // absent reads 0
    ASSERT_TRUE(publish({{"turns", 7}}));
    EXPECT_FALSE(evenProperty.Test(ObjectRef{}));
    EXPECT_TRUE(oddProperty.Test(ObjectRef{}));

    // Outside a room both kinds fail. The even test passed above without its peer, so leaving the
    // room is a separate case.
    peers.two->client.leaveRoom();
    EXPECT_FALSE(even.Test(ObjectRef{}));
    EXPECT_FALSE(oddProperty.Test(ObjectRef{}));
}

TEST_F(PeerReads, TheSlotPropertyNamesOneTableCard) {
    auto& slot = condition<Condition12PlayerProperty>();
    slot.property12Name = "slot";
    std::vector<ObjectRef> cards;
    for (int i = 0; i < 12; ++i) {
        // Places 0 to 5 go to the first row of six and 6 to 11 to the second.
        cards.push_back(engine().scene().create("table" + std::to_string(i)).ref());
        (i < 6 ? slot.cards_1[i] : slot.cards_2[i - 6]) = cards.back();
    }
    const auto holds = [&](int card) {
        slot.checkproperty12card = cards[card];
        return slot.Test(ObjectRef{});
    };
    EXPECT_FALSE(holds(0));  // absent
    ASSERT_TRUE(publish({{"slot", 23}}));
    // 23 means row 2, third card: cards_2[2], which is cards[8]. Card 2 has the same place in the
    // first row and must not match.
    EXPECT_TRUE(holds(8));
    EXPECT_FALSE(holds(2));
    // Row 1 has six cards, so a seventh place names none of the twelve.
    ASSERT_TRUE(publish({{"slot", 17}}));
    for (int card = 0; card < 12; ++card) EXPECT_FALSE(holds(card)) << card;
}

TEST_F(PeerReads, CopiesOnlyWhatIsOfTheExpectedKind) {
    Object& host = engine().scene().create("copies");
    ActionList& list = host.add<ActionList>();
    auto& text = list.add<ActionPlayerProperty2String>();
    text.Property2StringPlayer.mode = TargetPeer::Mode::Other;
    text.Property2StringName = "name";
    text.GOthisString = VariableRef::global("text");
    text.Property2StringKind = PeerText::Name;
    auto& value = list.add<ActionPlayerProperty2Value>();
    value.Property2ValuePlayer.mode = TargetPeer::Mode::Other;
    value.Property2ValueName = "card";
    value.GOthisINT = VariableRef::global("value");
    value.Property2ValueKind = PeerNumber::CardNumber;
    // Runs both steps together, lets the peers settle and returns the two local variables as they
    // stand.
    const auto copied = [&] {
        list.Run();
        peers.settle(3);
        return std::pair{asText(*engine().variables().read("text")), asNumber(*engine().variables().read("value"))};
    };

    // Markup is no valid name and 9999 no valid card number, so both variables must keep their
    // starting values. The properties go out one by one because publish() waits for a single key.
    ASSERT_TRUE(publish({{"name", std::string("<color=red>x")}}));
    ASSERT_TRUE(publish({{"card", 9999}}));
    EXPECT_EQ(copied(), (std::pair<std::string, float>{"before", -1}));
    ASSERT_TRUE(publish({{"name", std::string("Mika")}}));
    ASSERT_TRUE(publish({{"card", 1003}}));
    EXPECT_EQ(copied(), (std::pair<std::string, float>{"Mika", 1003}));
}

}  // namespace
}  // namespace felumora
