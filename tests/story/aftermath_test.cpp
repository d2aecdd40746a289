// The end of an NPC battle: prize money and its cap, the money lost, the reward decided by a win, the
// opponent's rest, what beating the elite four and the champion changes, and the counting money display.

#include "story/story_scene.h"

namespace felumora::testing {
namespace {

// Puts town, player and director into the state right after a battle, without fighting one. A test
// changes the variables its case is about and then calls battleEnds.
struct Aftermath : StoryScene {
    Aftermath() {
        bind(director.P1_live, "survivors", 0.0f);
        bind(player.WHO, "look", 0.0f);
        bind(director.CheckCanGetpawo, "friend card", 0.0f);
        bind(director.hasRat_pawo, "rat", 16.0f);
        bind(director.hasDog_pawo, "dog", 16.0f);
        for (auto* ref : {&director.canBUY, &director.hasSkill_3, &director.hasSkill_5, &director.hasSkill_8})
            bind(*ref, "flag" + std::to_string(variables++), false);
        for (int i = 0; i < 15; ++i) bind(director.hasTS[i], "sticker" + std::to_string(i), 0.0f);
        town.NPCprize.assign(41, 100);
        // The four take slots 10, 11, 20 and 21. Which member has which slot differs from
        // ChainWorld, so slot numbers do not carry over between the two fixtures.
        town.shitennou = {town.battle[10], town.battle[11], town.battle[20], town.battle[21]};
        town.NPC_4t_E = town.battle[21];
        town.NPC_4t_F = town.battle[11];
        town.NPC_4t_M = town.battle[10];
        town.NPC_4t_S = town.battle[20];
        town.NPC_champion_B = town.battle[22];
        town.NPC_champion_G = town.battle[23];
        town.NPC_champion_B->setActive(false);
        town.NPC_champion_G->setActive(false);
        for (int i = 0; i < 4; ++i) town.DoorX_4tn.push_back(engine.scene().create("door").ref());
        player.Pobj = engine.scene().create("player body").ref();
    }
    /// The board reports the end of a battle against this roster slot.
    void battleEnds(int slot, int result) {
        // Slot, opponent object and result must describe the same battle before the check runs.
        // Result 1 is a win, 2 a defeat and 6 a flight; 3 and 5 take paths of their own.
        town.bNPC = slot;
        town.Dnpc_obj = town.battle[slot];
        setNumber(director.battle_result, static_cast<float>(result));
        director.vsNPC_over_check();
    }
    float money() { return numberOf(director.kane_Float); }
};

TEST_F(Aftermath, APrizeCountsSurvivorsRosterPrizeBonusesAndPlaythroughsAndIsCapped) {
    struct Case {
        int slot;
        float survivors, prize, playthrough, money;
        bool randomDeck;
        float paid, moneyAfter;
    };
    setNumber(town.hasSTR, 1);  // one kind owned: a random-deck opponent adds 50
    // A survivor adds 20 and playthrough 3 adds 600, so 100 + 3 * 20 + 600 = 760. Two survivors
    // and the random-deck bonus make 100 + 40 + 50 = 190. In the capped case 9998999 + 1500 would
    // be 10000499, so the money stops at 9999999 while the reported prize stays 1500. Slot 39, the
    // training opponent, pays nothing.
    for (const Case& c : {Case{2, 3, 100, 3, 0, false, 760, 760}, Case{2, 0, 1500, 1, 9998999, false, 1500, 9999999},
                          Case{2, 2, 100, 1, 10, true, 190, 200}, Case{39, 4, 100, 1, 50, false, 0, 50}}) {
        SCOPED_TRACE(c.slot);
        town.NPCprize[c.slot] = static_cast<int>(c.prize);
        town.randomCard_dNPC = c.randomDeck ? std::vector<int>{c.slot} : std::vector<int>{};
        setNumber(director.P1_live, c.survivors);
        setNumber(director.syuume, c.playthrough);
        setNumber(director.kane_Float, c.money);
        battleEnds(c.slot, 1);
        EXPECT_EQ(director.kane_p, c.paid);
        // These sums are whole numbers below 2 to the power of 24, so a float holds them exactly
        // and EXPECT_EQ is enough.
        EXPECT_EQ(money(), c.moneyAfter);
        EXPECT_EQ(director.nanievent, 5);
        EXPECT_TRUE(town.X_NPCbattleCountdown);
    }
}

TEST_F(Aftermath, ADefeatOrAFlightCostsAFifthOrWhatIsLeftExceptWhereItMayNot) {
    struct Case {
        int slot;
        int result;
        float money;
        bool ticket;
        float lost;
    };
    // With 100 or more the loss is a fifth, rounded: 1234 / 5 = 246.8 gives 247. Below that it is
    // all that is left, so 99 loses 99 and 0 loses 0. The ticket spares a defeat at slot 11, and
    // slot 39 costs nothing.
    for (const Case& c :
         {Case{2, 2, 100, false, 20}, Case{2, 6, 99, false, 99}, Case{2, 2, 0, false, 0}, Case{2, 2, 1234, false, 247},
          Case{11, 2, 500, true, 0}, Case{11, 6, 500, false, 100}, Case{39, 2, 500, false, 0}}) {
        SCOPED_TRACE(c.slot * 10000 + c.money);
        setFlag(director.challengeticket, c.ticket);
        setNumber(director.kane_Float, c.money);
        battleEnds(c.slot, c.result);
        EXPECT_EQ(director.kane_x, c.lost);
        EXPECT_EQ(money(), c.money - c.lost);
        EXPECT_EQ(director.nanievent, 4);
    }
}

TEST_F(Aftermath, OnlyAChallengerWhoWinsStartsARestAndOneAlreadyRestingIsNotAddedTwice) {
    // Result 2 means the opponent won. Slot 2 is no challenger and adds no rest, slot 5 is added,
    // and slot 6 was resting before, so the list keeps the order 6, 5.
    town.challenge = {town.battle[5], town.battle[6]};
    town.AddxBNPC(town.battle[6], 1);
    battleEnds(2, 2);
    battleEnds(5, 2);
    battleEnds(6, 2);
    EXPECT_EQ(town.battle_X, (std::vector<ObjectRef>{town.battle[6], town.battle[5]}));
}

TEST_F(Aftermath, OtherResultsTakeTheirOwnWayAndUnknownCodesChangeNothing) {
    town.NPC_popcat = engine.scene().create("pop cat").ref();
    battleEnds(29, 5);
    EXPECT_EQ(director.nanievent, 3);
    director.nanievent = 0;
    battleEnds(30, 3);
    EXPECT_TRUE(town.NPC_popcat->activeSelf());
    town.bNPC = 130;
    director.vsNPC_over_check();
    EXPECT_FALSE(town.NPC_popcat->activeSelf());
    setNumber(director.kane_Float, 500);
    battleEnds(2, 9);
    EXPECT_EQ(director.nanievent, 0);
    EXPECT_EQ(money(), 500);
}

TEST_F(Aftermath, AWinGivesTheFirstRewardThatApplies) {
    struct Case {
        int slot;
        std::string badges;
        float studio;
        float friendCard;
        int reward;
        std::string badgesAfter;
    };
    // The order of the cases matters, because some state carries over: the second win against slot
    // 30 gives 0 since the first already gave reward 15. Badge n is the nth digit of the code, so
    // reward 8 turns 11111110 into 11111111. Slot 9 gives its badge first and reward 18 later,
    // when the friend card is there.
    for (const Case& c : {Case{9, "00000000", 0, 0, 1, "10000000"}, Case{9, "10000000", 0, 0, 0, "10000000"},
                          Case{9, "10000000", 0, 1, 18, "10000000"}, Case{3, "11111110", 0, 0, 8, "11111111"},
                          Case{30, "00000000", 0, 0, 15, "00000000"}, Case{30, "00000000", 0, 0, 0, "00000000"},
                          Case{19, "00000000", 0, 0, 10, "00000000"}, Case{34, "00000000", 0, 0, 14, "00000000"},
                          Case{34, "00000000", 1, 0, 0, "00000000"}, Case{12, "00000000", 0, 1, 16, "00000000"}}) {
        SCOPED_TRACE(c.slot);
        director.BadgesCODE.Write(engine, c.badges);
        setNumber(director.hasDIY, c.studio);
        setNumber(director.CheckCanGetpawo, c.friendCard);
        setNumber(director.hasRat_pawo, c.slot == 12 ? 3 : 16);
        battleEnds(c.slot, 1);
        EXPECT_EQ(director.getBadges, c.reward);
        EXPECT_EQ(asText(*director.BadgesCODE.Read(engine)), c.badgesAfter);
    }
    EXPECT_TRUE(flagOf(director.canBUY));
    EXPECT_TRUE(flagOf(director.hasSkill_3));
}

TEST_F(Aftermath, TheEighthBadgeOpensTheEliteFourOnlyWhenItWasClosed) {
    // From stage 0 the eighth badge moves the elite four to stage 1; a chain already at 3 must not
    // be set back by it.
    for (float stage : {0.0f, 3.0f}) {
        director.BadgesCODE.Write(engine, std::string("11111110"));
        setNumber(director.OBJ4tn_ON, stage);
        battleEnds(3, 1);
        EXPECT_EQ(numberOf(director.OBJ4tn_ON), stage == 0 ? 1 : stage);
    }
}

TEST_F(Aftermath, StickersFillUpToNineAndOpponent24MovesOnOnceTheFirstIsFull) {
    setNumber(director.hasDIY, 1);
    setFlag(director.hasSkill_5, true);
    // With all eight at 9, slot 17 has nothing to give. Lowering the fifth to 7 makes it the one
    // that is picked, and a single win fills it to 9.
    for (int i = 0; i < 8; ++i) setNumber(director.hasTS[i], 9);
    battleEnds(17, 1);
    EXPECT_EQ(director.getBadges, 0);  // every sticker of the cat trainer is full
    setNumber(director.hasTS[4], 7);
    battleEnds(17, 1);
    EXPECT_EQ(director.getBadges, 17);
    EXPECT_EQ(director.gotTs, 4);
    EXPECT_EQ(numberOf(director.hasTS[4]), 9);

    setNumber(director.hasTS[9], 8);
    // Slot 24 fills sticker 9 from 8 to the limit of 9, so its next win goes on to sticker 13.
    battleEnds(24, 1);
    EXPECT_EQ(director.gotTs, 9);
    battleEnds(24, 1);
    EXPECT_EQ(director.gotTs, 13);
    EXPECT_EQ(director.getTs, 1);
}

TEST_F(Aftermath, BeatingTheLastEliteGivesTheOtherChampionAndTheChampionResetsTheChain) {
    struct Case {
        float look;
        ObjectRef shown, stays;
    };
    for (const Case& c :
         {Case{1, town.NPC_champion_B, town.NPC_champion_G}, Case{0, town.NPC_champion_G, town.NPC_champion_B}}) {
        setNumber(player.WHO, c.look);
        // Stage 4 makes the win against slot 20 the last of the four: the stage goes to 5 and the
        // fourth door object is switched off. Look 1 brings out champion B, look 0 champion G.
        setNumber(director.OBJ4tn_ON, 4);
        battleEnds(20, 1);
        EXPECT_EQ(numberOf(director.OBJ4tn_ON), 5);
        EXPECT_TRUE(c.shown->activeSelf());
        EXPECT_FALSE(c.stays->activeSelf());
        EXPECT_FALSE(town.DoorX_4tn[3]->activeSelf());
        EXPECT_TRUE(director.NPCloseChange[1]);
        c.shown->setActive(false);
    }

    // Gives the rest list an entry for the champion's win to clear; an empty list would prove
    // nothing.
    town.AddxBNPC(town.NPC_4t_F, 30);
    // The champion's hall lies far from the world's origin: the player stands before the champion, facing up.
    town.battle[22]->setPosition({40, 9, 0});
    battleEnds(22, 1);
    EXPECT_FLOAT_EQ(player.Pobj->position().x, 40);
    EXPECT_FLOAT_EQ(player.Pobj->position().y, 9 - 1.07f);
    EXPECT_EQ(numberOf(director.OBJ4tn_ON), 1);
    EXPECT_FALSE(director.NPCloseChange[1]);
    EXPECT_TRUE(town.battle_X.empty());  // the champion rests no more than the four
    for (ObjectRef door : town.DoorX_4tn) EXPECT_TRUE(door->activeSelf());
}

TEST_F(Aftermath, TheMoneyCountsDownFrameByFrameToItsNewValue) {
    setNumber(director.kane_Float, 5000);
    std::vector<float> seen;
    director.XmyKane_go(2000, 0.55f);
    for (int i = 0; i < 60; ++i) {
        frames(1);
        seen.push_back(money());
    }
    // The order allows equal neighbours, since the value stands still once 5000 - 2000 = 3000 is
    // reached.
    EXPECT_TRUE(std::ranges::is_sorted(seen, std::greater<>()));
    EXPECT_GT(seen[5], 3000);  // still counting after a few frames
    EXPECT_EQ(seen.back(), 3000);
    EXPECT_EQ(director.kane_old, 5000);
}

}  // namespace
}  // namespace felumora::testing
