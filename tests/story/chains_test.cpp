/*
 * Walks the director's story chains one confirm at a time and checks the lines, pictures, flags
 * and poses they leave. A chain is driven by the event code in nanievent: a confirm runs the step
 * for the current code, which sets the code that follows. Tests enter a chain through its start
 * method or by writing a code directly. Fixture texts carry their own table and index, so an
 * expected other[37] tells which entry was chosen, and a leading Nya is the player's name. Looped
 * cases share one scene, so idle comes before each and run counts are compared with earlier ones.
 */
#include <gtest/gtest.h>

#include "story/chain_scene.h"

namespace felumora::testing {
namespace {

using Chains = ChainScene;

// Walks a chain with the O button and returns each line in the order shown.
std::vector<std::string> walk(ChainWorld& world, int confirms) {
    std::vector<std::string> lines;
    for (int i = 0; i < confirms; ++i) {
        // The line is read after the confirm, so a line already on screen when the walk begins is
        // not in the result.
        world.confirm();
        lines.push_back(world.texts.serifuGO);
    }
    return lines;
}

TEST_F(Chains, TheEliteFourSpeakAfterEachWinUntilTheRingIsOwned) {
    face(town.NPC_4t_E);
    town.Dnpc_obj = town.NPC_4t_E;
    director.vs4tn_over();
    EXPECT_EQ(town.nearP_obj, ObjectRef{});
    EXPECT_EQ(town.Dnpc_obj, ObjectRef{});
    EXPECT_EQ(director.nanievent, -2001);
    EXPECT_EQ(texts.serifuGO, "Nyaother[36]");
    EXPECT_EQ(picture.sprite, director.NPCimgs_other[1]);
    EXPECT_TRUE(director.msgIMG->activeSelf());
    // Three confirms follow the first line; the last one leaves code -1 while its own line,
    // other[39], is still the current one.
    EXPECT_EQ(walk(*this, 3), (std::vector<std::string>{"other[37]", "other[38]", "other[39]"}));
    EXPECT_EQ(director.nanievent, -1);

    // With the ring the member only lets go of the player.
    idle();
    setFlag(director.ChampionshipRing, true);
    face(town.NPC_4t_F);
    director.vs4tn_over();
    EXPECT_EQ(director.nanievent, 0);
    EXPECT_EQ(texts.serifuGO, "");
    EXPECT_EQ(town.nearP_obj, ObjectRef{});
}

TEST_F(Chains, AfterAnEliteFourBattleThePlayerStandsBeforeTheMemberFacingUp) {
    struct Case {
        ObjectRef member;
        bool moved;
        float y;
    };
    // With the member at y = 8 the player comes to 7, or to 6.6 for NPC_4t_M, which needs a wider
    // distance. battle[3] is none of the four, so body, pose and nearby object stay as they were.
    for (const Case& c : {Case{town.NPC_4t_E, true, -1}, Case{town.NPC_4t_F, true, -1}, Case{town.NPC_4t_S, true, -1},
                          Case{town.NPC_4t_M, true, -1.4f}, Case{town.battle[3], false, 0}}) {
        // The member stands in a hall far from the world's origin; the player comes to stand before it.
        c.member->setPosition({30, 8, 0});
        body->setPosition({2, 5, 0});
        // Starts facing the other way, so a pose of 1 afterwards can only come from the call.
        player.anim->setFloat("Y", -1);
        face(c.member);
        town.Dnpc_obj = c.member;
        director.vs4tn_over_Pxyz();
        EXPECT_FLOAT_EQ(body->position().y, c.moved ? 8 + c.y : 5);
        EXPECT_FLOAT_EQ(body->position().x, c.moved ? 30 : 2);
        EXPECT_FLOAT_EQ(pose("Y"), c.moved ? 1 : -1);
        EXPECT_EQ(town.nearP_obj, c.moved ? ObjectRef{} : c.member);
    }
}

TEST_F(Chains, TheChampionGivesTheRingOnceAndItsLineWaitsForTheJingle) {
    director.vsChampion_over();
    EXPECT_EQ(director.nanievent, -2223);
    EXPECT_TRUE(flagOf(director.ChampionshipRing));
    EXPECT_FLOAT_EQ(pose("get"), 16);
    EXPECT_EQ(soundsPlayed(), std::vector<int>{2});
    EXPECT_EQ(texts.serifuGO, "NyaBadge[23]");
    // After 60 frames the jingle is still running and the window stays shut, although the text is
    // already set; 20 more go past its end.
    frames(60);  // the jingle lasts 1.2 s
    EXPECT_FALSE(player.msgOBJ->activeSelf());
    frames(20);
    EXPECT_TRUE(player.msgOBJ->activeSelf());

    confirm();
    EXPECT_EQ(director.nanievent, 0);
    EXPECT_FLOAT_EQ(pose("get"), 0);
    EXPECT_FLOAT_EQ(pose("Y"), 1);
    // Closing the line is what runs list 24 here. The later win runs it at once, because the ring
    // is owned by then, and starts no talk.
    EXPECT_EQ(runsOf(24), 1);

    // A later champion win only hands over to the scene.
    idle();
    director.vsChampion_over();
    EXPECT_EQ(runsOf(24), 2);
    EXPECT_EQ(director.nanievent, 0);
}

TEST_F(Chains, TheFinalTalkLeadsToClothesThreeOrTheClearByHowThePlayerPlayed) {
    struct Case {
        const char* what;
        float items, catnip;
        bool clothes2, clothes3, cleared;
        int code;
        std::string line;
        bool popcat;
    };
    // The cases show the order of the choice. A game cleared before goes to -9996. Otherwise no
    // items, no catnip and clothes 2 without clothes 3 lead to -9993, and the rest go to -9901,
    // which also records the clear. The pop cat comes on the way through -9901, and only when
    // neither items nor catnip were used.
    for (const Case& c : {
             Case{"clean with clothes 2", 0, 0, true, false, false, -9993, "other[60]", false},
             Case{"one item used", 1, 0, true, false, false, -9901, "other[41]", false},
             Case{"catnip used", 0, 2, false, false, false, -9901, "other[41]", false},
             Case{"clean first clear", 0, 0, false, false, false, -9901, "other[41]", true},
             Case{"clothes 3 already", 0, 0, true, true, false, -9901, "other[41]", true},
             Case{"cleared before", 0, 0, false, false, true, -9996, "other[64]", false},
         }) {
        SCOPED_TRACE(c.what);
        idle();
        town.NPC_popcat->setActive(false);
        for (auto* ref : {&director.gameClear_pop, &town.popcatGO}) setFlag(*ref, false);
        setNumber(director.vsNPCused_Items, c.items);
        setNumber(director.vsNPCused_matatabi, c.catnip);
        setFlag(director.fuku2, c.clothes2);
        setFlag(director.fuku3, c.clothes3);
        setFlag(director.gameClear, c.cleared);
        // Both champions are put to rest next to slot 5: the final talk has to take out the two
        // and leave the other.
        town.battle_X = {town.NPC_champion_B, town.NPC_champion_G, town.battle[5]};
        director.final();
        EXPECT_EQ(town.battle_X, std::vector<ObjectRef>{town.battle[5]});
        EXPECT_EQ(texts.serifuGO, "other[40]");
        EXPECT_EQ(director.nanievent, -9900);
        confirm();
        EXPECT_EQ(director.nanievent, c.code);
        EXPECT_EQ(texts.serifuGO, c.line);
        EXPECT_EQ(town.NPC_popcat->activeSelf(), c.popcat);
        EXPECT_EQ(flagOf(town.popcatGO), c.popcat);
        EXPECT_EQ(flagOf(director.gameClear_pop), c.popcat);
        EXPECT_EQ(flagOf(director.gameClear), c.code == -9901 || c.cleared);
    }
}

TEST_F(Chains, TheEndingMonitorCountsEveryFriendAndSendsThePlayerHome) {
    struct Case {
        float cats, dogs, rats;
        bool clothes2;
        std::string last;
    };
    // The closing line is other[65] with 144 cats, 16 dogs and 16 rats; with one rat missing it is
    // other[45]. Clothes 2 have no part in the line, but decide the parcel: its object and its
    // flag are switched on for a player who does not own them.
    for (const Case& c : {Case{144, 16, 16, true, "other[65]"}, Case{144, 16, 15, false, "other[45]"},
                          Case{0, 0, 0, true, "other[45]"}}) {
        SCOPED_TRACE(c.last + std::to_string(c.rats));
        idle();
        setNumber(director.has_cat, c.cats);
        setNumber(director.hasDog_pawo, c.dogs);
        setNumber(director.hasRat_pawo, c.rats);
        setFlag(director.fuku2, c.clothes2);
        setFlag(director.fuku2nimotsuOBJ_ON, false);
        town.map_eventOBJ[9]->setActive(false);
        director.nanievent = -9901;
        const int home = runsOf(18);
        EXPECT_EQ(walk(*this, 4), (std::vector<std::string>{"other[42]", "other[43]", "other[44]", c.last}));
        EXPECT_EQ(monitor.sprite, director.monitorIMG_vv);
        EXPECT_EQ(picture.sprite, director.monitorIMG_2);
        EXPECT_EQ(director.nanievent, -9905);
        confirm();
        EXPECT_EQ(town.map_eventOBJ[9]->activeSelf(), !c.clothes2);
        EXPECT_EQ(flagOf(director.fuku2nimotsuOBJ_ON), !c.clothes2);
        EXPECT_TRUE(flagOf(player.Xselsta));
        EXPECT_FALSE(player.msgOBJ->activeSelf());
        EXPECT_EQ(runsOf(18), home + 1);
        EXPECT_EQ(director.nanievent, 0);
    }
}

TEST_F(Chains, TheMonitorShowsItsPicturesStepByStep) {
    director.nanievent = -9901;
    // The first two steps share a picture, so a confirm without a visible change is expected here;
    // the picture of the fourth step is checked in the test above.
    const std::vector<SpriteRef> expected{director.monitorIMG_o, director.monitorIMG_o, director.monitorIMG_v};
    for (const SpriteRef& shown : expected) {
        confirm();
        EXPECT_EQ(monitor.sprite, shown);
    }
}

TEST_F(Chains, ClothesThreeAndTheParcelDressTheBoyAndTheGirlApart) {
    struct Case {
        float look;
        int start;
        int list;
        const char* flag;
        std::vector<std::string> lines;
    };
    // Each row expects one of four step lists: 25 or 26 for clothes 3 and 22 or 23 for clothes 2,
    // the lower number for look 0. The name leads the first line of clothes 3, but the second line
    // of the parcel.
    for (const Case& c : {Case{0, -9993, 25, "fuku3", {"Nyaother[61]", "other[63]", "other[64]"}},
                          Case{1, -9993, 26, "fuku3", {"Nyaother[62]", "other[63]", "other[64]"}},
                          Case{0, -9990, 22, "fuku2", {"other[46]", "Nyaother[47]", "other[48]"}},
                          Case{3, -9990, 23, "fuku2", {"other[46]", "Nyaother[47]", "other[48]"}}}) {
        SCOPED_TRACE(c.list);
        idle();
        setNumber(player.WHO, c.look);
        setFlag(director.gameClear, true);
        for (auto* ref : {&director.fuku2, &director.fuku3}) setFlag(*ref, false);
        setFlag(director.fuku2nimotsuOBJ_ON, true);
        town.map_eventOBJ[9]->setActive(true);
        face(town.map_eventOBJ[9]);
        director.nanievent = c.start;
        const int dressed = runsOf(c.list);
        const auto before = soundsPlayed().size();
        const auto lines = walk(*this, 3);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(runsOf(c.list), dressed + 1);
        EXPECT_EQ(soundsPlayed().size(), before + 1);
        EXPECT_FLOAT_EQ(pose("get"), 0);
        if (c.start == -9990) {
            EXPECT_TRUE(flagOf(director.fuku2));
            EXPECT_FALSE(town.map_eventOBJ[9]->activeSelf());
            EXPECT_FALSE(flagOf(director.fuku2nimotsuOBJ_ON));
            EXPECT_EQ(town.nearP_obj, ObjectRef{});
            EXPECT_EQ(director.nanievent, -1);
        } else {
            EXPECT_TRUE(flagOf(director.fuku3));
            EXPECT_EQ(picture.sprite, director.NPCimgs_other[11]);
            EXPECT_EQ(director.nanievent, -9996);  // cleared before: straight to the monitor
        }
    }
}

TEST_F(Chains, TheTimeSlipEndsWithTheLineOfAnItemFreeClear) {
    // The two passes differ in a single flag, which swaps the third line from other[56] to
    // other[83].
    for (bool pop : {false, true}) {
        idle();
        setFlag(director.gameClear_pop, pop);
        director.gogotimeslip();
        EXPECT_EQ(town.nearP_obj, town.npc[16]);
        EXPECT_EQ(town.Dnpc_obj, town.npc[16]);
        EXPECT_EQ(picture.sprite, director.Katsuo_timeslip_msg_img);
        EXPECT_EQ(director.nanievent, -16160);
        EXPECT_EQ(texts.serifuGO, "other[54]");
        // Counts are taken after the start, so list 27 must run on the first confirm and list 28
        // on the last, when the window closes.
        const int slipped = runsOf(27), back = runsOf(28);
        confirm();
        EXPECT_EQ(texts.serifuGO, "other[55]");
        EXPECT_EQ(runsOf(27), slipped + 1);
        confirm();
        EXPECT_EQ(texts.serifuGO, pop ? "other[83]" : "other[56]");
        confirm();
        EXPECT_EQ(director.nanievent, 0);
        EXPECT_EQ(runsOf(28), back + 1);
        EXPECT_FALSE(player.msgOBJ->activeSelf());
        EXPECT_EQ(town.nearP_obj, ObjectRef{});
    }
}

TEST_F(Chains, TheTimeSlipCatTellsItsStoryOneLineAConfirm) {
    town.Dnpc_obj = town.npc[16];
    director.nanievent = -1669;
    EXPECT_EQ(walk(*this, 6),
              (std::vector<std::string>{"other[29]", "other[49]", "other[50]", "other[51]", "other[52]", "other[53]"}));
    EXPECT_TRUE(flagOf(director.katsuo_shoukai));
    EXPECT_TRUE(flagOf(director.katsuo_go_timeslip));
    EXPECT_EQ(director.nanievent, -1);

    // Its steps wait for a complete line.
    director.nanievent = -6690;
    player.msgOBJ->setActive(true);
    director.msgok->setActive(false);
    // Pressed directly, since confirm would first let the line finish; with msgok hidden the step
    // must not run.
    director.button_O();
    EXPECT_EQ(director.nanievent, -6690);
    confirm();
    EXPECT_EQ(texts.serifuGO, "other[58]");
    confirm();
    EXPECT_EQ(texts.serifuGO, "other[59]");
    EXPECT_EQ(director.nanievent, -1);
    // The code is already -1 here, but the choice is looked for after the last line has been typed
    // out.
    lineTyped();
    EXPECT_TRUE(choiceShown());
}

TEST_F(Chains, TheTicketPricePopsUpOnlyAtTheSellerAndItsSecondHalfFromTwoThousand) {
    struct Case {
        ObjectRef talker;
        float money;
        bool popup, minus;
    };
    // 1999 and 2000 lie on both sides of the limit: the seller's pop-up shows for either, its
    // second half from 2000. npc[19] is the seller, so npc[3] brings up neither, even with 5000.
    for (const Case& c : {Case{town.npc[19], 1999, true, false}, Case{town.npc[19], 2000, true, true},
                          Case{town.npc[3], 5000, false, false}}) {
        idle();
        director.msg_okane_v->setActive(false);
        director.msg_okane_v_minus->setActive(false);
        setNumber(director.kane_Float, c.money);
        town.Dnpc_obj = c.talker;
        director.nanievent = -9010;
        confirm();
        EXPECT_EQ(texts.serifuGO, "other[32]");
        EXPECT_EQ(director.msg_okane_v->activeSelf(), c.popup);
        EXPECT_EQ(director.msg_okane_v_minus->activeSelf(), c.minus);
        lineTyped();
        EXPECT_TRUE(choiceShown());
    }
    // The ticket bought: the pop-ups close and the line follows the jingle.
    idle();
    // Switched on by hand, because the chain is entered past the step that would open it.
    director.msg_okane_v->setActive(true);
    director.nanievent = -9011;
    confirm();
    EXPECT_FALSE(director.msg_okane_v->activeSelf());
    EXPECT_EQ(texts.serifuGO, "Nyaother[35]");
    EXPECT_EQ(director.nanievent, -1);
    EXPECT_EQ(soundsPlayed().back(), 11);
}

TEST_F(Chains, SkillDAndTheRetroPhoneAndTheTwinObjectsEachSayTheirLine) {
    struct Case {
        int code;
        int next;
        std::string line;
        int list;
    };
    // A list of -1 means there is no run to check. The three codes end differently: -666 hands
    // over to code 54, while the other two finish with -1.
    for (const Case& c :
         {Case{-666, 54, "gotBadge[13]", 13}, Case{-9020, -1, "NPCs[18]", -1}, Case{-555000, -1, "other[82]", -1}}) {
        SCOPED_TRACE(c.code);
        idle();
        director.nanievent = c.code;
        const int ran = c.list < 0 ? 0 : runsOf(c.list);
        confirm();
        EXPECT_EQ(director.nanievent, c.next);
        EXPECT_EQ(texts.serifuGO, c.line);
        if (c.list >= 0) {
            EXPECT_EQ(runsOf(c.list), ran + 1);
        }
    }
    // Skill D4 from the teacher: the get pose, both flags, and the line after the jingle.
    idle();
    director.nanievent = -1700;
    confirm();
    EXPECT_TRUE(flagOf(director.hasSkill_D4));
    EXPECT_TRUE(flagOf(director.usedD4));
    EXPECT_FLOAT_EQ(pose("get"), 13);
    EXPECT_EQ(director.nanievent, 54);
    EXPECT_EQ(texts.serifuGO, "other[73]");
    EXPECT_EQ(soundsPlayed().back(), 11);
}

TEST_F(Chains, TheProfessorsOpeningStepsPutTheFingerAwayAndCallThePlayerByName) {
    director.gbyubi->setActive(true);
    // Finger and get pose are left on beforehand, so the checks below show that the step puts both
    // away.
    player.anim->setFloat("get", 5);
    director.nanievent = 399;
    director.button_O();
    EXPECT_FALSE(director.gbyubi->activeSelf());
    EXPECT_FLOAT_EQ(pose("get"), 0);
    // The step sets slot 39, the one the training battle uses, with battle[39] as both nearby
    // object and talker.
    EXPECT_EQ(town.nearP_obj, town.battle[39]);
    EXPECT_EQ(town.Dnpc_obj, town.battle[39]);
    EXPECT_EQ(town.bNPC, 39);
    EXPECT_EQ(director.nanievent, 3399);
    EXPECT_EQ(texts.serifuGO, "Nyaopening_hakase[11]");
}

}  // namespace
}  // namespace felumora::testing
