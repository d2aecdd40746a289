/*
 * Drives the confirm button through longer exchanges: what talkers say at a given progress, and
 * the numbered steps of a battle talk. In that talk step 1 shows the versus line and leads to 2,
 * step 2 starts the battle, step 4 closes a draw or loss, through step 3 when money was lost, and
 * step 5 goes on from a win. inBattleTalk() enters at a chosen step, so a test need not play the
 * ones before it, and runsOf() shows which action list took over. The pop cat uses code 1 too, but
 * is touched instead of fought.
 */
#include <gtest/gtest.h>

#include "story/story_scene.h"

namespace felumora::testing {
namespace {

// The talk roster and the battle talk after a challenge.
struct EventSteps : StoryScene {
    /// A battle conversation at this step, its line complete, against this battle-roster slot.
    void inBattleTalk(int step, int slot) {
        // idle() ends what the last case left, so it comes before the battle state; lineTyped()
        // comes last because the confirm moves the talk on from a finished line.
        idle();
        director.vsing = true;
        director.nanievent = step;
        town.Dnpc_obj = town.battle[slot];
        town.bNPC = slot;
        lineTyped();
    }
};

TEST_F(EventSteps, TalkersSayTheirLineByProgress) {
    struct Case {
        const char* what;
        int slot;
        std::function<void(StoryWorld&)> progress;
        int code;
        std::string line;
    };
    // Rows that set several flags fix which check wins. For npc[16] with the ring, an agreed slip
    // gives -1, a clear without items gives -6690, or -6691 once introduced, and the introduction
    // alone gives -6601. The ring by itself gives -1669.
    const std::vector<Case> cases = {
        {"plain talker", 7, [](StoryWorld&) {}, -1, "NPCs[7]"},
        {"title hint", 4, [](StoryWorld& w) { w.setFlag(w.director.SkipTitle, true); }, -1, "other[70]"},
        {"no strong friend", 5, [](StoryWorld&) {}, -1, "NPCs[4]"},
        {"a strong friend", 5, [](StoryWorld& w) { w.setNumber(w.town.hasSTRnoneko, 1); }, -1, "NPCs[5]"},
        {"badges missing", 12, [](StoryWorld&) {}, -1, "NPCs[11]"},
        {"all badges, the maid's event", 12,
         [](StoryWorld& w) {
             // With all eight badges the maid's event still comes first: ymcaevent 1 gives
             // other[31], where the badges alone give NPCs[12].
             w.director.BadgesCODE.Write(w.engine, std::string("11111111"));
             w.setNumber(w.town.ymcaevent, 1);
         },
         -1, "other[31]"},
        {"all badges", 12, [](StoryWorld& w) { w.director.BadgesCODE.Write(w.engine, std::string("11111111")); }, -1,
         "NPCs[12]"},
        {"rat out", 14, [](StoryWorld& w) { w.town.NPC_Rat = w.town.npc[14]; }, -1, "other[21]"},
        {"skill 2", 14, [](StoryWorld& w) { w.setFlag(w.director.hasSkill_2, true); }, -1, "NPCs[14]"},
        {"time-slip cat, no ring", 16, [](StoryWorld&) {}, -1666, "NPCs[16]"},
        {"time-slip cat, slip agreed", 16,
         [](StoryWorld& w) {
             w.setFlag(w.director.ChampionshipRing, true);
             w.setFlag(w.director.katsuo_go_timeslip, true);
         },
         -1, "other[53]"},
        {"time-slip cat, clear without items, met", 16,
         [](StoryWorld& w) {
             w.setFlag(w.director.ChampionshipRing, true);
             w.setFlag(w.director.gameClear_pop, true);
             w.setFlag(w.director.katsuo_shoukai, true);
         },
         -6691, "other[57]"},
        {"time-slip cat, clear without items", 16,
         [](StoryWorld& w) {
             w.setFlag(w.director.ChampionshipRing, true);
             w.setFlag(w.director.gameClear_pop, true);
         },
         -6690, "other[57]"},
        {"time-slip cat, introduced", 16,
         [](StoryWorld& w) {
             w.setFlag(w.director.ChampionshipRing, true);
             w.setFlag(w.director.katsuo_shoukai, true);
         },
         -6601, "other[49]"},
        {"time-slip cat, ring", 16, [](StoryWorld& w) { w.setFlag(w.director.ChampionshipRing, true); }, -1669,
         "NPCs[16]"},
        {"teacher, no skill D", 17, [](StoryWorld&) {}, -1, "NPCs[17]"},
        {"teacher, first line", 17, [](StoryWorld& w) { w.setFlag(w.director.hasSkill_D, true); }, -1, "other[71]"},
        {"teacher, D4 owned", 17,
         [](StoryWorld& w) {
             w.setFlag(w.director.hasSkill_D, true);
             w.setFlag(w.director.hasSkill_D4, true);
         },
         -1, "other[74]"},
        {"ticket seller", 19, [](StoryWorld&) {}, -9010, "NPCs[19]"},
        {"ticket owned", 19, [](StoryWorld& w) { w.setFlag(w.director.challengeticket, true); }, -1, "NPCs[19]"},
        {"no badge yet", 21, [](StoryWorld&) {}, -1, "other[77]"},
        {"a badge", 21, [](StoryWorld& w) { w.director.BadgesCODE.Write(w.engine, std::string("00100000")); }, -1,
         "NPCs[21]"},
        {"keeper's cat, ring", 22, [](StoryWorld& w) { w.setFlag(w.director.ChampionshipRing, true); }, -1,
         "other[80]"},
        {"keeper's cat, tutorial done", 22, [](StoryWorld& w) { w.setFlag(w.director.tutorial_getnora, true); }, -1,
         "other[79]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each row, since flags set by one row could change the line of the next.
        // The fixture's own scene is not used here.
        auto w = std::make_unique<StoryWorld>();
        c.progress(*w);
        w->face(w->town.npc[c.slot]);
        w->director.button_O();
        EXPECT_EQ(w->director.nanievent, c.code);
        EXPECT_EQ(w->texts.serifuGO, c.line);
        EXPECT_EQ(w->town.bNPC, c.slot);
        EXPECT_EQ(w->town.Dnpc_obj, w->town.npc[c.slot]);
    }
}

TEST_F(EventSteps, TheSkillDTeacherCountsHandFriendsInTheDeck) {
    setFlag(director.hasSkill_D, true);
    // Set so that other[71] below comes from the count and not from the teacher's first meeting,
    // which shows the same line.
    setFlag(director.chad_first_msg, true);
    auto& deck = engine.variables().declareList("deck", ValueKind::number);
    director.deckcards = ListVariableRef::global("deck");
    // Three of these five cards count as hand friends, one short of the offer. Card 103, added
    // later, makes four and turns other[71] into other[72] with code -1700.
    for (float card : {1.0f, 2.0f, 6.0f, 217.0f, 999.0f}) deck.Insert(card, ListPosition::Last);
    face(town.npc[17]);
    director.button_O();
    EXPECT_EQ(director.has_handpawocard, 3);
    EXPECT_EQ(director.nanievent, -1);
    EXPECT_EQ(texts.serifuGO, "other[71]");

    idle();
    deck.Insert(103.0f, ListPosition::Last);
    director.button_O();
    EXPECT_EQ(director.has_handpawocard, 4);
    EXPECT_EQ(director.nanievent, -1700);
    EXPECT_EQ(texts.serifuGO, "other[72]");
}

TEST_F(EventSteps, TheBedOffersTheDreamOnceTwelveCatsAreMetAndTheStudioIsOpen) {
    auto& met = engine.variables().declareList("met", ValueKind::number);
    director.metNeko = ListVariableRef::global("met");
    setNumber(director.hasDIY, 1);
    // Eleven cats, 101 to 111, are one short even with the studio open; 112 makes twelve and turns
    // the plain line into a question.
    for (int i = 0; i < 11; ++i) met.Insert(number(101 + i), ListPosition::Last);
    face(town.npc[0]);
    director.button_O();
    EXPECT_EQ(director.nanievent, -1);
    EXPECT_EQ(texts.serifuGO, "NPCs[1]");
    EXPECT_FALSE(texts.msgsel);

    idle();
    met.Insert(number(112), ListPosition::Last);
    director.button_O();
    EXPECT_EQ(director.nanievent, 0);
    EXPECT_EQ(texts.serifuGO, "NPCs[0]");
    EXPECT_TRUE(texts.msgsel);

    idle();
    // Both conditions for the dream still hold, but once the trip is under way the bed shows no
    // line.
    setFlag(director.goingdream, true);
    director.button_O();
    EXPECT_EQ(texts.serifuGO, "");
    EXPECT_TRUE(director.X_GameButtonEvent);  // the dream trip's lists let go of the player
}

TEST_F(EventSteps, StepOneShowsTheVersusLineAndHandsTheOpponentToItsList) {
    struct Case {
        int slot;
        bool challenger, renamed;
        int list;
        std::string text;
    };
    // A challenger goes to list 8 instead of 1, with the same text. The names of 7 and 20 change
    // to other[17] and other[16] once NPCloseChange is set; the last case returns 7 to its usual
    // name.
    for (const Case& c : {Case{3, false, false, 1, "MikavsNPC[1]"}, Case{3, true, false, 8, "MikavsNPC[1]"},
                          Case{7, false, true, 1, "other[17]vsNPC[1]"}, Case{20, false, true, 1, "other[16]vsNPC[1]"},
                          Case{7, false, false, 1, "MikavsNPC[1]"}}) {
        SCOPED_TRACE(c.slot);
        inBattleTalk(1, c.slot);
        town.challenge = c.challenger ? std::vector{town.battle[c.slot]} : std::vector<ObjectRef>{};
        director.NPCloseChange = {c.renamed, c.renamed};
        const int before = runsOf(c.list);
        director.button_O();
        EXPECT_EQ(director.nanievent, 2);
        EXPECT_EQ(player.message_TextOBJ->text, c.text);
        EXPECT_EQ(runsOf(c.list), before + 1);
        EXPECT_EQ(steps[c.list]->target, town.battle[c.slot]);
        // Window and confirm are both off after the press, because the list has taken over from
        // the talk.
        EXPECT_FALSE(player.msgOBJ->activeSelf());
        EXPECT_FALSE(player.canO);
    }
}

TEST_F(EventSteps, StepTwoStartsTheBattleOnlyWithAFullDeckOrFourCardsForTheProfessor) {
    struct Case {
        int slot;
        float cards;
        bool starts;
    };
    // Nine cards make a full deck: 8 fail and 9 start. The professor in slot 39 needs only 4, and
    // slot 3 with 4 cards shows that this allowance does not extend to an ordinary opponent.
    for (const Case& c :
         {Case{3, 8, false}, Case{3, 9, true}, Case{39, 4, true}, Case{39, 3, false}, Case{3, 4, false}}) {
        SCOPED_TRACE(c.slot * 100 + c.cards);
        inBattleTalk(2, c.slot);
        setNumber(director.P1_cards, c.cards);
        // A value other than 0, so that its reset tells a started battle from a refused press. A
        // refusal leaves both this and the resting opponent alone.
        director.getBadges = 7;
        town.battle_X = {town.battle[12]};
        const int before = runsOf(2);
        director.button_O();
        EXPECT_EQ(runsOf(2), before + (c.starts ? 1 : 0));
        EXPECT_EQ(director.getBadges, c.starts ? 0 : 7);
        EXPECT_EQ(town.battle_X.empty(), c.starts);  // every rest ends with the start
        EXPECT_EQ(director.nanievent, 2);
    }
    // A challenger's battle leaves the others resting.
    inBattleTalk(2, 3);
    town.challenge = {town.battle[3]};
    town.battle_X = {town.battle[12]};
    director.button_O();
    EXPECT_EQ(town.battle_X.size(), 1u);
}

TEST_F(EventSteps, AfterADrawOrALossTheTalkEndsThroughTheMoneyLineWhenMoneyWasLost) {
    inBattleTalk(4, 3);
    director.kane_x = 120;
    director.button_O();
    EXPECT_EQ(director.nanievent, 3);
    // The money line: the lost amount joins the text store's pieces.
    EXPECT_EQ(texts.serifuGO.rfind("vsNPC[6]", 0), 0u) << texts.serifuGO;
    EXPECT_NE(texts.serifuGO.find("１２０"), std::string::npos) << texts.serifuGO;
    EXPECT_EQ(runsOf(13), 1);
    EXPECT_TRUE(director.vsing);

    // Step 3 is the money line; the next confirm ends the battle talk, returns the opponent to
    // nearP_obj and runs list 3.
    lineTyped();
    director.button_O();
    EXPECT_EQ(director.nanievent, 0);
    EXPECT_FALSE(director.vsing);
    EXPECT_EQ(town.nearP_obj, town.battle[3]);
    EXPECT_EQ(runsOf(3), 1);

    // Nothing lost after the opening's training battle: its own list.
    inBattleTalk(4, 39);
    // With no money lost there is no step 3, so one press closes the talk. The training flag sends
    // it to list 17, so list 3 keeps its single run, and the flag is used up.
    director.kane_x = 0;
    director.training_battle = true;
    director.button_O();
    EXPECT_EQ(runsOf(17), 1);
    EXPECT_EQ(runsOf(3), 1);
    EXPECT_FALSE(director.training_battle);
}

TEST_F(EventSteps, AWinOverTheProfessorRepeatsTheTrainingOnceWhenAskedThenSkipsThePrize) {
    setFlag(director.tutorialagain, true);
    inBattleTalk(5, 39);
    director.button_O();
    // Going back to step 2 with list 16 repeats the battle without a line. tutorialOK is set by
    // this, and the second win goes on to 52 and clears it.
    EXPECT_EQ(director.nanievent, 2);
    EXPECT_TRUE(director.tutorialOK);
    EXPECT_EQ(runsOf(16), 1);
    EXPECT_EQ(texts.serifuGO, "");

    inBattleTalk(5, 39);
    director.button_O();
    EXPECT_EQ(director.nanievent, 52);
    EXPECT_FALSE(director.tutorialOK);
    EXPECT_NE(texts.serifuGO.find("vsNPC[3]"), std::string::npos) << texts.serifuGO;

    inBattleTalk(5, 3);
    director.button_O();
    EXPECT_EQ(director.nanievent, 51);
    EXPECT_EQ(runsOf(13), 0);
}

TEST_F(EventSteps, AWinOverAnEliteFourMemberRunsTheProgressHook) {
    town.NPC_4t_E = town.battle[10];
    town.NPC_4t_S = town.battle[21];
    struct Case {
        int slot;
        float maidStage;
        int hooks;
    };
    // List 13 is the hook. Slot 10 runs it at stage 0, slot 21 at stage 2 but not at 1, and slot 3
    // does not run it even at 2.
    for (const Case& c : {Case{10, 0, 1}, Case{21, 1, 0}, Case{21, 2, 1}, Case{3, 2, 0}}) {
        SCOPED_TRACE(c.slot);
        setNumber(town.ymcaevent, c.maidStage);
        const int before = runsOf(13);
        inBattleTalk(5, c.slot);
        director.button_O();
        EXPECT_EQ(runsOf(13), before + c.hooks);
    }
}

TEST_F(EventSteps, ThePopCatIsMetAndTouchedWithoutABattle) {
    town.NPC_popcat = town.battle[40];
    auto& touch = engine.scene().create("touch").add<ActionList>();
    auto& touched = touch.add<CountRuns>();
    town.TouchNekoAct = &touch;
    face(town.NPC_popcat);
    director.button_O();
    EXPECT_EQ(director.nanievent, 1);
    // The cat stands in battle slot 40, yet bNPC becomes 130, so here it is not an index into that
    // roster.
    EXPECT_EQ(town.bNPC, 130);
    EXPECT_TRUE(director.vsing);
    EXPECT_EQ(texts.serifuGO, "vsPOP");

    lineTyped();
    director.button_O();
    EXPECT_EQ(touched.runs, 1);
    EXPECT_EQ(touched.target, town.NPC_popcat);
    EXPECT_EQ(town.touch_nora, town.NPC_popcat);
    EXPECT_FALSE(director.vsing);
    EXPECT_EQ(director.nanievent, 1);  // inert until the stray-cat line sets its own code
    // Unlike the end of a talk, the touch puts nothing back into nearP_obj, so the cat is no
    // longer in front of the player.
    EXPECT_FALSE(town.nearP_obj);
}

}  // namespace
}  // namespace felumora::testing
