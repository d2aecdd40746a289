/*
 * Checks how one confirm moves the talk on after a won battle, from the prize at step 51 to the
 * steps that close it, and does the same for the stray cat's steps 100 and 101. wonAgainst puts
 * the world at one step with one pending reward, a confirm runs, and the expectations read the new
 * step, the text and which scene list ran. The step is held in director.nanievent and the reward
 * in director.getBadges. Cases of a table share one world, so list counts are compared with the
 * count taken just before the confirm.
 */
#include <gtest/gtest.h>

#include "story/chain_scene.h"

namespace felumora::testing {
namespace {

using Rewards = ChainScene;

// A battle won against this slot, with this reward pending, at this step.
void wonAgainst(ChainWorld& world, int slot, int reward, int step) {
    // Comes first because idle clears the step, vsing and Dnpc_obj, which the lines below then
    // set.
    world.idle();
    world.director.vsing = true;
    world.town.bNPC = slot;
    world.town.Dnpc_obj = world.town.battle[slot];
    // Emptied so that a test can tell whether the confirm itself pointed nearP_obj at the beaten
    // opponent.
    world.town.nearP_obj = {};
    world.director.getBadges = reward;
    world.director.kane_p = 1500;
    world.director.nanievent = step;
}

// Step 51 leads to 52 for rewards 0 and 5, while 18 shows the prize line but goes straight to 53.
// Rewards 14, 16 and 17 show a Badge line at once. For 17 the line depends on the opponent: slots
// 24 and 13 give Badge[18], slot 31 gives Badge[20] and slot 8 gives Badge[17].
TEST_F(Rewards, ThePrizeLineComesFirstExceptForTheRewardsThatAnnounceThemselves) {
    struct Case {
        int reward;
        int slot;
        int code;
        std::string line;  // the prize line holds vsNPC[4]
        // The list that must run once more; -1 means that no list is checked.
        int list;
    };
    for (const Case& c :
         {Case{0, 3, 52, "vsNPC[4]", -1}, Case{5, 3, 52, "vsNPC[4]", -1}, Case{18, 3, 53, "vsNPC[4]", -1},
          Case{14, 3, 53, "Badge[14]", 6}, Case{16, 3, 53, "Badge[16]", -1}, Case{17, 24, 53, "Badge[18]", 13},
          Case{17, 13, 53, "Badge[18]", 13}, Case{17, 31, 53, "Badge[20]", 13}, Case{17, 33, 53, "Badge[21]", 13},
          Case{17, 35, 53, "Badge[22]", 13}, Case{17, 8, 53, "Badge[17]", 13}}) {
        SCOPED_TRACE(std::to_string(c.reward) + " from " + std::to_string(c.slot));
        wonAgainst(*this, c.slot, c.reward, 51);
        // The test for -1 keeps it away from runsOf, which uses its argument as an index.
        const int ran = c.list < 0 ? 0 : runsOf(c.list);
        confirm();
        EXPECT_EQ(director.nanievent, c.code);
        EXPECT_NE(texts.serifuGO.find(c.line), std::string::npos) << texts.serifuGO;
        if (c.list >= 0) {
            EXPECT_EQ(runsOf(c.list), ran + 1);
            EXPECT_EQ(town.nearP_obj, town.battle[c.slot]);
        }
    }
}

// With reward 0, step 52 closes the talk, and the opponent picks the closing list. Slot 39 gives
// list 17 only while training_battle is set, otherwise the ordinary list 3. Slot 20 gives list 20
// only while ymcaevent is 1 and moves it to 2, so a second win there is an ordinary one.
TEST_F(Rewards, AWinWithoutRewardEndsTheTalkByWhoWasBeaten) {
    struct Case {
        const char* what;
        int slot;
        bool training;
        float ymca;
        int list;
        float ymcaAfter;
    };
    for (const Case& c :
         {Case{"ordinary", 3, false, 0, 3, 0}, Case{"training", 39, true, 0, 17, 0},
          Case{"professor after training", 39, false, 0, 3, 0}, Case{"maid's event", 20, false, 1, 20, 2},
          Case{"maid's event done", 20, false, 2, 3, 2}, Case{"champion", 22, false, 0, 21, 0}}) {
        SCOPED_TRACE(c.what);
        wonAgainst(*this, c.slot, 0, 52);
        // wonAgainst does not touch training_battle, ymcaevent or the countdown flag, so each case
        // sets them; otherwise they would carry over from the case before.
        director.training_battle = c.training;
        setNumber(town.ymcaevent, c.ymca);
        town.X_NPCbattleCountdown = true;
        const int ran = runsOf(c.list);
        confirm();
        EXPECT_EQ(runsOf(c.list), ran + 1);
        EXPECT_EQ(director.nanievent, 0);
        EXPECT_FALSE(director.vsing);
        EXPECT_FALSE(town.X_NPCbattleCountdown);
        EXPECT_FALSE(director.training_battle);
        EXPECT_FLOAT_EQ(numberOf(town.ymcaevent), c.ymcaAfter);
        const bool champion = c.slot == 22;
        // The champion's ending leaves nearP_obj empty and changes the monitor picture instead.
        EXPECT_EQ(town.nearP_obj, champion ? ObjectRef{} : town.battle[c.slot]);
        if (champion) {
            EXPECT_EQ(monitor.sprite, director.monitorIMG_v);
        }
    }
    // A badge after the prize: its line and the progress hook.
    wonAgainst(*this, 3, 6, 52);
    const int saved = runsOf(13);
    confirm();
    // Reward 6 keeps the talk going at 53, where reward 0 closed it at 0 from the same step.
    EXPECT_EQ(director.nanievent, 53);
    EXPECT_EQ(texts.serifuGO, "Badge[6]");
    EXPECT_EQ(runsOf(13), saved + 1);
}

// Step 53 goes to 54 for rewards 6, 14, 15 and 17, and to 102 for 16 and 18. The player's look
// matters for reward 16: look 0 runs list 9 and look 1 runs list 11.
TEST_F(Rewards, TheRewardLineHandsOverToTheListOfItsKind) {
    struct Case {
        int reward;
        float look;
        int code;
        int list;
    };
    for (const Case& c : {Case{14, 0, 54, 4}, Case{18, 0, 102, 14}, Case{17, 0, 54, 4}, Case{16, 0, 102, 9},
                          Case{16, 1, 102, 11}, Case{15, 0, 54, 4}, Case{6, 0, 54, 4}}) {
        SCOPED_TRACE(c.reward);
        wonAgainst(*this, 3, c.reward, 53);
        setNumber(player.WHO, c.look);
        const int ran = runsOf(c.list);
        confirm();
        EXPECT_EQ(director.nanievent, c.code);
        EXPECT_EQ(runsOf(c.list), ran + 1);
        // Of these rewards only 14 already ends the battle state here; the others keep vsing for
        // the next step.
        EXPECT_EQ(director.vsing, c.reward != 14);
    }
}

// Rewards 5 to 8 each look at one ownership variable. The card number is 128 + 16 * (reward - 5),
// so reward 7 with hasEsp at 0 stores 160 in win_get_pawo.
TEST_F(Rewards, ABadgeBringsTheFirstFriendOfItsTypeOrTheTalkCloses) {
    struct Case {
        int reward;
        VariableRef* owned;
        float card;  // 0: none is given
    };
    for (const Case& c : {Case{5, &town.hasF, 128}, Case{6, &town.hasD, 144}, Case{7, &town.hasEsp, 160},
                          Case{8, &town.hasSTR, 176}, Case{5, &town.hasF, 0}, Case{8, &town.hasSTR, 0}}) {
        SCOPED_TRACE(std::to_string(c.reward) + (c.card ? " new" : " owned"));
        wonAgainst(*this, 3, c.reward, 54);
        // The other three variables stay at 2, so only the one under test holds 0 or 1 and a
        // mix-up between types shows.
        for (auto* ref : {&town.hasF, &town.hasD, &town.hasEsp, &town.hasSTR}) setNumber(*ref, 2);
        setNumber(*c.owned, c.card ? 0 : 1);
        setNumber(director.win_get_pawo, 0);
        confirm();
        EXPECT_FLOAT_EQ(numberOf(director.win_get_pawo), c.card);
        EXPECT_FALSE(player.msgSelObj->activeSelf());
        if (c.card) {
            // The friend's routine takes over and leads on to the new-friend step.
            EXPECT_EQ(director.nanievent, 103);
            EXPECT_TRUE(director.vsing);
        } else {
            EXPECT_FALSE(player.msgOBJ->activeSelf());
            EXPECT_FALSE(director.vsing);
            EXPECT_EQ(director.getBadges, 0);
            // The step is checked only after this wait, whereas vsing and getBadges are already
            // reset by the confirm itself.
            frames(9);  // 0.15 s after the confirm the player is free again
            EXPECT_TRUE(player.canmove);
            EXPECT_EQ(director.nanievent, 0);
        }
    }
}

TEST_F(Rewards, SkillsAskTheirQuestionAndOtherRewardsClose) {
    for (int reward : {1, 4, 9, 12, 13, 15, 17}) {
        SCOPED_TRACE(reward);
        wonAgainst(*this, 3, reward, 54);
        confirm();
        // 9 and 12 are the two ends of the skill range; 4 and 13 lie outside it.
        const bool skill = reward >= 9 && reward <= 12;
        EXPECT_EQ(director.vsing, skill);
        if (skill) {
            EXPECT_EQ(director.nanievent, -1);
            EXPECT_EQ(texts.serifuGO, "other[14]");
            // lineTyped opens the choice box only if msgsel was set, so the next check proves that
            // the confirm asked for a choice.
            lineTyped();
            EXPECT_TRUE(choiceShown());
        } else {
            frames(9);
            EXPECT_EQ(director.nanievent, 0);
            EXPECT_EQ(director.getBadges, 0);
        }
    }
}

TEST_F(Rewards, TheNewFriendIsOfferedForTheDeckAndTheTalkEnds) {
    wonAgainst(*this, 3, 6, 103);
    confirm();
    EXPECT_EQ(director.nanievent, 104);
    // An absolute count works here because the fixture is new and nothing ran list 10 before.
    EXPECT_EQ(runsOf(10), 1);
    confirm();
    EXPECT_EQ(director.nanievent, -104);
    EXPECT_TRUE(director.checkGetPAWOgoDeck);
    EXPECT_EQ(texts.serifuGO, "other[15]");
    lineTyped();
    EXPECT_TRUE(choiceShown());

    // Step 103 belongs to the badges alone.
    wonAgainst(*this, 3, 16, 103);
    confirm();
    EXPECT_EQ(director.nanievent, 103);

    // The end of a friend's line: the bubble comes back for the rewards that hid it.
    for (int reward : {7, 16, 18, 3}) {
        SCOPED_TRACE(reward);
        wonAgainst(*this, 3, reward, 102);
        town.X_NPCbattleCountdown = true;
        const int ran = runsOf(5);
        confirm();
        // Reward 3 stays pending after the talk closes, while 7, 16 and 18 are cleared; list 5
        // runs for all four.
        EXPECT_EQ(director.getBadges, reward == 3 ? 3 : 0);
        EXPECT_EQ(director.nanievent, 0);
        EXPECT_FALSE(director.vsing);
        EXPECT_FALSE(town.X_NPCbattleCountdown);
        EXPECT_EQ(runsOf(5), ran + 1);
    }
}

// Step 100 shows the text and step 101 starts the battle, but only with at least 9 in P1_cards.
// With 8 the confirm changes nothing, so the same step can be confirmed again later.
TEST_F(Rewards, TheStrayCatBattleWaitsForAFullDeck) {
    idle();
    // Kept in a local because touch_nora is emptied at the end and the cat must still be checked.
    ObjectRef cat = engine.scene().create("stray").ref();
    town.touch_nora = cat;
    town.getNoraisNOhasType = true;
    director.nanievent = 100;
    confirm();
    EXPECT_EQ(director.nanievent, 101);
    EXPECT_NE(player.message_TextOBJ->text.find("Mika"), std::string::npos);

    setNumber(director.P1_cards, 8);
    confirm();
    EXPECT_EQ(director.nanievent, 101);
    EXPECT_EQ(runsOf(2), 0);
    EXPECT_TRUE(cat->activeSelf());

    setNumber(director.P1_cards, 9);
    confirm();
    EXPECT_EQ(director.nanievent, 0);
    EXPECT_EQ(runsOf(2), 1);
    EXPECT_FALSE(town.getNoraisNOhasType);
    EXPECT_EQ(town.touch_nora, ObjectRef{});
    EXPECT_FALSE(cat->activeSelf());  // back in the pool
}

TEST_F(Rewards, NoStepMovesBeforeItsLineIsComplete) {
    for (int step : {51, 52, 53, 54, 100, 101, 102, 103, 104}) {
        SCOPED_TRACE(step);
        wonAgainst(*this, 3, 6, step);
        // The window is open but idle has hidden msgok, which is the state while a line is still
        // being typed. button_O is called directly, so the director itself must refuse the press.
        player.msgOBJ->setActive(true);
        director.button_O();
        EXPECT_EQ(director.nanievent, step);
    }
}

}  // namespace
}  // namespace felumora::testing
