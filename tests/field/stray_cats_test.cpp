/*
 * Plays the town's stray cats through NPCmanager and checks when a cat comes out, where it stands,
 * which coat it wears and when it goes home. A cat moves between two lists: nekolist holds those
 * at home, nora_at_MAP those out walking, with the oldest at the front. The timed tests run the
 * engine with until() and compare the seconds it returns. The others set the manager's fields by
 * hand and call its methods directly, with NORAobj naming the cat about to be sent out.
 */
#include "field/stray_cats.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "town_fixture.h"

namespace felumora {
namespace {

using testing::Town;

// Looks only at the walking list and not at the cat's active flag, so the tests have to check the
// two separately.
bool onMap(const Town& t, ObjectRef cat) {
    return std::ranges::find(t.town->nora_at_MAP, cat) != t.town->nora_at_MAP.end();
}

// Sorts a copy, because the span gives read-only access to the codes. Repeated codes stay in, so
// two tables compare equal only when each code occurs equally often in both.
std::vector<int> sorted(std::span<const int> codes) {
    std::vector<int> copy(codes.begin(), codes.end());
    std::ranges::sort(copy);
    return copy;
}

// The delay has two parts: a fixed 3 seconds until isMakingNORA turns on, then a random wait of 1
// to 4 seconds. until() answers in whole frames while the wait can be any fraction, hence the
// slack of one frame on either side.
TEST(StrayCats, TheFirstCatComesThreeSecondsAndItsWaitAfterTheTownShows) {
    Town t;
    const ObjectRef stray = t.cat("stray");
    t.town->nekolist = {stray};
    t.town->MakeXYZobj = {t.place("spawn", {20, 0, 0})};
    EXPECT_NEAR(t.until([&] { return t.town->isMakingNORA; }), 3, 0.01);
    // Read as soon as the flag turns on, since the next measurement starts from this moment and is
    // compared with this value.
    const float wait = t.town->RandomWait;
    EXPECT_GE(wait, 1);
    EXPECT_LE(wait, 4);
    const float waited = t.until([&] { return stray->activeSelf(); });
    EXPECT_GE(waited, wait - Town::frame);
    EXPECT_LE(waited, wait + Town::frame);
    EXPECT_TRUE(onMap(t, stray));
    EXPECT_TRUE(t.town->nekolist.empty());
    EXPECT_EQ(stray->position(), glm::vec3(20, 0, 0));
    const int coat = stray->get<NORAneko>()->nekoCODE;
    EXPECT_TRUE(coat >= 101 && coat <= 131 && coat != strays::popCat) << coat;
}

// One cat alone leaves after 38 to 40 seconds, four cats let the first go after 26 to 28. The two
// windows do not overlap, so a delay that ignored the number of cats would fail one of the cases.
TEST(StrayCats, TheOldestCatGoesHomeSoonerTheMoreCatsWalk) {
    for (const int walking : {1, 4}) {
        Town t;
        std::vector<ObjectRef> cats;
        for (int i = 0; i < walking; ++i)
            cats.push_back(t.cat("cat" + std::to_string(i), 101, {30, 5.0f * i, 0}, true));
        t.town->nora_at_MAP = cats;
        const float waited = t.until([&] { return !cats[0]->activeSelf(); });
        // With 1 cat this is 5 + 37 - 4 = 38, with 4 cats 5 + 37 - 16 = 26. The 2 seconds allowed
        // on top cover the random part of the delay.
        const float shortest = 5 + 37 - 4.0f * walking;
        EXPECT_GE(waited, shortest) << walking;
        EXPECT_LE(waited, shortest + 2 + Town::frame) << walking;
        EXPECT_FALSE(onMap(t, cats[0]));
        EXPECT_EQ(t.town->nekolist, (std::vector{cats[0]}));
    }
}

// The player stands at the origin, so the cats are 14 and 30 units away. At 14 the cat stays out
// but loses its place at the front of the list, which makes the far one the next candidate after a
// shorter delay of 8 to 10 seconds.
TEST(StrayCats, ACatNearThePlayerIsPassedOverAndTheNextTriedSoon) {
    Town t;
    const ObjectRef near = t.cat("near", 101, {14, 0, 0}, true);
    const ObjectRef far = t.cat("far", 101, {0, 30, 0}, true);
    t.town->nora_at_MAP = {near, far};
    // The lower bound also catches a change that never happens, because until() then returns -1.
    ASSERT_GT(t.until([&] { return t.town->nora_at_MAP.front() == far; }), 30);
    EXPECT_TRUE(near->activeSelf() && far->activeSelf());
    const float waited = t.until([&] { return !far->activeSelf(); });
    EXPECT_GE(waited, 8 - Town::frame);
    EXPECT_LE(waited, 10 + Town::frame);
    EXPECT_TRUE(near->activeSelf());
}

// Each case has a single obstacle: the player 9 units from the point, or an active cat or wanderer
// 2.9 units from it. The refusal shows as NoNEKOgo with a RandomWait of 0.5.
TEST(StrayCats, ARefusedSpawnPointIsTriedAgainThreeAndAHalfSecondsLater) {
    struct Case {
        const char* why;
        glm::vec3 point;
        bool catNear, walkerNear;
    } cases[] = {
        {"too near the player", {9, 0, 0}, false, false},
        {"another cat sits there", {20, 0, 0}, true, false},
        {"a wanderer stands there", {20, 0, 0}, false, true},
    };
    for (const auto& c : cases) {
        Town t;
        const ObjectRef stray = t.cat("stray");
        t.town->nekolist = {stray};
        t.town->MakeXYZobj = {t.place("spawn", c.point)};
        const ObjectRef other = t.cat("other", 101, c.point + glm::vec3(2.9f, 0, 0), c.catNear);
        t.town->nora_at_MAP = {};
        // Only the second case lists the other cat as walking; in the other two it is inactive and
        // unlisted, so it cannot be the reason for the refusal.
        if (c.catNear) t.town->nora_at_MAP = {other};
        const ObjectRef wanderer = t.place("wanderer", c.point + glm::vec3(0, 2.9f, 0), c.walkerNear);
        t.town->walkNPC = {wanderer};
        t.town->XXXTimer = -100;  // keeps the other cat from going home while the test runs
        ASSERT_GT(t.until([&] { return t.town->NoNEKOgo; }, 10), 3) << c.why;
        EXPECT_FALSE(stray->activeSelf()) << c.why;
        EXPECT_FLOAT_EQ(t.town->RandomWait, 0.5f) << c.why;
        // Removes all three obstacles at once, so the same ending serves every case. The point at
        // 9 is now 29 units from the player.
        t.movePlayer({-20, 0, 0});
        other->setActive(false);
        wanderer->setActive(false);
        // The retry goes through the fixed 3 seconds again and then the shortened wait of 0.5,
        // which gives 3.5.
        EXPECT_NEAR(t.until([&] { return stray->activeSelf(); }), 3.5, Town::frame + 0.01) << c.why;
    }
}

// The roll is set by hand, so the choice of table is exact. Neighbouring rolls pin the borders:
// under rule 2 with look 4, roll 20 gives table 2 and 21 gives table 0, while 39 gives 5, 40 gives
// 1 and 41 gives 0. Rule 1 with roll 7 needs all four kinds for table 3 and otherwise falls to
// table 5.
TEST(StrayCats, TheCoatRollAndThePlayersLookChooseThePatternTable) {
    struct Case {
        int rule, roll;
        bool fourKinds;
        int look, table;
    } cases[] = {
        {1, 7, true, 0, 3},   {1, 7, false, 0, 5},  {1, 13, true, 0, 1},  {1, 13, false, 0, 4}, {1, 14, false, 0, 2},
        {1, 22, false, 0, 2}, {1, 15, false, 0, 4}, {1, 17, false, 0, 4}, {1, 23, false, 0, 0}, {1, 1, true, 0, 0},
        {2, 2, false, 4, 2},  {2, 20, false, 4, 2}, {2, 21, false, 4, 0}, {2, 31, false, 4, 5}, {2, 39, false, 4, 5},
        {2, 32, false, 4, 1}, {2, 40, false, 4, 1}, {2, 41, false, 4, 0}, {2, 47, false, 4, 3}, {2, 47, true, 2, 5},
        {2, 48, true, 2, 3},  {2, 48, false, 2, 5}, {2, 50, false, 5, 3},
    };
    for (const auto& c : cases) {
        // A new town has no coat in onlyoneisON. Codes listed there are left out of numbers, and
        // the comparison with the whole table would fail.
        Town t;
        t.set("look", number(c.look));
        t.town->garaRandom = c.roll;
        t.town->unlockGottype = c.fourKinds;
        c.rule == 1 ? t.town->makeNorafuku1() : t.town->makeNorafuku2();
        EXPECT_EQ(sorted(t.town->numbers), sorted(strays::coatTable(c.table)))
            << "rule " << c.rule << " roll " << c.roll << " look " << c.look;
    }
}

// unlockGottype is never set here; it has to be worked out from the four counters by the time the
// cat is out.
TEST(StrayCats, TheFourKindsUnlockTheRareTablesOnTheWayOut) {
    for (const bool fourKinds : {false, true}) {
        Town t;
        for (const char* kind : {"F", "D", "ESP", "STR"}) t.set(kind, number(fourKinds ? 1 : 0));
        const ObjectRef stray = t.cat("stray");
        t.town->nekolist = {stray};
        t.town->MakeXYZobj = {t.place("spawn", {20, 0, 0})};
        ASSERT_GT(t.until([&] { return stray->activeSelf(); }), 0);
        EXPECT_EQ(t.town->unlockGottype, fourKinds);
    }
}

TEST(StrayCats, OnlyOneOfEachRareCoatWalksAndItsMarkerHidesMeanwhile) {
    Town t;
    auto& town = *t.town;
    // The markers stand in code order from 125, so coat 125 hides index 0 and leaves index 1
    // showing.
    town.hideMAPneko = {t.place("marker125", {}), t.place("marker126", {}), t.place("marker127", {})};
    town.STRWneko_GO_XYZ = t.place("wanderer's corner", {20, 0, 0});
    town.BIGFATnekoXYZ = t.place("sleeping spot", {0, 20, 0});
    const ObjectRef wanderer = t.cat("wanderer");
    const ObjectRef sleeper = t.cat("sleeper");
    int asleep = 0, awake = 0;
    town.bigfatzzzFX = t.counter(asleep);
    town.bigfatzzzFX_OFF = t.counter(awake);
    town.nekolist = {wanderer, sleeper};
    for (const auto& [cat, code] : {std::pair{wanderer, 125}, std::pair{sleeper, 131}}) {
        // goNoraOK takes only the code; the cat it dresses and sends out is the one in NORAobj, so
        // this must be set first.
        town.NORAobj = cat;
        town.goNoraOK(code);
    }
    EXPECT_EQ(town.onlyoneisON, (std::vector{125, 131}));
    EXPECT_FALSE(town.hideMAPneko[0]->activeSelf());
    EXPECT_TRUE(town.hideMAPneko[1]->activeSelf());
    EXPECT_EQ(wanderer->position(), town.STRWneko_GO_XYZ->position());
    EXPECT_EQ(sleeper->position(), town.BIGFATnekoXYZ->position());
    // No frame has run since the counter was made, so the list must have run within goNoraOK
    // itself.
    EXPECT_EQ(asleep, 1);

    // Coat 125 does belong to table 3, as the test of coats with their own place draws it from
    // there. Its absence over 100 draws therefore comes from onlyoneisON.
    for (int draw = 0; draw < 100; ++draw) {
        town.RandomNoraGara(3);
        EXPECT_EQ(std::ranges::count(town.numbers, 125) + std::ranges::count(town.numbers, 131), 0);
    }
    town.neko_hide_All();
    EXPECT_TRUE(town.nora_at_MAP.empty());
    // Comparing the whole vector also catches a cat that was put back twice or in another order.
    EXPECT_EQ(town.nekolist, (std::vector{wanderer, sleeper}));
    EXPECT_FALSE(wanderer->activeSelf() || sleeper->activeSelf());
    EXPECT_TRUE(town.onlyoneisON.empty());
    EXPECT_TRUE(town.hideMAPneko[0]->activeSelf());
    EXPECT_GE(awake, 1);
}

TEST(StrayCats, ACoatLikeTheLastCatsIsDrawnAgain) {
    Town t;
    t.town->onlyoneisON = {122};  // leaves four coats in table 1, one in four a repeat without the redraw
    int repeats = 0;
    for (int draw = 0; draw < 400; ++draw) {
        const int before = t.town->lastNekoType;
        t.town->RandomNoraGara(1);
        repeats += t.town->lastNekoType == before;
    }
    // A plain draw would repeat about 100 times in 400, and a single redraw would still leave
    // about 400 / 16 = 25. A limit of 3 therefore holds only when a repeat is redrawn several
    // times.
    EXPECT_LE(repeats, 3);
}

// The limits are exclusive: coat 127 is refused at exactly 15 units and comes at 15.5, coat 125 is
// refused at 9 and comes at 9.5. The player stays at the origin, so the x of the place is the
// distance.
TEST(StrayCats, CoatsWithAPlaceOfTheirOwnComeOutOnlyFarFromThePlayer) {
    struct Case {
        int coat;
        float distance;
        bool comes;
    } cases[] = {{127, 15, false}, {127, 15.5f, true}, {125, 9, false}, {125, 9.5f, true}};
    for (const auto& c : cases) {
        Town t;
        auto& town = *t.town;
        // Every special place starts far away, and only the one belonging to the tested coat is
        // then moved to the distance in question.
        for (ObjectRef* point : {&town.STRWneko_GO_XYZ, &town.ESPWneko_GO_XYZ, &town.NINnekoXYZ, &town.BIGFATnekoXYZ})
            *point = t.place("far corner", {50, 50, 0});
        (c.coat == 127 ? town.NINnekoXYZ : town.STRWneko_GO_XYZ)->local.position = {c.distance, 0, 0};
        const ObjectRef stray = t.cat("stray");
        town.nekolist = {stray};
        // The coat cannot be chosen directly, so the draw is repeated until it turns up. Calling
        // neko_hide_All first brings the stray home and frees its coat; without that, a rare coat
        // drawn once would stay barred.
        for (int tries = 0; tries < 500 && town.lastNekoType != c.coat; ++tries) {
            town.neko_hide_All();
            town.NORAobj = stray;
            town.isMakingNORA = true;
            town.RandomNoraGara(3);
        }
        ASSERT_EQ(town.lastNekoType, c.coat);
        EXPECT_EQ(stray->activeSelf(), c.comes) << c.coat << " at " << c.distance;
        // A refusal must undo the preparation: the cat is let go, the making flag set above is
        // cleared, and a short wait of 0.3 leads to the next try.
        if (!c.comes) {
            EXPECT_FALSE(town.NORAobj);
            EXPECT_FALSE(town.isMakingNORA);
            EXPECT_FLOAT_EQ(town.RandomWait, 0.3f);
            EXPECT_TRUE(town.disXrepeat);
        }
    }
}

TEST(StrayCats, TheCoatSetsTheWalkAndTheLook) {
    struct Case {
        int coat;
        bool fat;
        float speed, waitmin;
        bool ownLook;  // the coat has an animator controller of its own
    } cases[] = {
        {101, false, 3, 0.5f, true}, {127, false, 3.75f, 0.5f, true}, {103, true, 2, 5, true},
        {122, true, 2, 5, true},     {131, true, 0, 99999, true},     {140, false, 3, 0.5f, false},
    };
    Town t;
    // Coat 101 sits at index 0 and coat 131 at index 30. Coat 140 would need index 39, so that
    // case must leave the current controller in place.
    for (int coat = 101; coat <= 131; ++coat) {
        auto look = std::make_shared<AnimationController>();
        look->name = "coat" + std::to_string(coat);
        look->parameters = {{"X", ParameterKind::Float},
                            {"Y", ParameterKind::Float},
                            {"moving", ParameterKind::Bool},
                            {"sit", ParameterKind::Bool}};
        t.town->animC.push_back(look);
    }
    for (const auto& c : cases) {
        const ObjectRef stray = t.cat("stray");
        auto& animator = stray->add<Animator>();
        animator.setController(t.town->animC[0]);
        // Set before the change of controller, so the test also fails if the change loses the
        // value. Only coat 131, which sits still, may end with it off.
        animator.setBool("moving", true);
        t.town->NORAobj = stray;
        t.town->goNoraOK(c.coat);
        const auto& walker = *stray->get<NORAneko>();
        EXPECT_EQ(walker.nekoCODE, c.coat);
        EXPECT_EQ(walker.isFat, c.fat) << c.coat;
        EXPECT_FLOAT_EQ(walker.speed, c.speed) << c.coat;
        EXPECT_FLOAT_EQ(walker.waitmin, c.waitmin) << c.coat;
        EXPECT_TRUE(stray->activeSelf());
        EXPECT_EQ(animator.controller(), c.ownLook ? t.town->animC[c.coat - 101] : t.town->animC[0]) << c.coat;
        EXPECT_EQ(animator.getBool("sit"), c.coat == 131) << c.coat;
        EXPECT_EQ(animator.getBool("moving"), c.coat != 131) << c.coat;
    }
}

// Going home means three things together: inactive, off nora_at_MAP and back on nekolist. The pop
// cat does none of them, and the keeper's cat belongs to neither list. The waking list runs only
// for code 131.
TEST(StrayCats, AtTheEndOfAnEncounterTheCatGoesHomeExceptThePopCatAndTheKeepers) {
    struct Case {
        const char* who;
        int code;
        bool keeper, staysOut;
        int wakes;
    } cases[] = {
        {"stray", 103, false, false, 0},
        {"big fat cat", 131, false, false, 1},
        {"pop cat", 130, false, true, 0},
        {"keeper's cat", 132, true, true, 0},
    };
    for (const auto& c : cases) {
        Town t;
        // The keeper's cat is the last entry of the talker roster, an object without a NORAneko,
        // and not a cat from the pool.
        const ObjectRef cat = c.keeper ? t.town->npc[22] : t.cat("cat", c.code, {20, 0, 0}, true);
        cat->setActive(true);
        if (!c.keeper) t.town->nora_at_MAP = {cat};
        int wakes = 0;
        t.town->bigfatzzzFX_OFF = t.counter(wakes);
        t.town->bNPC = c.code;
        t.town->touch_nora = cat;
        t.town->touchXXNora(cat);
        EXPECT_EQ(cat->activeSelf(), c.staysOut) << c.who;
        EXPECT_EQ(onMap(t, cat), c.staysOut && !c.keeper) << c.who;
        EXPECT_EQ(t.town->nekolist.size(), c.staysOut ? 0u : 1u) << c.who;
        EXPECT_EQ(wakes, c.wakes) << c.who;
        EXPECT_FALSE(t.town->touch_nora) << c.who;
        EXPECT_FALSE(t.town->touchnekoing) << c.who;
    }
}

// A true result depends on the type, on the subtype (2/22 reads Rob, 2/2 reads STR) or on the
// animal. The last case has F at zero, yet type 3 is not reported as new.
TEST(StrayCats, AFriendWonFromAStrayIsANewKindWhenItsCounterIsZero) {
    struct Case {
        int type, subtype, animal;
        const char* counter;
        float owned;
        bool newKind;
    } cases[] = {
        {7, 0, 0, "ESP", 0, true},      {7, 0, 0, "ESP", 1, false}, {2, 22, 0, "Rob", 0, true},
        {5, 10, 0, "MSTf", 0, true},    {2, 2, 0, "STR", 0, true},  {0, 0, 1, "dog", 0, true},
        {0, 0, 2, "ratKind", 1, false}, {3, 0, 0, "F", 0, false},
    };
    for (const auto& c : cases) {
        Town t;
        // With every counter at 1 first, only the one named by the case can be zero, so a true
        // result proves that this very counter was read.
        for (const char* kind : {"F", "D", "ESP", "STR", "Rob", "MSTa", "MSTf", "MSTd", "MSTe", "dog", "ratKind"})
            t.set(kind, number(1));
        t.set(c.counter, number(static_cast<int>(c.owned)));
        t.set("wonType", number(c.type));
        t.set("wonSubtype", number(c.subtype));
        t.set("wonAnimal", number(c.animal));
        t.town->getNORAcheckhasType();
        EXPECT_EQ(t.town->getNoraisNOhasType, c.newKind) << c.type << "/" << c.subtype << "/" << c.animal;
    }
}

}  // namespace
}  // namespace felumora
