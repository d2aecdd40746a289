/*
 * Puts an object of the town in front of the player, presses director.button_O() and reads back
 * what the press led to. The result shows in three places: director.nanievent holds the step of
 * the talk, texts.serifuGO the line chosen for the window, and runsOf(n) how often action list n
 * has run. A question also sets texts.msgsel. Table cases share one scene, so they reset what an
 * earlier case left or compare counters with their earlier value.
 */
#include <gtest/gtest.h>

#include "story/story_scene.h"

namespace felumora::testing {
namespace {

using Confirm = StoryScene;

TEST_F(Confirm, NothingHappensWithTheMenuOpenOrTheEventLockOnEvenAtTheRankingMachine) {
    // Just one blocker is on in each pass: menu open with the lock off, then menu closed with the
    // lock on. Either must be enough by itself, even for the ranking machine, which otherwise
    // answers with sound 14 and list 29.
    for (bool menu : {true, false}) {
        player.MenuOBJ->setActive(menu);
        director.X_GameButtonEvent = !menu;
        face(town.map_eventOBJ[4]);
        director.button_O();
        EXPECT_TRUE(soundsPlayed().empty());
        EXPECT_EQ(runsOf(29), 0);
        face(town.npc[3]);
        director.button_O();
        EXPECT_EQ(director.nanievent, 0);
        EXPECT_EQ(texts.serifuGO, "");
    }
}

TEST_F(Confirm, AFreshDirectorActsOnWhatThePlayerFaces) {
    face(town.npc[3]);
    director.button_O();
    EXPECT_EQ(director.nanievent, -1);
    EXPECT_EQ(texts.serifuGO, "NPCs[3]");
    EXPECT_EQ(town.Dnpc_obj, town.npc[3]);
    EXPECT_EQ(town.bNPC, 3);
    EXPECT_TRUE(director.X_GameButtonEvent);
    EXPECT_FALSE(player.canmove);
    EXPECT_TRUE(player.msgOBJ->activeSelf());
}

TEST_F(Confirm, TheRankingMachineAndTownCatFourOpenThePanelOnceWithTheirSounds) {
    struct Case {
        ObjectRef machine;
        std::vector<int> sounds;
    };
    for (const Case& c : {Case{town.map_eventOBJ[4], {14}}, Case{town.machineko[4], {14, 15}}}) {
        face(c.machine);
        // Sounds pile up over the cases, so only the part after this index belongs to the press:
        // the second case starts with 14 already in the list and must add 14 and 15.
        const auto before = soundsPlayed().size();
        const int opened = runsOf(29);
        director.button_O();
        auto played = soundsPlayed();
        EXPECT_EQ(std::vector<int>(played.begin() + before, played.end()), c.sounds);
        EXPECT_EQ(runsOf(29), opened + 1);
        EXPECT_EQ(town.Dnpc_obj, c.machine);
        // A second confirm while the panel shows does nothing.
        director.PVP_Leaderboard->setActive(true);
        director.button_O();
        EXPECT_EQ(soundsPlayed().size(), played.size());
        EXPECT_EQ(runsOf(29), opened + 1);
        // The panel has to come down again, or the next case's first press would be ignored like
        // the second one here.
        director.PVP_Leaderboard->setActive(false);
    }
}

TEST_F(Confirm, EventObjectsShowTheirLineAndTheTwinsLeadOnToOneMore) {
    struct Case {
        int k;
        bool clothes2;
        int code;
        std::string line;
    };
    // Objects 15 and 16 are the twins: both show map_event[15] and end on -555000 instead of -1.
    // Object 9 keeps its line either way, but its code depends on fuku2: -1 when set, -9990 when
    // not.
    for (const Case& c : {Case{3, false, -1, "map_event[3]"}, Case{15, false, -555000, "map_event[15]"},
                          Case{16, false, -555000, "map_event[15]"}, Case{9, true, -1, "map_event[9]"},
                          Case{9, false, -9990, "map_event[9]"}}) {
        SCOPED_TRACE(c.k);
        idle();
        setFlag(director.fuku2, c.clothes2);
        face(town.map_eventOBJ[c.k]);
        director.button_O();
        EXPECT_EQ(director.nanievent, c.code);
        EXPECT_EQ(texts.serifuGO, c.line);
        EXPECT_EQ(town.bNPC, 0);
    }
}

TEST_F(Confirm, TheStoneStatueAsksWhetherToGiveUpTheChallenge) {
    town.stonestatue = {town.map_eventOBJ[12]};
    director.stonestatue_CancelChallenge = true;
    face(town.map_eventOBJ[12]);
    director.button_O();
    EXPECT_EQ(texts.serifuGO, "other[66]");
    EXPECT_TRUE(texts.msgsel);
    EXPECT_FALSE(director.stonestatue_CancelChallenge);
    EXPECT_EQ(director.nanievent, -1);
}

TEST_F(Confirm, SkillDFragmentsCountUpAndTheLastGivesTheSkillWhateverTheirNumber) {
    struct Case {
        int fragments, taken, index, playthrough;
        int code;
        float kakera;
        std::string line;
        float getPose;
    };
    // Which fragment is last follows from the size of the list: the fifth of five and the third of
    // three both give the skill. The count then jumps to 7 instead of 5 or 3, while an ordinary
    // pickup adds one, 2 to 3 in the second case.
    for (const Case& c : {Case{5, 0, 0, 1, -1, 1, "other[28]", 0}, Case{5, 2, 1, 2, -1, 3, "other[76]", 0},
                          Case{5, 4, 4, 1, -666, 7, "Badge[13]", 13}, Case{3, 2, 2, 1, -666, 7, "Badge[13]", 0}}) {
        SCOPED_TRACE(c.fragments * 10 + c.index);
        // Both lists are rebuilt with equal length because they are paired by index: the flag at
        // c.index belongs to the fragment at c.index.
        town.map_eventOBJ_pickup.clear();
        town.skillD_pickup.clear();
        roster(town.map_eventOBJ_pickup, "fragment", c.fragments);
        for (int i = 0; i < c.fragments; ++i)
            bind(town.skillD_pickup.emplace_back(), "picked" + std::to_string(variables++), false);
        setFlag(director.hasSkill_D, false);
        setNumber(director.skillD_kakera, static_cast<float>(c.taken));
        setNumber(director.syuume, static_cast<float>(c.playthrough));
        player.anim->setFloat("get", 0);
        player.serifuing = false;
        director.nanievent = 0;
        director.X_GameButtonEvent = false;
        face(town.map_eventOBJ_pickup[c.index]);

        director.button_O();
        EXPECT_EQ(director.nanievent, c.code);
        EXPECT_FLOAT_EQ(numberOf(director.skillD_kakera), c.kakera);
        EXPECT_EQ(flagOf(director.hasSkill_D), c.code == -666);
        EXPECT_FLOAT_EQ(player.anim->getFloat("get"), c.getPose);
        EXPECT_FALSE(town.map_eventOBJ_pickup[c.index]->activeSelf());
        EXPECT_TRUE(flagOf(town.skillD_pickup[c.index]));
        EXPECT_FALSE(town.nearP_obj);
        EXPECT_EQ(soundsPlayed().back(), 11);
        // The line waits for the get jingle (1.2 s here) before it is typed.
        EXPECT_EQ(texts.serifuGO, c.line);
        // At 60 frames a second, the first 60 frames (1.0 s) are still inside the wait and 80
        // (1.33 s) are past it. The window is taken down by hand first, so it must come up between
        // the two checks.
        player.msgOBJ->setActive(false);
        frames(60);
        EXPECT_FALSE(player.msgOBJ->activeSelf());
        frames(20);
        EXPECT_TRUE(player.msgOBJ->activeSelf());
        player.msgOBJ->setActive(false);
    }
}

TEST_F(Confirm, FourBadgeHoldersWaitForAThirdBadgeOnTheFirstPlaythroughOnly) {
    struct Case {
        int slot;
        std::string badges;
        float playthrough;
        bool battles;
    };
    // Two badges are too few for slots 5 and 9, and three are enough for slot 6. Slot 7 fights
    // with none on the second playthrough; slot 8 does so even on the first, so the rule does not
    // reach every opponent.
    for (const Case& c : {Case{5, "11000000", 1, false}, Case{9, "10100000", 1, false}, Case{6, "11100000", 1, true},
                          Case{7, "00000000", 2, true}, Case{8, "00000000", 1, true}}) {
        SCOPED_TRACE(c.slot);
        idle();
        director.BadgesCODE.Write(engine, c.badges);
        setNumber(director.syuume, c.playthrough);
        face(town.battle[c.slot]);
        director.button_O();
        EXPECT_EQ(town.Dnpc_obj, town.battle[c.slot]);
        if (c.battles) {
            EXPECT_EQ(director.nanievent, 1);  // the challenge has begun
            EXPECT_TRUE(director.vsing);
        } else {
            EXPECT_EQ(director.nanievent, -1);
            EXPECT_EQ(texts.serifuGO, "NPC_xb[" + std::to_string(c.slot) + "]");
            EXPECT_EQ(town.bNPC, c.slot);
            EXPECT_EQ(town.badgesHas, 2);
        }
    }
}

TEST_F(Confirm, AResterTalksAndTheEliteFourOfferARematchOnlyToAPlayerFacingDown) {
    auto& sprite = hubs.add<SpriteRenderer>();
    player.Psprite = &sprite;
    struct Case {
        int slot;
        char facing;
        std::string line;
    };
    // The questions do not follow the slot order: slots 10, 11, 20 and 21 ask VSagain 2, 1, 3 and
    // 0. The last three cases each miss one condition, the facing or the slot, and fall back to
    // the resting line NPC_ll.
    for (const Case& c : {Case{10, '2', "VSagain[2]"}, Case{11, '2', "VSagain[1]"}, Case{20, '2', "VSagain[3]"},
                          Case{21, '2', "VSagain[0]"}, Case{21, '6', "NPC_ll[21]"}, Case{10, '8', "NPC_ll[10]"},
                          Case{3, '2', "NPC_ll[3]"}}) {
        SCOPED_TRACE(c.slot * 10 + c.facing);
        auto picture = std::make_shared<Sprite>();
        // The facing is given through the picture's name, which ends in the digit. The shop test
        // puts another word before it, so the digit alone has to decide.
        picture->name = std::string("player_") + c.facing;
        sprite.sprite = picture;
        idle();
        town.battle_X = {town.battle[c.slot]};
        face(town.battle[c.slot]);
        director.button_O();
        EXPECT_EQ(texts.serifuGO, c.line);
        EXPECT_EQ(texts.msgsel, c.line.starts_with("VSagain"));
        EXPECT_EQ(director.nanievent, c.line.starts_with("VSagain") ? 0 : -1);
        EXPECT_EQ(town.bNPC, c.slot);
    }
}

TEST_F(Confirm, TheShopsOpenOrAskForABattleByTheSideThePlayerStandsOn) {
    auto& sprite = hubs.add<SpriteRenderer>();
    player.Psprite = &sprite;
    town.NPC_DIY = town.battle[34];
    struct Case {
        ObjectRef npc;
        char facing;
        bool resting, studio;
        int code;          // -2 item shop, -3 DIY-item shop
        std::string line;  // or the battle question
    };
    // The item seller opens the shop to a player facing '8' and asks for a battle at '4', but a
    // resting seller opens it even at '2'. The DIY seller goes by axis: '4' and '6' ask, '2' and
    // '8' open the shop.
    for (const Case& c :
         {Case{town.npc[1], '8', false, false, -2, ""}, Case{town.npc[1], '4', false, false, 0, "shop4"},
          Case{town.npc[1], '2', true, false, -2, ""}, Case{town.battle[34], '4', false, true, 0, "other[11]"},
          Case{town.battle[34], '6', false, true, 0, "other[11]"}, Case{town.battle[34], '2', false, true, -3, ""},
          Case{town.battle[34], '8', false, true, -3, ""}}) {
        SCOPED_TRACE(std::string(1, c.facing));
        auto picture = std::make_shared<Sprite>();
        picture->name = std::string("walk") + c.facing;
        sprite.sprite = picture;
        idle();
        setNumber(director.hasDIY, c.studio ? 1 : 0);
        town.battle_X.clear();
        if (c.resting) town.battle_X = {c.npc};
        face(c.npc);
        director.button_O();
        EXPECT_EQ(director.nanievent, c.code);
        EXPECT_EQ(texts.serifuGO, c.line);
        EXPECT_EQ(texts.msgsel, !c.line.empty());
    }
}

TEST_F(Confirm, BeforeTheStudioTheDIYShopNPCIsAnOrdinaryBattleNPC) {
    town.NPC_DIY = town.battle[34];
    face(town.battle[34]);
    director.button_O();
    EXPECT_EQ(town.Dnpc_obj, town.battle[34]);
    EXPECT_EQ(director.nanievent, 1);  // the challenge has begun
    EXPECT_TRUE(director.vsing);
}

TEST_F(Confirm, ShopCodesAndThePopCatsLeftoverCodeIgnoreTheConfirm) {
    director.nanievent = -22;
    lineTyped();
    face(town.npc[3]);
    director.button_O();
    EXPECT_EQ(director.nanievent, -22);
    EXPECT_EQ(texts.serifuGO, "");

    director.nanievent = 1;  // left behind by the pop cat
    // Code 1 is also the versus step of a battle talk, which moves on when vsing is set and its
    // line is typed. Here the window is down and the test began no battle talk, so the code must
    // stay as it is.
    player.msgOBJ->setActive(false);
    director.button_O();
    EXPECT_EQ(director.nanievent, 1);
    EXPECT_EQ(texts.serifuGO, "");
}

TEST_F(Confirm, AShopGreetingOpensItsShopAtTheNextConfirm) {
    // Each greeting code has its own list, -2 list 7 and -3 list 12. Both end on -22, the code
    // that ignores further confirms.
    for (auto [greeting, list] : {std::pair{-2, 7}, std::pair{-3, 12}}) {
        director.nanievent = greeting;
        lineTyped();
        director.button_O();
        EXPECT_EQ(director.nanievent, -22);
        EXPECT_TRUE(director.X_GameButtonEvent);
        EXPECT_EQ(runsOf(list), 1);
    }
}

TEST_F(Confirm, AOneLineTalkEndsWithTheNoAnswerAtTheNextConfirm) {
    face(town.npc[3]);
    director.button_O();
    lineTyped();
    director.button_O();
    EXPECT_EQ(director.nanievent, 0);
    EXPECT_FALSE(player.msgOBJ->activeSelf());
    EXPECT_EQ(town.nearP_obj, town.npc[3]);
}

TEST_F(Confirm, TownCatsAndTheProfessorSayTheirLines) {
    struct Case {
        ObjectRef npc;
        bool ring;
        int opponent;
        std::string line;
        bool question;
    };
    for (const Case& c :
         {Case{town.machineko[0], false, 0, "other[23]", false}, Case{town.machineko[1], false, 1, "other[24]", false},
          Case{town.machineko[2], false, 2, "other[24]", false}, Case{town.machineko[3], false, 3, "other[22]", false},
          Case{town.battle[39], false, 39, "VSagain[7]", true}, Case{town.battle[39], true, 39, "other[81]", false}}) {
        SCOPED_TRACE(c.line);
        idle();
        setFlag(director.ChampionshipRing, c.ring);
        face(c.npc);
        director.button_O();
        EXPECT_EQ(texts.serifuGO, c.line);
        EXPECT_EQ(texts.msgsel, c.question);
        EXPECT_EQ(town.bNPC, c.opponent);
        EXPECT_EQ(director.nanievent, c.question ? 0 : -1);
        EXPECT_EQ(town.Dnpc_obj, c.npc);
    }
    // A resting professor is one more NPC on battle cooldown.
    idle();
    // The professor of the last case is still in front, so no face() is needed; resting turns the
    // answer into the NPC_ll line.
    town.battle_X = {town.battle[39]};
    director.button_O();
    EXPECT_EQ(texts.serifuGO, "NPC_ll[39]");
}

}  // namespace
}  // namespace felumora::testing
