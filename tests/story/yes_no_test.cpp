/*
 * Puts answers to questions that open a yes/no box and checks what each answer changes in
 * director, town, player and texts. The first test goes through the whole path by key presses; the
 * rest stage a question with asked and call director.sel_YES or sel_NO directly. Tests that loop
 * over cases reuse one fixture, so flags, numbers and list run counts carry over from case to
 * case. That is why a case first resets what it checks, or compares a count with the one taken
 * just before the answer.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "common/log.h"
#include "platform/device/stored_settings.h"
#include "story/story_scene.h"

namespace felumora::testing {
namespace {

// The code need not match the talker. Event objects are asked with code 0, and the professor's
// question uses battle[39] with code 7.
struct Answers : StoryScene {
    /// A question from this talker is on screen with its choice box.
    void asked(ObjectRef talker, int code) {
        idle();
        town.Dnpc_obj = talker;
        town.nearP_obj = talker;
        town.bNPC = code;
        // msgsel is set before lineTyped, so the line that finishes typing is already marked as
        // one that wants a choice.
        texts.msgsel = true;
        lineTyped();
    }
};

TEST_F(Answers, ThePadAnswersTheDeleteAllConversationAndOnlyYesYesNoYesNoYesErases) {
    const auto folder = std::filesystem::temp_directory_path() / "felumora-delete-all";
    // A failed ASSERT inside the loop returns before the removal at the end of the test, so a
    // folder from such a run may still be here.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto settings = std::make_shared<device::StoredSettings>(folder / "settings.txt");
    engine.provide(settings);
    engine.scene().create("input").add<PadToDirector>().player = &player;
    town.select = {town.npc[10]};

    // The first sequence is the one that erases, and sequences.front() relies on that position.
    // Each other sequence agrees with it up to its own last answer and goes wrong there, at
    // question 1, 2, 3, 4, 5 and 6 in turn. For example {true, true, true} fails at the third
    // question, which wants a no.
    const std::vector<std::vector<bool>> sequences = {{true, true, false, true, false, true},
                                                      {false},
                                                      {true, false},
                                                      {true, true, true},
                                                      {true, true, false, false},
                                                      {true, true, false, true, true},
                                                      {true, true, false, true, false, false}};
    for (const auto& answers : sequences) {
        SCOPED_TRACE(answers.size());
        // Written anew for each sequence, because the erasing one removes the key and later rounds
        // would then find it missing for the wrong reason.
        settings->setString("volume", "0.5");
        idle();
        player.canO = true;
        face(town.npc[10]);
        press(input::KeyCode::z);
        EXPECT_EQ(texts.serifuGO, "NPCs[10]");
        EXPECT_EQ(director.check_Delsavedata, 0);  // whatever the last talk left
        std::vector<std::string> questions{texts.serifuGO};
        for (bool yes : answers) {
            lineTyped();
            ASSERT_TRUE(choiceShown());
            // The cursor starts on yes, so a no takes one press down before the confirming key.
            if (!yes) press(input::KeyCode::down);
            press(input::KeyCode::z);
            // After the last answer the window is closed and serifuGO is no new question. The
            // right sequence therefore collects six questions for its six answers, counting the
            // one put in before the loop.
            if (player.msgOBJ->activeSelf()) questions.push_back(texts.serifuGO);
        }
        const bool erased = answers == sequences.front();
        if (erased) {
            EXPECT_EQ(questions, (std::vector<std::string>{"NPCs[10]", "other[18]", "other[19]", "other[18]",
                                                           "other[19]", "other[20]"}));
        }
        EXPECT_EQ(settings->hasKey("volume"), !erased);
        EXPECT_EQ(yesLists[1]->runs, erased ? 1 : 0);
        EXPECT_EQ(director.nanievent, 0);
        EXPECT_FALSE(player.msgOBJ->activeSelf());
        // Erasing leaves Busy set and nearP_obj empty, unlike a talk that ends early. Busy and the
        // run count are put back here, and nearP_obj below, so that the next sequence starts as
        // the first did.
        if (erased) {
            EXPECT_TRUE(flagOf(player.Busy));
            EXPECT_FALSE(town.nearP_obj);
            yesLists[1]->runs = 0;
            setFlag(player.Busy, false);
        }
        town.nearP_obj = town.npc[10];
    }
    std::filesystem::remove_all(folder);
}

TEST_F(Answers, ASkillQuestionStoresTheSkillOnYesAndCancelsOnNo) {
    struct Case {
        int reward;
        bool yes;
        float skill;
        int sound;
    };
    // A yes turns rewards 9, 10, 11 and 12 into skills 2, 3, 5 and 8 with sound 6. A no on reward
    // 10 leaves the skill at 0 with sound 1. Both clear the pending reward and the battle flags.
    for (const Case& c : {Case{9, true, 2, 6}, Case{10, true, 3, 6}, Case{11, true, 5, 6}, Case{12, true, 8, 6},
                          Case{10, false, 0, 1}}) {
        SCOPED_TRACE(c.reward);
        asked(town.battle[3], 3);
        // Zeroed in each round: otherwise the no case would still see the 8 stored by the yes
        // before it.
        setNumber(director.nowPskill, 0);
        director.getBadges = c.reward;
        director.vsing = true;
        town.X_NPCbattleCountdown = true;
        director.nanievent = -1;
        const int hooks = runsOf(13);
        c.yes ? director.sel_YES() : director.sel_NO();
        EXPECT_FLOAT_EQ(numberOf(director.nowPskill), c.skill);
        EXPECT_EQ(runsOf(13), hooks + (c.yes ? 1 : 0));
        EXPECT_EQ(soundsPlayed().back(), c.sound);
        EXPECT_EQ(director.getBadges, 0);
        EXPECT_FALSE(director.vsing);
        EXPECT_FALSE(town.X_NPCbattleCountdown);
        EXPECT_EQ(director.nanievent, 0);
        EXPECT_FALSE(player.msgOBJ->activeSelf());
    }
    EXPECT_FLOAT_EQ(player.anim->getFloat("get"), 22);
}

TEST_F(Answers, TheFriendToDeckQuestionRunsItsListOnYesAndEndsTheTalkOnNo) {
    // The yes round comes first and takes list 15 to one run. After the no round that count is
    // still 1, which shows that the no did not run it, while list 5 has gone from 0 to 1.
    for (bool yes : {true, false}) {
        asked(town.battle[3], 3);
        director.checkGetPAWOgoDeck = true;
        director.vsing = true;
        yes ? director.sel_YES() : director.sel_NO();
        EXPECT_FALSE(director.checkGetPAWOgoDeck);
        EXPECT_FALSE(director.vsing);
        EXPECT_EQ(runsOf(15), 1);
        EXPECT_EQ(runsOf(5), yes ? 0 : 1);
    }
}

TEST_F(Answers, TheTicketIsBoughtWithTwoThousandAndRefusedWithLess) {
    // The two sides of the price limit: exactly 2000 buys, 1999 is refused. Both answers replace
    // the question with a plain line, so the choice box and msgsel are gone either way.
    for (float money : {2000.0f, 1999.0f}) {
        SCOPED_TRACE(money);
        asked(town.npc[19], 19);
        setNumber(director.kane_Float, money);
        // Cleared in each round, since the purchase with 2000 would otherwise leave the ticket in
        // place for the refusal.
        setFlag(director.challengeticket, false);
        director.msg_okane_v->setActive(true);
        director.msg_okane_v_minus->setActive(true);
        director.sel_YES();
        const bool bought = money >= 2000;
        EXPECT_EQ(flagOf(director.challengeticket), bought);
        EXPECT_EQ(director.nanievent, bought ? -9011 : -1);
        EXPECT_EQ(texts.serifuGO, bought ? "other[34]" : "other[33]");
        EXPECT_EQ(director.msg_okane_v->activeSelf(), bought);
        EXPECT_FALSE(director.msg_okane_v_minus->activeSelf());
        EXPECT_FALSE(choiceShown());
        EXPECT_FALSE(texts.msgsel);
    }
}

TEST_F(Answers, ASecondYesAtTheStoneStatueStartsTheEliteFourOver) {
    town.stonestatue = {town.map_eventOBJ[13]};
    town.DoorX_4tn = {hidden("door1"), hidden("door2")};
    setNumber(director.OBJ4tn_ON, 3);
    asked(town.map_eventOBJ[13], 0);
    director.sel_YES();
    // The first yes merely asks again: the flag remembers that a confirmation is pending and the
    // stage stays at 3. The second yes, finding the flag set, clears it, puts the stage back to 1
    // and shows the doors hidden above.
    EXPECT_TRUE(director.stonestatue_CancelChallenge);
    EXPECT_EQ(texts.serifuGO, "other[67]");
    EXPECT_TRUE(texts.msgsel);
    EXPECT_FLOAT_EQ(numberOf(director.OBJ4tn_ON), 3);

    lineTyped();
    director.sel_YES();
    EXPECT_FALSE(director.stonestatue_CancelChallenge);
    EXPECT_FLOAT_EQ(numberOf(director.OBJ4tn_ON), 1);
    for (ObjectRef door : town.DoorX_4tn) EXPECT_TRUE(door->activeSelf());
    // The statue is asked with code 0, yet list 7 runs and list 0 does not, so the talker object
    // decides here and not the code.
    EXPECT_EQ(yesLists[7]->runs, 1);
    EXPECT_EQ(yesLists[0]->runs, 0);
    EXPECT_FALSE(town.nearP_obj);
}

TEST_F(Answers, BattleQuestionsStartTheBattleOnTheirMap) {
    town.NPC_shop = town.npc[1];
    town.shitennou = {town.battle[10], town.battle[11], town.battle[20], town.battle[21]};
    struct Case {
        ObjectRef npc;
        int code, opponent;
        float map;
    };
    // npc[1], set as NPC_shop above, is asked with code 1 but becomes opponent 30. The others keep
    // their code as the opponent. The last number is the map, expected both in BmapCode and in
    // vs_map.
    for (const Case& c :
         {Case{town.npc[1], 1, 30, 10}, Case{town.battle[39], 39, 39, 17}, Case{town.battle[34], 34, 34, 12},
          Case{town.battle[10], 10, 10, 15}, Case{town.battle[11], 11, 11, 14}, Case{town.battle[20], 20, 20, 16},
          Case{town.battle[21], 21, 21, 13}}) {
        SCOPED_TRACE(c.code);
        asked(c.npc, c.code);
        setFlag(player.Busy, true);
        director.sel_YES();
        EXPECT_TRUE(director.vsing);
        EXPECT_TRUE(director.X_GameButtonEvent);
        EXPECT_FALSE(flagOf(player.Busy));
        EXPECT_EQ(town.bNPC, c.opponent);
        EXPECT_FLOAT_EQ(numberOf(director.BmapCode), c.map);
        EXPECT_EQ(director.vs_map, static_cast<int>(c.map));
    }
    // A yes while a battle is under way does nothing.
    asked(town.battle[39], 39);
    director.vsing = true;
    // The loop left map 13 here. With 0 in its place, a battle wrongly started against 39 would
    // show up as map 17.
    setNumber(director.BmapCode, 0);
    director.sel_YES();
    EXPECT_FLOAT_EQ(numberOf(director.BmapCode), 0);
}

TEST_F(Answers, TheProfessorsNoDependsOnTheQuestion) {
    struct Case {
        int code;
        int home;
        std::string line;
    };
    // The pending code picks the outcome of a no: -3399 runs list 18, 3399 runs nothing there, and
    // -1 brings up a further line. In that last case bNPC becomes 39, although the question was
    // asked with 7.
    for (const Case& c : {Case{-3399, 1, ""}, Case{3399, 0, ""}, Case{-1, 0, "NPC_ll[39]"}}) {
        SCOPED_TRACE(c.code);
        const int before = runsOf(18);
        asked(town.battle[39], 7);
        director.nanievent = c.code;
        director.sel_NO();
        EXPECT_EQ(runsOf(18), before + c.home);
        EXPECT_EQ(texts.serifuGO, c.line);
        if (!c.line.empty()) {
            EXPECT_EQ(director.nanievent, -1);
            EXPECT_EQ(town.bNPC, 39);
            EXPECT_FALSE(choiceShown());
        }
    }
}

TEST_F(Answers, AYesSetsTheCodeToZeroAndRunsTheTalkersOwnListWhenItHasNoAnswerOfItsOwn) {
    struct Case {
        ObjectRef talker;
        int code;
        int list;
    };
    // The code picks the list for npc[7] and battle[40], and event object 3 with code 0 gets list
    // 0. Event object 10 also has code 0 but runs list 6.
    for (const Case& c : {Case{town.npc[7], 7, 7}, Case{town.map_eventOBJ[3], 0, 0}, Case{town.battle[40], 40, 40},
                          Case{town.map_eventOBJ[10], 0, 6}}) {
        SCOPED_TRACE(c.list);
        asked(c.talker, c.code);
        // A value other than 0, so that the check after the answer proves that the yes cleared it.
        director.nanievent = -6691;
        const int before = yesLists[c.list]->runs;
        director.sel_YES();
        EXPECT_EQ(yesLists[c.list]->runs, before + 1);
        EXPECT_EQ(director.nanievent, 0);
    }
    EXPECT_TRUE(director.XbgmCheck);  // event object 10 holds the music

    asked(town.npc[16], 16);  // the time-slip cat agrees to the slip
    director.sel_YES();
    EXPECT_TRUE(flagOf(director.katsuo_go_timeslip));
    EXPECT_EQ(texts.serifuGO, "other[53]");
    // The yes leads to another line here, and the code is left at -1 instead of the 0 of the cases
    // above.
    EXPECT_EQ(director.nanievent, -1);
}

TEST_F(Answers, ANoIsLoggedHidesTheRankingAndMoneyPanelsAndClosesTheTalk) {
    log::Capture lines;
    asked(town.npc[7], 7);
    director.PVP_Leaderboard->setActive(true);
    director.msg_okane_v->setActive(true);
    director.sel_NO();
    EXPECT_TRUE(lines.contains("sel_NO"));
    EXPECT_FALSE(director.PVP_Leaderboard->activeSelf());
    EXPECT_FALSE(director.msg_okane_v->activeSelf());
    EXPECT_EQ(director.nanievent, 0);
    EXPECT_FALSE(choiceShown());
    // A plain no keeps the talker as the near object, whereas erasing the data and restarting at
    // the statue both clear it.
    EXPECT_EQ(town.nearP_obj, town.npc[7]);
}

}  // namespace
}  // namespace felumora::testing
