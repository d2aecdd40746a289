/*
 * Checks the town's NPC population through the Town fixture: who sits in the battle cooldown list,
 * which rotating NPCs come out at spawn points, and how story progress moves and switches props. A
 * test writes progress with t.set, then either lets time pass with run or until, or calls one town
 * method directly and reads the result. The rotation tests share hideNPC for those waiting, goNPC
 * for those standing and the Ngo flag, which has to be raised by hand before a direct NPC_go call.
 * Distances from the player matter throughout, because they decide both who may appear and who may
 * be released.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "town_fixture.h"

namespace felumora {
namespace {

using testing::Town;

// An NPC counts as resting for as long as battle_X holds its reference, whatever time it has left.
// The list keeps the order of adding, which later tests compare directly.
bool resting(const Town& t, ObjectRef npc) {
    return std::ranges::find(t.town->battle_X, npc) != t.town->battle_X.end();
}

// Each call allocates a new controller, so two of them are told apart by identity and the name
// serves just as a label.
std::shared_ptr<AnimationController> controller(const std::string& name) {
    auto made = std::make_shared<AnimationController>();
    made->name = name;
    return made;
}

TEST(BattleCooldowns, RunDownIndoorsTooAndAreNeverRenewed) {
    Town t;
    t.town->map->setActive(false);  // the countdown does not care where the player is
    // Both stand 30 units out, beyond the distance that keeps a rested NPC in the list, so time
    // alone decides here.
    const ObjectRef challenged = t.place("challenged", {30, 0, 0});
    const ObjectRef beaten = t.place("beaten", {0, 30, 0});
    t.town->AddxBNPC(challenged, 999);
    // A second call for an NPC already listed must not replace its time. If 30 took the place of
    // 999, the challenged NPC would be gone by 30.5 seconds and the last check would fail.
    t.town->AddxBNPC(challenged, 30);
    t.town->AddxBNPC(beaten, 30);
    // The two runs bracket the limit: at 29.5 seconds the beaten NPC is still listed, and at 30.5
    // it has left.
    t.run(29.5f);
    EXPECT_TRUE(resting(t, beaten));
    t.run(1);
    EXPECT_FALSE(resting(t, beaten));
    EXPECT_TRUE(resting(t, challenged));
}

// A cooldown that has run out is not enough for release; the player must also be far enough away
// in x and y. Depth is ignored, so an NPC 50 units behind the map plane but 5 across counts as 5
// away.
TEST(BattleCooldowns, AnNPCThatHasRestedWaitsForThePlayerToWalkAwayOnTheMap) {
    Town t;
    // Far off in depth, but beside the player on the map: still too near.
    const ObjectRef npc = t.place("npc", {5, 0, 50});
    t.town->AddxBNPC(npc, 1);
    // Three seconds is well past the one-second cooldown, so from here on distance is the sole
    // thing holding the NPC.
    t.run(3);
    EXPECT_TRUE(resting(t, npc));
    t.movePlayer({-3.9f, 0, 0});  // 8.9 across
    t.run(Town::frame);
    EXPECT_TRUE(resting(t, npc));
    // From 5 to -4.5 is 9.5 across, against 8.9 before, so the release distance lies between the
    // two. One frame is enough because the time has already run out.
    t.movePlayer({-4.5f, 0, 0});
    t.run(Town::frame);
    EXPECT_FALSE(resting(t, npc));
}

// Membership in challenge, shitennou or eliteNPC exempts an NPC from the timed release: after five
// seconds all three are still listed with a one-second cooldown.
TEST(BattleCooldowns, ChallengersAndTheEliteRestUntilTheyAreClearedByName) {
    Town t;
    const ObjectRef challenger = t.place("challenger", {30, 0, 0});
    const ObjectRef member = t.place("member", {0, 30, 0});
    const ObjectRef elite = t.place("elite", {-30, 0, 0});
    const ObjectRef plain = t.place("plain", {0, -30, 0});
    t.town->challenge = {challenger};
    t.town->shitennou = {member};
    t.town->eliteNPC = {elite};
    for (const ObjectRef npc : {challenger, member, elite}) t.town->AddxBNPC(npc, 1);
    t.run(5);
    EXPECT_EQ(t.town->battle_X, (std::vector{challenger, member, elite}));

    // No time passes before the clear, so the plain NPC still has its full 100 seconds and is
    // dropped by Clear_battle_X itself. The three special ones survive that call;
    // Clear_battle_X_4tn then takes out the shitennou member, and Remove_xBNPC takes the one it is
    // given.
    t.town->AddxBNPC(plain, 100);
    t.town->Clear_battle_X();
    EXPECT_EQ(t.town->battle_X, (std::vector{challenger, member, elite}));
    t.town->Clear_battle_X_4tn();
    EXPECT_EQ(t.town->battle_X, (std::vector{challenger, elite}));
    t.town->Remove_xBNPC(challenger);
    EXPECT_EQ(t.town->battle_X, (std::vector{elite}));
}

// Removing this one NPC has a side effect beyond the list: the animator held in NPC24_animator is
// switched to the controller in NPC24_animt. Both story fields must therefore be set before the
// removal.
TEST(BattleCooldowns, EndingTheCooldownOfNPC24GivesItsLookBack) {
    Town t;
    const ObjectRef npc24 = t.town->battle[24];
    auto& looks = npc24->add<Animator>(controller("after battle"));
    t.story->NPC24_animator = &looks;
    const auto usual = controller("usual");
    t.story->NPC24_animt = usual;
    t.town->AddxBNPC(npc24, 30);
    t.town->Remove_xBNPC(npc24);
    EXPECT_FALSE(resting(t, npc24));
    EXPECT_EQ(looks.controller(), usual);
}

// A town with three far spawn points around the player.
void spawnPoints(Town& t) {
    // These three are the general draw. The park, riverside and game centre are kept in fields of
    // their own, so an NPC found at one of them did not come from this list. All six lie at least
    // 20 units from the origin, far enough not to be refused for nearness.
    t.town->NPCXYZobj = {t.place("east", {20, 0, 0}), t.place("north", {0, 20, 0}), t.place("west", {-20, 0, 0})};
    t.town->setxyz_park = t.place("park", {0, -20, 0});
    t.town->setxyz_TORA = t.place("riverside", {20, 20, 0});
    t.town->setxyz_gc = t.place("game centre", {-20, -20, 0});
}

TEST(RotatingNPCs, ABeginnerMeetsTheHelpersFirstEveryFourSeconds) {
    Town t;
    spawnPoints(t);
    const auto& battle = t.town->battle;
    // battle[3] is first in the hiding list yet is the one left over after twelve seconds, so the
    // helpers are picked by who they are and not by taking the list from the front.
    t.town->hideNPC = {battle[3], battle[26], battle[25], battle[32]};
    EXPECT_NEAR(t.until([&] { return battle[32]->activeSelf(); }), 4, 0.01);
    EXPECT_EQ(battle[32]->position(), t.town->setxyz_park->position());
    // Each wait is measured from the arrival before it, so four seconds is the gap between two
    // NPCs and not a time since the start.
    EXPECT_NEAR(t.until([&] { return battle[25]->activeSelf(); }), 4, 0.01);
    EXPECT_NEAR(t.until([&] { return battle[26]->activeSelf(); }), 4, 0.01);
    EXPECT_EQ(t.town->goNPC, (std::vector{battle[32], battle[25], battle[26]}));
    EXPECT_EQ(t.town->hideNPC, (std::vector{battle[3]}));
}

// A refusal leaves the NPC hidden and goTimer at 6, and the next attempt comes one frame later.
// Starting the full four-second wait again would fail the last check, which runs a single frame.
TEST(RotatingNPCs, ARefusedSpawnPointIsTriedAgainOnTheNextFrame) {
    struct Case {
        const char* why;
        glm::vec3 point;
        bool wandererNear, catNear;
    } cases[] = {
        {"too near the player", {9, 0, 0}, false, false},
        {"a wanderer stands there", {20, 0, 0}, true, false},
        {"a stray cat sits there", {20, 0, 0}, false, true},
    };
    for (const auto& c : cases) {
        Town t;
        const ObjectRef npc = t.town->battle[3];
        t.town->hideNPC = {npc};
        t.town->NPCXYZobj = {t.place("spawn", c.point)};
        // The wanderer and the cat are placed in every case, 4.9 units from the point on different
        // axes, but are active just where the row says so. Later they are switched off without
        // being moved, which shows that an inactive one does not block.
        const ObjectRef wanderer = t.place("wanderer", c.point + glm::vec3(0, 4.9f, 0), c.wandererNear);
        t.town->walkNPC = {wanderer};
        const ObjectRef stray = t.place("stray", c.point + glm::vec3(4.9f, 0, 0), c.catNear);
        t.town->nora_at_MAP = {stray};
        t.run(4);
        EXPECT_FALSE(npc->activeSelf()) << c.why;
        EXPECT_FLOAT_EQ(t.town->goTimer, 6) << c.why;
        // This undoes all three causes at once so that the same steps serve every row. The player
        // ends up 29 units from the point at x 9 and 40 from the one at x 20.
        t.movePlayer({-20, 0, 0});
        wanderer->setActive(false);
        stray->setActive(false);
        t.run(Town::frame);
        EXPECT_TRUE(npc->activeSelf()) << c.why;
    }
}

// The previous place is avoided but not forbidden. With a single point every draw repeats it, so
// attempts reaches 10 and the NPC is put there all the same; with a second place among the four
// entries, the NPC is expected at that other one.
TEST(RotatingNPCs, TheLastSpawnPointIsDrawnAgainUpToTenTimes) {
    Town t;
    const ObjectRef last = t.place("last", {20, 0, 0});
    const ObjectRef other = t.place("other", {0, 20, 0});
    for (const auto& [points, expected] :
         {std::pair{std::vector{last}, last}, std::pair{std::vector{last, last, last, other}, other}}) {
        const ObjectRef npc = t.place("npc", {}, false);
        t.town->hideNPC = {npc};
        t.town->NPCXYZobj = points;
        t.town->lastRandomXYZ = last->position();
        // NPC_goOK places whoever randomNPC holds, so a direct call needs it filled beforehand,
        // along with the last position that the draw is compared to.
        t.town->randomNPC = npc;
        t.town->NPC_goOK();
        EXPECT_TRUE(npc->activeSelf());
        EXPECT_EQ(npc->position(), expected->position());
        EXPECT_EQ(t.town->lastRandomXYZ, expected->position());
        if (points.size() == 1) {
            EXPECT_EQ(t.town->attempts, 10);
        }
        // Emptied so that the second round begins with nobody listed as standing.
        t.town->goNPC.clear();
    }
}

// Four NPCs standing shorten the twenty seconds to 20 - 4 = 16. If the oldest is near the player
// it is moved to the back of goNPC and the next oldest leaves instead.
TEST(RotatingNPCs, TheOldestLeavesAfterTwentySecondsLessOneForEachOneStanding) {
    for (const bool oldestNearby : {false, true}) {
        Town t;
        std::vector<ObjectRef> standing;
        for (int i = 0; i < 4; ++i) standing.push_back(t.place("npc" + std::to_string(i), {20, 5.0f * i, 0}));
        // Twelve units keeps an NPC in place, while the 20 or more of the others does not.
        if (oldestNearby) standing[0]->local.position = {12, 0, 0};
        t.town->goNPC = standing;
        const float waited = t.until([&] { return t.town->goNPC.size() < 4; });
        const ObjectRef gone = oldestNearby ? standing[1] : standing[0];
        // Passing over a nearby NPC costs one more frame, so both bounds shift by Town::frame in
        // that case. The quarter second above 16 is tolerance.
        EXPECT_GT(waited, 16 + (oldestNearby ? Town::frame : 0)) << oldestNearby;
        EXPECT_LE(waited, 16.25f + (oldestNearby ? Town::frame : 0)) << oldestNearby;
        EXPECT_FALSE(gone->activeSelf());
        EXPECT_EQ(t.town->hideNPC, (std::vector{gone}));
        if (oldestNearby) {
            // Standing 1 has left and 0 has gone to the back, which gives 2, 3, 0.
            EXPECT_EQ(t.town->goNPC, (std::vector{standing[2], standing[3], standing[0]}));
        }
    }
}

TEST(RotatingNPCs, ProgressDecidesWhoMayComeOutAndWhere) {
    struct Case {
        const char* who;
        const char* badges;
        // A function and not a reference, because the table is built before any Town exists and
        // each row gets a new one.
        std::function<ObjectRef(Town&)> npc;
        std::function<void(Town&)> setUp;
        bool comes;
        const char* at;  // the spawn point's name; empty for any
    } cases[] = {
        {"rat friend, three badges", "11100000", [](Town& t) { return t.town->NPC_Rat; }, [](Town&) {}, false, ""},
        {"rat friend, to a boy without it", "11110000", [](Town& t) { return t.town->NPC_Rat; },
         [](Town& t) {
             // Puts the park 3 units from the player, nearer than the 9 that is refused as too
             // near in the spawn point test, and the rat friend is then expected at the riverside.
             t.town->setxyz_park->local.position = {3, 0, 0};
         },
         true, "riverside"},
        {"rat friend, when owned", "11110000", [](Town& t) { return t.town->NPC_Rat; },
         [](Town& t) { t.set("rat", number(16)); }, true, ""},
        {"tiger, without skill 2", "11110000", [](Town& t) { return t.town->NPC_tora; }, [](Town&) {}, false, ""},
        {"tiger, with skill 2", "11110000", [](Town& t) { return t.town->NPC_tora; },
         [](Town& t) { t.set("skill2", number(1)); }, true, "riverside"},
        {"DIY helper, studio locked", "11110000", [](Town& t) { return t.town->NPC_canDIY[0]; }, [](Town&) {}, false,
         ""},
        {"DIY helper, studio open", "11110000", [](Town& t) { return t.town->NPC_canDIY[0]; },
         [](Town& t) { t.set("diy", number(1)); }, true, ""},
        {"DIY girl, three badges", "11100000", [](Town& t) { return t.town->NPC_DoomerGirl; },
         [](Town& t) { t.set("diy", number(1)); }, false, ""},
        {"NPC 8 without badge 5", "11111011", [](Town& t) { return t.town->battle[8]; }, [](Town&) {}, false, ""},
        {"NPC 8 with badge 5", "00000100", [](Town& t) { return t.town->battle[8]; }, [](Town&) {}, true, ""},
    };
    for (const auto& c : cases) {
        Town t;
        spawnPoints(t);
        t.town->NPC_Rat = t.place("rat friend", {}, false);
        t.town->NPC_tora = t.place("tiger", {}, false);
        t.town->NPC_DoomerGirl = t.place("DIY girl", {}, false);
        // The DIY girl is in this list too, so an open studio applies to her as well, yet with
        // three badges she still stays hidden.
        t.town->NPC_canDIY = {t.place("DIY helper", {}, false), t.town->NPC_DoomerGirl};
        t.set("badges", Value(std::string(c.badges)));
        c.setUp(t);
        const ObjectRef npc = c.npc(t);
        // As the single candidate, a refused NPC cannot be replaced by another one, so its active
        // state is the whole answer.
        t.town->hideNPC = {npc};
        t.town->Ngo = true;
        t.town->NPC_go();
        EXPECT_EQ(npc->activeSelf(), c.comes) << c.who;
        if (std::string(c.at) == "riverside") {
            EXPECT_EQ(npc->position(), t.town->setxyz_TORA->position()) << c.who;
        }
        // The request is used up whether or not somebody came out: Ngo drops and randomNPC is
        // empty after a refusal too.
        EXPECT_FALSE(t.town->Ngo) << c.who;
        EXPECT_FALSE(t.town->randomNPC) << c.who;
    }
}

TEST(RotatingNPCs, NPCsStandingInAPropsPlaceSwapWithIt) {
    Town t;
    spawnPoints(t);
    const auto& battle = t.town->battle;
    for (int pair = 0; pair < 5; ++pair) {
        t.town->NPC_NOb.push_back(t.place("prop" + std::to_string(pair), {}));
        t.town->NPC_gob_obj.push_back(t.place("stand-in" + std::to_string(pair), {}, false));
    }
    // The 1 at index 5 is what lets battle[8] come out at all.
    t.set("badges", Value(std::string("00000100")));
    battle[2]->setActive(true);
    for (const ObjectRef npc : {battle[8], battle[17]}) {
        t.town->hideNPC = {npc};
        t.town->Ngo = true;
        t.town->NPC_go();
        ASSERT_TRUE(npc->activeSelf());
    }
    EXPECT_FALSE(battle[2]->activeSelf());
    EXPECT_FALSE(t.town->NPC_NOb[1]->activeSelf());
    EXPECT_TRUE(t.town->NPC_gob_obj[1]->activeSelf());
    // Prop 0 belongs to no NPC shown here and must stay, which catches a swap at the wrong index.
    EXPECT_TRUE(t.town->NPC_NOb[0]->activeSelf());

    // No time passes afterwards, so the empty battle_X below comes from NPC_hide_All and not from
    // a cooldown that ran out.
    t.town->AddxBNPC(battle[17], 999);
    t.town->NPC_hide_All();
    EXPECT_TRUE(t.town->goNPC.empty());
    EXPECT_FALSE(battle[8]->activeSelf() || battle[17]->activeSelf());
    EXPECT_TRUE(battle[2]->activeSelf());
    EXPECT_TRUE(t.town->NPC_NOb[1]->activeSelf());
    EXPECT_FALSE(t.town->NPC_gob_obj[1]->activeSelf());
    EXPECT_TRUE(t.town->battle_X.empty());
}

TEST(RotatingNPCs, TheNoChallengeRollLeavesMoreNPCsAloneBeforeTheFirstBadges) {
    // Two yes-or-no results, stopchallenge and resting, give four pairs. The last pair is in no
    // expected list; it is named so that it would show up as a failure if it ever occurred.
    enum Outcome { mayChallenge, restsLong, justWalksBy, restsButMayChallenge };
    struct Case {
        const char* badges;
        std::vector<Outcome> possible;
    } cases[] = {
        {"00000000", {mayChallenge, restsLong}},
        {"00001111", {mayChallenge, restsLong}},
        {"10000000", {mayChallenge, restsLong, justWalksBy}},
        {"11111111", {mayChallenge}},
    };
    for (const auto& c : cases) {
        Town t;
        t.town->NPCXYZobj = {t.place("spawn", {20, 0, 0})};
        const ObjectRef npc = t.town->battle[3];
        auto& walker = npc->add<NPC>();
        t.set("badges", Value(std::string(c.badges)));
        std::set<Outcome> seen;
        // The outcome is drawn at random, so many shows are needed before each possible one can be
        // expected to have turned up.
        for (int show = 0; show < 200; ++show) {
            // Set to true before each show, so a false read afterwards was written by that show.
            walker.stopchallenge = true;
            t.town->hideNPC = {npc};
            t.town->Ngo = true;
            t.town->NPC_go();
            ASSERT_TRUE(npc->activeSelf());
            const bool rests = resting(t, npc);
            seen.insert(walker.stopchallenge ? (rests ? restsLong : justWalksBy)
                                             : (rests ? restsButMayChallenge : mayChallenge));
            // Also empties battle_X, without which one long rest would count as resting in every
            // later round.
            t.town->NPC_hide_All();
        }
        // The set sorts by enumerator value, so the expected lists must follow the order of
        // Outcome.
        EXPECT_EQ(std::vector(seen.begin(), seen.end()), c.possible) << c.badges;
    }
}

// From stage 1 on, the members resting number one less than the stage: stage 4 rests three and
// stage 5 all four. Stage 5 also hides the exits and the champion of the other look, and sets
// NPCloseChange[1].
TEST(StoryProps, TheEliteFourHallFollowsTheStageOnlyWithEveryBadge) {
    struct Case {
        int stage;
        const char* badges;
        int look;
        const char* doors;  // hall doors shown, in order
        bool boysChampion, girlsChampion, exitsShown;
        int stageAfter;
        int resting;  // members under cooldown, in order
    } cases[] = {
        {0, "11111111", 0, "111", false, false, true, 0, 0},
        {3, "11111110", 0, "111", false, false, true, 0, 0},  // seven badges start the hall over
        {1, "11111111", 0, "111", true, true, true, 1, 0},
        {2, "11111111", 0, "011", true, true, true, 2, 1},
        {4, "11111111", 0, "000", true, true, true, 4, 3},
        {5, "11111111", 0, "000", true, false, false, 5, 4},
        {5, "11111111", 1, "000", false, true, false, 5, 4},
    };
    for (const auto& c : cases) {
        Town t;
        // Door 1 starts shown and the others hidden, so 111 requires doors to be switched on and
        // 000 requires one to be switched off.
        for (int i = 0; i < 3; ++i) t.town->DoorX_4tn.push_back(t.place("door" + std::to_string(i), {}, i == 1));
        t.town->exit_doorX_4tn = {t.place("exit", {})};
        // A boy (even look code) meets champion G, a girl champion B.
        t.town->NPC_champion_G = t.place("boys champion", {});
        t.town->NPC_champion_B = t.place("girls champion", {});
        t.town->NPC_4t_F = t.place("first", {30, 0, 0});
        t.town->NPC_4t_M = t.place("second", {30, 5, 0});
        t.town->NPC_4t_E = t.place("third", {30, 10, 0});
        t.town->NPC_4t_S = t.place("fourth", {30, 15, 0});
        t.set("eliteStage", number(c.stage));
        t.set("badges", Value(std::string(c.badges)));
        t.set("look", number(c.look));
        t.town->checkNPCobjOFFON();
        std::string doors;
        for (const ObjectRef door : t.town->DoorX_4tn) doors += door->activeSelf() ? '1' : '0';
        const std::string line = std::to_string(c.stage) + " " + c.badges + " " + std::to_string(c.look);
        EXPECT_EQ(doors, c.doors) << line;
        EXPECT_EQ(t.town->NPC_champion_G->activeSelf(), c.boysChampion) << line;
        EXPECT_EQ(t.town->NPC_champion_B->activeSelf(), c.girlsChampion) << line;
        EXPECT_EQ(t.town->exit_doorX_4tn[0]->activeSelf(), c.exitsShown) << line;
        EXPECT_EQ(asInt(t.get("eliteStage")), c.stageAfter) << line;
        const std::vector members{t.town->NPC_4t_F, t.town->NPC_4t_M, t.town->NPC_4t_E, t.town->NPC_4t_S};
        // Takes the first members in the fixed order F, M, E, S, so both who rests and in what
        // order are checked.
        EXPECT_EQ(t.town->battle_X, std::vector(members.begin(), members.begin() + c.resting)) << line;
        EXPECT_EQ(t.story->NPCloseChange[1], c.stage == 5) << line;
    }
}

// Two states are applied in turn to the same objects, so checkNPCobjOFFON has to undo what it did
// before as well as do it.
TEST(StoryProps, TheMaidTheFragmentsTheDIYPeopleAndThePopCatFollowProgress) {
    Town t;
    auto& town = *t.town;
    town.mapobjs = t.roster("area", 10);
    const ObjectRef maid = town.npc[12];
    const ObjectRef teacher = town.npc[17];
    town.map_eventOBJ_pickup = {t.place("fragment0", {}), t.place("fragment1", {})};
    town.skillD_pickup = {t.bind("picked0", Value(true)), t.bind("picked1", Value(false))};
    town.NPC_DIY = t.place("DIY", {}, false);
    town.NPC_popcat = t.place("pop cat", {}, false);
    t.story->Chad_img = &t.place("teacher picture", {}).get()->add<SpriteRenderer>();
    t.story->Chad_img_0 = std::make_shared<Sprite>(Sprite{"before"});
    t.story->Chad_img_1 = std::make_shared<Sprite>(Sprite{"after"});

    t.set("badges", Value(std::string("11000100")));
    t.set("ymca", number(1));
    t.set("popcat", Value(true));
    town.checkNPCobjOFFON();
    EXPECT_EQ(maid->parent(), town.mapobjs[9]);
    EXPECT_EQ(maid->local.position, glm::vec3(-2.5f, -2.1f, 0));
    EXPECT_FALSE(town.map_eventOBJ_pickup[0]->activeSelf());
    EXPECT_TRUE(town.map_eventOBJ_pickup[1]->activeSelf());
    EXPECT_TRUE(town.battle[19]->activeSelf());
    EXPECT_TRUE(town.NPC_DIY->activeSelf());
    EXPECT_TRUE(town.NPC_popcat->activeSelf());
    EXPECT_EQ(t.story->Chad_img->sprite->name, "before");
    // While teacherBefore and teacherAfter are unset, the teacher goes to fixed local spots, this
    // one before skillD is 1 and another after.
    EXPECT_EQ(teacher->local.position, glm::vec3(6.98f, 4.3f, 0));

    t.set("badges", Value(std::string("10000000")));
    t.set("ymca", number(0));
    t.set("popcat", Value(false));
    t.set("skillD", number(1));
    town.checkNPCobjOFFON();
    EXPECT_EQ(maid->parent(), town.mapobjs[1]);
    EXPECT_EQ(maid->local.position, glm::vec3(6.211f, 0.668f, 0));
    // Hidden although picked1 is still false, so the pickup flag is not the sole condition.
    EXPECT_FALSE(town.map_eventOBJ_pickup[1]->activeSelf());
    EXPECT_FALSE(town.battle[19]->activeSelf());
    EXPECT_FALSE(town.NPC_DIY->activeSelf());
    EXPECT_FALSE(town.NPC_popcat->activeSelf());
    EXPECT_EQ(t.story->Chad_img->sprite->name, "after");
    EXPECT_EQ(teacher->local.position, glm::vec3(3.5f, 13.72f, 0));

    // Given his two posts, the teacher goes to the one that his progress names, in that post's place.
    const ObjectRef shrine = t.place("shrine", {100, 0, 0});
    town.teacherBefore = t.place("post before", {18.5f, 22.2f, 0});
    town.teacherAfter = t.place("post after", {4, 5, 0});
    // Passing false keeps the local position, so the post at (4, 5) lands at 100 + 4 = 104 in the
    // world. The teacher must take over the parent as well as the offset to match it.
    town.teacherAfter->setParent(shrine, false);
    town.checkNPCobjOFFON();
    EXPECT_EQ(teacher->parent(), shrine);
    EXPECT_EQ(teacher->position(), glm::vec3(104, 5, 0));
    t.set("skillD", number(0));
    town.checkNPCobjOFFON();
    EXPECT_EQ(teacher->position(), glm::vec3(18.5f, 22.2f, 0));
}

}  // namespace
}  // namespace felumora
