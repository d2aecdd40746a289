/*
 * Checks the finished lines that the text store builds for battles, cats, dreams and the shrine.
 * Each test makes a fresh MessageWindow, writes text pieces into the store by index, picks a
 * language by number, calls the builders and compares what they leave in serifuGO, a label or a
 * flag. Since the pieces are typed in here and not loaded from tables, the expected strings pin
 * down what the builders add: order, digit form, yen sign and breaks. Several tests first plant a
 * marker text, so that a builder that should write nothing can be told from one that writes an
 * empty line.
 */
#include <gtest/gtest.h>

#include "common/text.h"
#include "message_window.h"
#include "messages/line_text.h"
#include "platform/text/rich_text.h"

namespace felumora {
namespace {

using testing::MessageWindow;

// The whole list is assigned at once, so position decides meaning: the three blank entries put "
// defeated|" at index 3, " got" at 4 and the running-away line at 8. Adding or dropping an entry
// shifts all that follow.
void battlePieces(Mymessage& store) {
    store.vsNPC = {"",
                   "",
                   "",
                   " defeated|",
                   " got",
                   "|for winning\uFF01",
                   "Losed the battle.|",
                   " lost",
                   "running away from the battle,|"};
    store.NPC[2] = "Kunoichi Iriko";
}

TEST(ResultLines, JoinTheirPiecesInEachLanguagesOrder) {
    struct Case {
        int language;
        // A member pointer lets one table drive all three builders, which share the same
        // signature: the amount as a float.
        void (Mymessage::*build)(float);
        std::string line;
    };
    // The same 1500 comes out in different shapes. Languages 1 and 4 use ASCII digits, 0 and 2
    // full-width ones, and language 0 has no yen sign. Word order moves too: language 4 gives
    // name, " lost", amount, while language 0 gives name, amount, " lost". Running away puts its
    // own piece in front of the complete losing line.
    const Case cases[] = {
        {1, &Mymessage::VS_NPC_getmoney, "Gen got \u00A51500|for winning\uFF01"},
        {0, &Mymessage::VS_NPC_getmoney, "Gen got|\uFF11\uFF15\uFF10\uFF10|for winning\uFF01"},
        {2, &Mymessage::VS_NPC_getmoney, "Gen got \u00A5\uFF11\uFF15\uFF10\uFF10|for winning\uFF01"},
        {4, &Mymessage::VS_NPC_lose, "Losed the battle.|Gen lost \u00A51500"},
        {0, &Mymessage::VS_NPC_lose, "Losed the battle.|Gen\u263A\u306F\uFF11\uFF15\uFF10\uFF10 lost"},
        {1, &Mymessage::VS_NPC_Prun, "running away from the battle,|Losed the battle.|Gen lost \u00A51500"},
    };
    for (const auto& c : cases) {
        MessageWindow window;
        battlePieces(*window.store);
        window.language(c.language);
        (window.store->*c.build)(1500);
        EXPECT_EQ(window.store->serifuGO, c.line) << c.language;
        // xkane holds the digits alone, without the yen sign, so the digit form is checked apart
        // from the sentence around it.
        EXPECT_EQ(window.store->xkane, c.language == 1 || c.language == 4 ? "1500" : "\uFF11\uFF15\uFF10\uFF10");
    }
}

TEST(ResultLines, TheWinLineNamesThePlayerOnlyWhereTheLanguageDoes) {
    // Language 1 opens with the player, 2 leaves the player out, and 0 puts the opponent before
    // the verb. No line is built for 7, so the text planted before the call must survive.
    const std::pair<int, std::string> cases[] = {
        {1, "Gen defeated|Kunoichi Iriko!"},
        {2, " defeated|Kunoichi Iriko\uFF01"},
        {0, "Kunoichi Iriko defeated|"},
        {7, "left alone"},
    };
    for (const auto& [language, line] : cases) {
        MessageWindow window;
        battlePieces(*window.store);
        // The opponent number has to be set before NPC_NAME runs, because that call picks the
        // name, here NPC[2], which the win line then uses.
        window.town->bNPC = 2;
        window.store->NPC_NAME();
        window.language(language);
        window.store->serifuGO = "left alone";
        window.store->VS_NPC_win();
        EXPECT_EQ(window.store->serifuGO, line) << language;
    }
}

TEST(ResultLines, APlayersNameNeverBecomesAColourTag) {
    MessageWindow window;
    battlePieces(*window.store);
    window.language(1);
    const std::string typed = "<color=#FF0000>Red</color>";
    window.engine.variables().write("name", Value(typed));
    window.store->VS_NPC_getmoney(5);
    std::string shown;
    // Parsing the line back and collecting the characters tests what a player would see, whatever
    // escape the builder used. A tag that took effect would vanish from the shown text and change
    // a colour, which the second loop looks for.
    for (const auto& c : text::parseRichText(window.store->serifuGO, Color::white())) text::appendUtf8(shown, c.code);
    EXPECT_EQ(shown, typed + " got \u00A55|for winning\uFF01");
    for (const auto& c : text::parseRichText(window.store->serifuGO, Color::white()))
        EXPECT_EQ(c.color, Color::white());
}

TEST(OpponentLines, FollowTheStoryAndKeepTheOldLineOutsideTheList) {
    MessageWindow window;
    auto& store = *window.store;
    window.engine.variables().declare("rematch 38", Value(false));
    window.player->VSagain_switch[1] = VariableRef::global("rematch 38");
    store.NPC_vs[38] = "first challenge";
    store.VSagain[6] = "It's you again.";
    store.NPC[7] = "Old name";
    store.other[17] = "Optimists Sawara";
    store.NPC_w[7] = "I won";

    window.town->bNPC = 38;
    store.NPC_vs_serifu();
    EXPECT_EQ(store.serifuGO, "first challenge");
    // Nothing is changed between the two calls, yet the second gives the rematch line: the first
    // call itself leaves the mark that this opponent has been met. Opponent 38 goes with switch 1
    // and VSagain[6], so the three indices differ.
    store.NPC_vs_serifu();
    EXPECT_EQ(store.serifuGO, "It's you again.");

    window.town->bNPC = 7;
    // With this flag set, opponent 7 is named from other[17] and not from NPC[7], while the spoken
    // line still comes from NPC_w[7].
    window.story->NPCloseChange[0] = true;
    store.NPC_win_serifu();
    EXPECT_EQ(store.NPCname, "Optimists Sawara");
    EXPECT_EQ(store.serifuGO, "I won");

    window.town->bNPC = 41;  // past every opponent list
    store.NPC_win_serifu();
    EXPECT_EQ(store.serifuGO, "I won");
    EXPECT_EQ(store.NPCname, "Optimists Sawara");
    store.NPC_serifu(23);
    EXPECT_EQ(store.serifuGO, "I won");
    // Here 9 replaces the line with question marks, whereas the calls above keep the old line for
    // a number outside their lists.
    window.store->VS_NPC_getNewpawo(9);
    EXPECT_EQ(store.serifuGO, "???");
}

TEST(StrayCatLines, NameTheCoatAndLeaveTheNameOutInPortuguese) {
    MessageWindow window;
    auto& store = *window.store;
    // The coat name goes between entries 1 and 2 for the meeting and between 3 and 4 for the
    // reading. The line break before it is not in the pieces, and in language 4 both the break and
    // the name are absent.
    store.vsNORA = {"", "Ah! Meeting with a", ".", "Used empty card to read the ", "'s memories."};
    store.neko[14] = "tuxedo tabby cat";
    window.language(1);
    window.town->bNPC = 132;  // the keeper's cat wears coat 14
    store.VS_cat_GO();
    EXPECT_EQ(store.NPCname, "tuxedo tabby cat");
    EXPECT_EQ(window.text->text, "Ah! Meeting with a\ntuxedo tabby cat.");
    EXPECT_EQ(window.story->nanievent, 100);
    store.VS_cat_GO2();
    EXPECT_EQ(window.text->text, "Used empty card to read the \ntuxedo tabby cat's memories.");
    window.language(4);
    store.VS_cat_GO2();
    EXPECT_EQ(window.text->text, "Used empty card to read the 's memories.");

    window.town->bNPC = 100;  // nobody: nothing changes
    store.NPCname = "kept";
    store.VS_cat_GO();
    EXPECT_EQ(store.NPCname, "kept");
}

TEST(GetLines, OnlyTheFriendLinesClearTheChoice) {
    // The flag is the value msgsel must have afterwards. It starts true, so a builder that clears
    // it differs from one that leaves it alone; msgnora must be true after all four.
    const std::pair<void (Mymessage::*)(), bool> cases[] = {
        {&Mymessage::Got_NORA, false},
        {&Mymessage::Got_newPAWO_Type, false},
        {&Mymessage::Got_TypeSticker, true},
        {&Mymessage::Got_KIRAKIRA, true},
    };
    for (const auto& [build, keeps] : cases) {
        MessageWindow window;
        window.store->msgsel = true;
        (window.store->*build)();
        EXPECT_EQ(window.store->msgsel, keeps);
        EXPECT_TRUE(window.store->msgnora);
    }
}

TEST(DreamLines, CountInFullWidthDigitsAndTelephones) {
    MessageWindow window;
    auto& store = *window.store;
    auto& label = window.engine.scene().create("dream").add<ui::Text>();
    window.player->Dlv_Text = &label;
    window.engine.variables().declare("dream", Value(12.0f));
    window.town->Dreamlv = VariableRef::global("dream");
    store.other[0] = "Highest dream record:";
    window.language(1);
    store.DlvON();
    EXPECT_EQ(label.text, "Highest dream record:\uFF11\uFF12");

    auto& met = window.engine.variables().declareList("met", ValueKind::number);
    window.story->metNeko = ListVariableRef::global("met");
    for (int cat = 0; cat < 5; ++cat) met.Insert(number(cat), ListPosition::Last);
    store.goDreamCheck();
    EXPECT_EQ(label.text, "\u260E\u260E\u260E\u260E\u260E\u260F\u260F\u260F\u260F\u260F\u260F\u260F");
    // Counting starts at 0 again, so the list reaches 13 by repeating 0 to 4. That is one more
    // than the meter's twelve places, which earlier showed 5 filled and 7 empty.
    for (int cat = 0; cat < 8; ++cat) met.Insert(number(cat), ListPosition::Last);
    store.goDreamCheck();  // 13 cats: the meter stays as it was
    EXPECT_EQ(text::length(label.text), 12);
}

TEST(ShrineLine, PutsTheCountsWhereEachLanguageSaysThem) {
    const std::pair<int, std::string> cases[] = {
        {1, "Gen In Adventure|used MATATABI: 3|used ITEM: 12"},
        {3, "Gen In Adventure|used MATATABI: \uFF13|used ITEM: \uFF11\uFF12"},
    };
    for (const auto& [language, line] : cases) {
        MessageWindow window;
        auto& variables = window.engine.variables();
        variables.declare("items", Value(12.0f));
        // The two counts differ in value and in number of digits, so swapping them in the line
        // would show: 3 follows other[25] and 12 follows other[27].
        variables.declare("catnip", Value(3.0f));
        window.story->vsNPCused_Items = VariableRef::global("items");
        window.story->vsNPCused_matatabi = VariableRef::global("catnip");
        window.store->other[25] = " In Adventure|used MATATABI: ";
        window.store->other[27] = "|used ITEM: ";
        window.language(language);
        window.store->hokora();
        EXPECT_EQ(window.store->serifuGO, line);
    }
}

}  // namespace
}  // namespace felumora
