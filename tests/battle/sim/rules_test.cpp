/*
 * Pins the battle rules by setting up small positions, playing moves through apply and reading the
 * changed cards. Single-move rules sit in a table of setup, move and check that one parameterized
 * test runs. Longer tests cover what needs several moves or turns, such as reach, awakening,
 * results, skills, items, DIY cards and strays. A move must be legal or apply returns false, so
 * tests of forbidden moves ask offers and leave the state alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/sim/moves.h"
#include "battle/sim/passives.h"
#include "battle/sim/rules.h"

namespace felumora::sim {
namespace {

// Cards whose passive stays out of the way of the rule under test.
constexpr int kenka = 3, eater = 34, sad = 66, relax = 97, fat = 128, thief = 145, esper = 161, strong = 177,
              mecha = 188, mechanic = 13, cursedKenka = 240, dogSad = 208, sadFat = 77;

/// A battle in side 1's turn with nothing on the field and one card left in each pile, so nobody has lost.
BattleState fixture(std::initializer_list<std::pair<int, int>> cards, bool piles = true) {
    // Badges are all zeros so that a side's last card does not awaken by surprise. With piles set
    // to false a side has nothing to draw, and losing its last card decides the battle.
    BattleState state;
    for (Side& side : state.sides) side.badges = "00000000";
    if (piles) state.side(1).pile = state.side(2).pile = {kenka};
    for (auto [slot, number] : cards) state.at(slot) = makeCard(number);
    state.turnSide = 1;
    state.toebeans = 3;
    return state;
}

bool offers(const BattleState& state, const Move& move) {
    return isLegal(state, move);
}

// The fields left out of the move keep their defaults. An act needs no more than its two seats.
Move actOn(int from, int to) {
    return {MoveKind::act, from, to};
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The setup is a function, so the state is built when the test runs.
struct RuleCase {
    const char* name;
    std::function<BattleState()> setup;
    Move move;
    std::function<void(const BattleState&)> check;
};

class Rules : public testing::TestWithParam<RuleCase> {};

TEST_P(Rules, Hold) {
    BattleState state = GetParam().setup();
    // A refused move stops the test here, since the check would otherwise read a position in which
    // nothing happened.
    ASSERT_TRUE(apply(state, GetParam().move)) << describe(GetParam().move);
    GetParam().check(state);
}

const RuleCase ruleCases[] = {
    {"KenkaHits",
     [] {
         return fixture({{11, kenka}, {21, eater}});
     },
     actOn(11, 21),
     [](const BattleState& s) {
         // One hit takes one heart, from 3 to 2, and a hit that lands puts the attacker on
         // cooldown.
         EXPECT_EQ(s.at(21).health, 2);
         EXPECT_TRUE(s.at(11).cooldown);
     }},
    {"KenkaAnswersKenka",
     [] {
         return fixture({{11, kenka}, {21, kenka}});
     },
     actOn(11, 21),
     [](const BattleState& s) {
         // The target strikes back within the same move, so both cards go from 3 to 2.
         EXPECT_EQ(s.at(21).health, 2);
         EXPECT_EQ(s.at(11).health, 2);
     }},
    {"SleeperDoesNotAnswer",
     [] {
         auto s = fixture({{11, kenka}, {21, kenka}});
         s.at(21).sleep = 6;
         return s;
     },
     actOn(11, 21),
     [](const BattleState& s) {
         // The attacker keeps all 3 hearts because a card that is still asleep after the hit
         // cannot strike back.
         EXPECT_EQ(s.at(11).health, 3);
         EXPECT_EQ(s.at(21).sleep, 4) << "a hit takes two turns of sleep";
     }},
    {"AngryKenkaBleeds",
     [] {
         auto s = fixture({{11, kenka}, {21, eater}});
         s.at(11).angry = true;
         return s;
     },
     actOn(11, 21),
     [](const BattleState& s) {
         EXPECT_TRUE(s.at(21).bleed);
         EXPECT_FALSE(s.at(11).angry) << "ANGRY lasts until the card acts";
     }},
    {"FeedingAtFullGivesPoop",
     [] {
         auto s = fixture({{11, eater}, {12, kenka}});
         // A card already at full has no room for the gift, which turns into poop instead of
         // health.
         s.at(12).health = full;
         return s;
     },
     actOn(11, 12), [](const BattleState& s) { EXPECT_TRUE(s.at(12).poop); }},
    {"FeedingOwnKindBounces",
     [] {
         auto s = fixture({{11, eater}, {12, eater}});
         // The giver starts one heart short to show where the gift goes: it rises from 2 to 3
         // while the fed card stays at 3.
         s.at(11).health = 2;
         return s;
     },
     actOn(11, 12),
     [](const BattleState& s) {
         EXPECT_EQ(s.at(11).health, 3);
         EXPECT_EQ(s.at(12).health, 3);
     }},
    {"HealingBleedBandages",
     [] {
         auto s = fixture({{11, eater}, {12, kenka}});
         // The heal is spent on closing the wound. BLEED goes, a bandage comes, and health stays
         // at 3.
         s.at(12).bleed = true;
         return s;
     },
     actOn(11, 12),
     [](const BattleState& s) {
         EXPECT_FALSE(s.at(12).bleed);
         EXPECT_GT(s.at(12).bandage, 0);
         EXPECT_EQ(s.at(12).health, 3);
     }},
    {"FlinchOnSadLeaves",
     [] {
         auto s = fixture({{11, kenka}, {21, eater}});
         s.at(11).poop = true;
         // The target is sad beforehand, so this throw is the second step of two: it leaves the
         // field. The thrower uses up its poop and loses no health.
         s.at(21).sad = true;
         return s;
     },
     Move{MoveKind::throwAt, 11, 21},
     [](const BattleState& s) {
         EXPECT_FALSE(s.at(21).present());
         EXPECT_EQ(s.at(11).health, normal);
         EXPECT_FALSE(s.at(11).poop);
     }},
    {"FlinchSaddens",
     [] {
         auto s = fixture({{11, kenka}, {21, eater}});
         s.at(11).poop = true;
         return s;
     },
     Move{MoveKind::throwAt, 11, 21},
     [](const BattleState& s) {
         // On a card that is not yet sad the same throw sets the mark and takes one mood, from 3
         // to 2.
         EXPECT_TRUE(s.at(21).sad);
         EXPECT_EQ(s.at(21).mood, 2);
     }},
    {"PlaymateOnHappyLeaves",
     [] {
         auto s = fixture({{11, kenka}, {21, eater}});
         s.at(11).yarn = true;
         // Yarn mirrors poop: thrown at a card that is already happy, it takes that card off the
         // field.
         s.at(21).happy = true;
         return s;
     },
     Move{MoveKind::throwAt, 11, 21}, [](const BattleState& s) { EXPECT_FALSE(s.at(21).present()); }},
    {"SadLowersMood",
     [] {
         return fixture({{11, sad}, {21, eater}});
     },
     actOn(11, 21), [](const BattleState& s) { EXPECT_EQ(s.at(21).mood, 2); }},
    {"SecondMoodHitConfuses",
     [] {
         auto s = fixture({{11, sad}, {21, relax}});
         // The counter stands in for an earlier mood hit, so the single act below is the second
         // one and confuses.
         s.at(21).moodHits = 1;
         return s;
     },
     actOn(11, 21), [](const BattleState& s) { EXPECT_GT(s.at(21).confused, 0); }},
    {"FatFaints",
     [] {
         return fixture({{11, fat}, {21, eater}});
     },
     actOn(11, 21),
     [](const BattleState& s) {
         EXPECT_EQ(s.at(21).health, 2);
         EXPECT_EQ(s.at(21).faint, faintTurns);
     }},
    {"EsperSleepsThenSaddens",
     [] {
         return fixture({{11, esper}, {21, eater}});
     },
     actOn(11, 21), [](const BattleState& s) { EXPECT_EQ(s.at(21).sleep, sleepTurns); }},
    {"EsperOnSleeper",
     [] {
         auto s = fixture({{11, esper}, {21, eater}});
         // With the target already asleep the act lowers its mood from 3 to 2, where an awake
         // target would be put to sleep.
         s.at(21).sleep = 3;
         return s;
     },
     actOn(11, 21), [](const BattleState& s) { EXPECT_EQ(s.at(21).mood, 2); }},
    {"ChargedStrongHitsTwice",
     [] {
         auto s = fixture({{11, strong}, {23, eater}});
         s.at(11).charge = true;
         return s;
     },
     actOn(11, 23),
     [](const BattleState& s) {
         // The charge doubles the blow, from 3 hearts to 1, and is used up by it. Seat 23 is the
         // one on the straight line from 11.
         EXPECT_EQ(s.at(23).health, 1);
         EXPECT_FALSE(s.at(11).charge);
     }},
    {"MechaSpendsBattery",
     [] {
         return fixture({{11, mecha}, {23, eater}});
     },
     actOn(11, 23),
     [](const BattleState& s) {
         // The blow takes two hearts without any charge. A Mecha's mood field holds its BATTERY,
         // which pays one for the act, from 4 to 3.
         EXPECT_EQ(s.at(23).health, 1);
         EXPECT_EQ(s.at(11).mood, 3) << "Full Battery starts at 4";
     }},
    {"MechanicTendsMecha",
     [] {
         auto s = fixture({{11, mechanic}, {12, mecha}});
         // The damaged Mecha is on the Mechanic's own side, and the act repairs one heart, from 2
         // to 3.
         s.at(12).health = 2;
         return s;
     },
     actOn(11, 12), [](const BattleState& s) { EXPECT_EQ(s.at(12).health, 3); }},
    {"ThiefBleeds",
     [] {
         return fixture({{11, thief}, {21, eater}});
     },
     actOn(11, 21),
     [](const BattleState& s) {
         EXPECT_EQ(s.at(21).health, 2);
         EXPECT_TRUE(s.at(21).bleed);
     }},
    {"ThiefFromStealthHitsTwice",
     [] {
         auto s = fixture({{11, thief}, {21, eater}});
         s.at(11).stealth = 3;
         return s;
     },
     actOn(11, 21),
     [](const BattleState& s) {
         // From hiding the thief takes two hearts, from 3 to 1, where the case above without
         // STEALTH takes one.
         EXPECT_EQ(s.at(21).health, 1);
         EXPECT_EQ(s.at(11).stealth, 0) << "attacking ends STEALTH";
     }},
    {"CursedAddsMoodAndFoodHurts",
     [] {
         return fixture({{11, cursedKenka}, {21, eater}, {12, eater}});
     },
     actOn(11, 21),
     [](const BattleState& s) {
         // One act costs the target a heart and a point of mood, both from 3 to 2.
         EXPECT_EQ(s.at(21).health, 2);
         EXPECT_EQ(s.at(21).mood, 2);
     }},
    {"FoodHurtsCursed",
     [] {
         return fixture({{11, eater}, {21, cursedKenka}});
     },
     actOn(11, 21), [](const BattleState& s) { EXPECT_EQ(s.at(21).health, 2); }},
    {"BleedCostsHealthWhenActing",
     [] {
         auto s = fixture({{11, kenka}, {21, eater}});
         s.at(11).bleed = true;
         return s;
     },
     actOn(11, 21),
     [](const BattleState& s) {
         // Acting while bleeding costs the card one heart, from 3 to 2. The mark is cleared by it,
         // so the price is paid once.
         EXPECT_EQ(s.at(11).health, 2);
         EXPECT_FALSE(s.at(11).bleed);
     }},
    {"SadStrokeRests",
     [] {
         auto s = fixture({{11, sad}});
         s.at(11).health = 2;
         return s;
     },
     Move{MoveKind::stroke, 11},
     [](const BattleState& s) {
         // The stroked card gains one heart, from 2 to 3, and is set to rest by the same move.
         EXPECT_TRUE(s.at(11).rest);
         EXPECT_EQ(s.at(11).health, 3);
     }},
    {"SadFatBottomNaps",
     [] {
         return fixture({{11, sadFat}});
     },
     Move{MoveKind::stroke, 11, 0, 0, 9}, [](const BattleState& s) { EXPECT_EQ(s.at(11).sleep, fatNapTurns); }},
    {"EsperStrokeWakesSide",
     [] {
         auto s = fixture({{11, esper}, {12, kenka}});
         // The sleeper sits beside the stroked card, which shows that the stroke wakes others on
         // the side and not just its target.
         s.at(12).sleep = 5;
         return s;
     },
     Move{MoveKind::stroke, 11}, [](const BattleState& s) { EXPECT_EQ(s.at(12).sleep, 0); }},
};

// The name generator replaces the default numbering, so a failure names the broken rule.
INSTANTIATE_TEST_SUITE_P(Kinds, Rules, testing::ValuesIn(ruleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each block replaces the whole position and asks which arrows are legal. No move is played, so
// nothing carries over but the edits made between two questions.
TEST(Reach, ShieldsAndLines) {
    // Strong: straight lines only; 21 stands on 13's column, 22 on 12's.
    auto s = fixture({{11, strong}, {21, eater}, {23, eater}});
    EXPECT_TRUE(offers(s, actOn(11, 23)));
    EXPECT_FALSE(offers(s, actOn(11, 21)));
    // Fat: the nearest row that holds a card.
    s = fixture({{11, fat}, {24, eater}});
    EXPECT_TRUE(offers(s, actOn(11, 24)));
    // Seat 24 was in reach only while the row before it was empty. A card on 21 makes that the
    // nearest row and closes the way.
    s.at(21) = makeCard(eater);
    EXPECT_FALSE(offers(s, actOn(11, 24)));
    // An able dog shields the card behind it; asleep it does not.
    s = fixture({{11, kenka}, {21, dogSad}, {24, eater}});
    EXPECT_FALSE(offers(s, actOn(11, 24)));
    s.at(21).sleep = 2;
    EXPECT_TRUE(offers(s, actOn(11, 24)));
    // STEALTH cannot be aimed at; a bubble shields the back row from all but the Strong Cats.
    s = fixture({{11, kenka}, {14, strong}, {21, eater}, {24, eater}});
    s.at(21).stealth = 2;
    EXPECT_FALSE(offers(s, actOn(11, 21)));
    // The hidden card is removed first, so the bubble alone does the shielding. It blocks the way
    // to 24 but can itself be aimed at.
    s.at(21) = Card{};
    s.at(21).decoy = Decoy::bubble;
    EXPECT_FALSE(offers(s, actOn(11, 24)));
    EXPECT_TRUE(offers(s, actOn(11, 21)));
    // A Mecha at its last BATTERY may only move or be stroked.
    s = fixture({{11, mecha}, {23, eater}});
    // BATTERY is kept in the mood field, so a mood of 1 means that one last point is left.
    s.at(11).mood = 1;
    EXPECT_FALSE(offers(s, actOn(11, 23)));
    EXPECT_TRUE(offers(s, Move{MoveKind::stroke, 11}));
    // A card holding poop must throw it.
    s = fixture({{11, kenka}, {21, eater}});
    s.at(11).poop = true;
    EXPECT_FALSE(offers(s, actOn(11, 21)));
    EXPECT_TRUE(offers(s, Move{MoveKind::throwAt, 11, 21}));
}

TEST(Hearts, DefenceDecidesWhenACardLeaves) {
    auto s = fixture({{11, kenka}, {21, kenka}});
    // The two halves start alike at 2 hearts and take the same hit to 1, so only the target's
    // defence makes the difference.
    s.at(21).health = 2;
    s.at(21).sleep = 1;  // no answer
    ASSERT_TRUE(apply(s, actOn(11, 21)));
    EXPECT_FALSE(s.at(21).present()) << "defence 2 leaves at 1";
    EXPECT_EQ(s.side(2).fallen.size(), 1u);
    auto t = fixture({{11, kenka}, {21, eater}});
    t.at(21).health = 2;
    ASSERT_TRUE(apply(t, actOn(11, 21)));
    EXPECT_EQ(t.at(21).health, 1) << "defence 3 stays at 1";
}

// Two hits take the target from 3 to 1, and the second one brings the bandage. The food that
// follows is a legal move but adds nothing, so health stays at 1.
TEST(Hearts, SecondSurvivedHitBandagesAndBlocksFood) {
    auto s = fixture({{11, kenka}, {12, kenka}, {13, eater}, {21, eater}});
    ASSERT_TRUE(apply(s, actOn(11, 21)));
    ASSERT_TRUE(apply(s, actOn(12, 21)));
    EXPECT_GT(s.at(21).bandage, 0);
    ASSERT_TRUE(apply(s, actOn(13, 21)));
    EXPECT_EQ(s.at(21).health, 1) << "BANDAGE is immune to + HEALTH";
}

TEST(Misses, AConfusedCardMissesAtMostOncePerTurn) {
    // Find a seed whose first roll misses.
    auto s = fixture({{11, kenka}, {21, eater}});
    // A roll below 3 is a miss for a confused card, so the loop raises the seed until the coming
    // roll is one.
    s.at(11).confused = 4;
    while (peekRoll(s) >= 3) ++s.seed;
    // The copy is taken after the search and before the first move, so the Sad Cat faces the very
    // roll that makes the Kenka Cat miss.
    auto sadCard = s;
    ASSERT_TRUE(apply(s, actOn(11, 21)));
    EXPECT_EQ(s.at(21).health, 3);
    EXPECT_FALSE(s.at(11).cooldown) << "a miss costs no cooldown";
    // The same card may try again at once because the miss left it ready.
    ASSERT_TRUE(apply(s, actOn(11, 21)));
    EXPECT_EQ(s.at(21).health, 2) << "the second try of the turn lands";
    // A Sad Cat never misses.
    sadCard.at(11) = makeCard(sad);
    sadCard.at(11).confused = 4;
    ASSERT_TRUE(apply(sadCard, actOn(11, 21)));
    EXPECT_EQ(sadCard.at(21).mood, 2);
}

TEST(Awakening, LastCardWithItsBadgeAwakens) {
    for (bool badge : {true, false}) {
        auto s = fixture({{11, kenka}, {21, kenka}, {22, sad}}, false);
        // The first string sets just the fourth badge and the second sets all but the fourth.
        // Awakening in the first case only proves that this one badge matters, not how many a side
        // has.
        s.side(2).badges = badge ? "00010000" : "11101111";
        // At 2 hearts and asleep, the front card falls to one hit without answering, which leaves
        // the Sad Cat as the side's last card.
        s.at(21).health = 2;
        s.at(21).sleep = 1;
        ASSERT_TRUE(apply(s, actOn(11, 21)));
        EXPECT_EQ(s.at(22).awake == Awake::truly, badge);
        // Bubble: the Sad Cat's empty front seats fill with bubbles, which do not count as survivors.
        EXPECT_EQ(s.at(21).decoy == Decoy::bubble, badge);
        // With the badge, bubbles stand on the field beside the Sad Cat, and the count must still
        // be 1.
        EXPECT_EQ(s.side(2).survivors(), 1);
    }
}

TEST(Awakening, ShinobiClonesFallToOneHit) {
    auto s = fixture({{11, strong}, {21, thief}}, false);
    s.side(2).badges = "11111111";
    // The position was set by hand and no move has been played, so settle is called directly to
    // let the lone thief awaken and its clones appear.
    settle(s);
    ASSERT_EQ(s.at(21).awake, Awake::truly);
    ASSERT_EQ(s.at(23).decoy, Decoy::clone);
    ASSERT_TRUE(apply(s, actOn(11, 23)));
    EXPECT_FALSE(s.at(23).present());
    // The thief itself still stands on 21, so the loss of a clone must not end the battle.
    EXPECT_EQ(s.result, result::none);
}

TEST(Turns, ToebeansAndTheAutomaticDraw) {
    const std::vector<int> deck{kenka, kenka, kenka};
    auto s = newBattle(deck, deck, 2, 1);
    EXPECT_EQ(s.turnSide, 2);
    EXPECT_EQ(s.toebeans, 2) << "the first side opens with two";
    EXPECT_EQ(s.side(2).realOnField(), 1) << "a side with nothing on the field draws one card";
    // Three cards went in and the automatic draw took one. It costs no toebean, as the count of
    // two above shows.
    EXPECT_EQ(s.side(2).pile.size(), 2u);
    ASSERT_TRUE(apply(s, {MoveKind::draw, 0, 21}));
    // The draw and this move cost one toebean each, so the opening two are gone and the turn
    // passes to side 1.
    ASSERT_TRUE(apply(s, {MoveKind::move, 21, 26}));
    EXPECT_EQ(s.turnSide, 1) << "the turn ends when the toebeans run out";
    EXPECT_EQ(s.toebeans, 3);
    EXPECT_EQ(s.side(1).realOnField(), 1);
    // The last toebean went into a move, and a moved card gets no protection. The next test shows
    // that a drawn one does.
    EXPECT_EQ(s.at(26).shieldedUntil, -1);
    EXPECT_FALSE(offers(s, {MoveKind::draw, 0, 21})) << "no drawing onto the other side";
}

TEST(Turns, MovingKeepsACardReadyAndTheLastToebeanProtects) {
    auto s = fixture({{11, kenka}, {21, kenka}});
    // Two toebeans are just enough for the move and the draw, which makes the draw the last action
    // of the turn.
    s.toebeans = 2;
    ASSERT_TRUE(apply(s, {MoveKind::move, 11, 12}));
    EXPECT_TRUE(offers(s, actOn(12, 21)));
    ASSERT_TRUE(apply(s, {MoveKind::draw, 0, 13}));
    ASSERT_EQ(s.turnSide, 2);
    EXPECT_FALSE(offers(s, {MoveKind::act, 21, 13})) << "drawn with the last toebean";
    // The moved card can still be hit, so the protection belongs to the drawn card and not to the
    // whole side.
    EXPECT_TRUE(offers(s, {MoveKind::act, 21, 12}));
}

TEST(Results, WinLossAndDraws) {
    // The piles are empty in the first three battles, so the last card to leave decides the result
    // at once.
    auto won = fixture({{11, kenka}, {21, kenka}}, false);
    won.at(21).health = 2;
    won.at(21).sleep = 1;
    ASSERT_TRUE(apply(won, actOn(11, 21)));
    EXPECT_EQ(won.result, result::won);
    // A finished battle offers no moves, not even the one that ends a turn.
    EXPECT_TRUE(legalMoves(won).empty());

    auto lost = fixture({{11, kenka}, {21, kenka}}, false);
    lost.at(11).health = 2;
    // The target survives the hit, going from 4 to 3, and its answer takes the attacker from 2 to
    // 1, where a Kenka Cat leaves.
    lost.at(21).health = 4;
    ASSERT_TRUE(apply(lost, actOn(11, 21)));
    EXPECT_EQ(lost.result, result::lost) << "the answer takes the attacker's last card";

    auto both = fixture({{11, kenka}, {21, kenka}}, false);
    // Both fall from 2 to 1 in one exchange. The target answers although the hit takes it off the
    // field, and the result is judged after both blows.
    both.at(11).health = both.at(21).health = 2;
    ASSERT_TRUE(apply(both, actOn(11, 21)));
    EXPECT_EQ(both.result, result::draw) << "both last cards leave at once";

    auto quiet = fixture({{11, kenka}, {21, kenka}});
    // The default move ends the turn. The loop stops one short of the limit to show that the draw
    // comes on the exact turn and not before.
    for (int turn = 0; turn < quietLimit - 1; ++turn) ASSERT_TRUE(apply(quiet, Move{}));
    EXPECT_EQ(quiet.result, result::none);
    ASSERT_TRUE(apply(quiet, Move{}));
    EXPECT_EQ(quiet.result, result::draw) << "twenty turns without a card entering or leaving";
}

TEST(Results, CursedCountdownAndIllegalMovesChangeNothing) {
    auto s = fixture({{11, cursedKenka}, {12, kenka}, {21, kenka}});
    s.at(11).curse = 1;
    const auto before = s.toebeans;
    // A card cannot act on itself, and the next line tries to draw onto a taken seat. Neither
    // costs a toebean.
    EXPECT_FALSE(apply(s, actOn(11, 11)));
    EXPECT_FALSE(apply(s, {MoveKind::draw, 0, 11}));
    EXPECT_EQ(s.toebeans, before);
    // Ending the turn counts the curse down from 1 to 0 and removes the card. The card on 12 keeps
    // the side in play.
    ASSERT_TRUE(apply(s, Move{}));
    EXPECT_FALSE(s.at(11).present()) << "the countdown reached 0";
}

TEST(Skills, EachDoesWhatItSays) {
    auto s = fixture({{11, kenka}, {12, strong}, {21, eater}});
    s.side(1).skill = skill::change;
    s.side(1).skillUses = 2;
    s.at(11).cooldown = true;
    ASSERT_TRUE(apply(s, {MoveKind::skill, 11, 12, skill::change}));
    EXPECT_EQ(s.at(11).type, CardType::STR);
    // The two cards trade seats, so 12 now holds the Kenka Cat, and the cooldown it had before the
    // trade is gone.
    EXPECT_FALSE(s.at(12).cooldown);

    s = fixture({{11, kenka}, {21, eater}});
    s.side(1).skill = skill::handPawo;
    s.side(1).skillUses = 1;
    // A skill with one target names it in the first seat field and leaves the second at 0. The
    // target may be a rival's card.
    ASSERT_TRUE(apply(s, {MoveKind::skill, 21, 0, skill::handPawo}));
    EXPECT_EQ(s.at(21).faint, faintTurns);
    EXPECT_FALSE(offers(s, {MoveKind::skill, 21, 0, skill::handPawo})) << "once a battle";

    s = fixture({{11, kenka}, {21, kenka}, {22, eater}});
    s.side(1).skill = skill::laserPointer;
    s.side(1).skillUses = 1;
    // Both seats belong to side 2: the Kenka Cat on 21 is made to hit its neighbour on 22, from 3
    // to 2.
    ASSERT_TRUE(apply(s, {MoveKind::skill, 21, 22, skill::laserPointer}));
    EXPECT_EQ(s.at(22).health, 2) << "the pointer leads an enemy at its own side";

    s = fixture({{11, kenka}});
    s.side(1).skill = skill::matatabi;
    s.side(1).skillUses = 1;
    ASSERT_TRUE(apply(s, {MoveKind::skill, 11, 0, skill::matatabi}));
    EXPECT_TRUE(s.at(11).awakened());
    // The awakening lasts for the turn in which the skill is used, so ending the turn is what
    // brings on the sleep.
    ASSERT_TRUE(apply(s, Move{}));
    EXPECT_FALSE(s.at(11).awakened());
    EXPECT_GT(s.at(11).sleep, 0) << "then it falls asleep";

    s = fixture({{11, kenka}, {12, kenka}});
    s.side(1).skill = skill::dyingWish;
    s.side(1).skillUses = 1;
    ASSERT_TRUE(apply(s, {MoveKind::skill, 11, 12, skill::dyingWish}));
    EXPECT_FALSE(s.at(11).present());
    // One card is given up to awaken the other. The mark is skill and not truly, which keeps it
    // apart from an awakening by badge.
    EXPECT_EQ(s.at(12).awake, Awake::skill);

    s = fixture({{11, kenka}, {21, eater}});
    s.side(1).skill = skill::heartSwap;
    s.side(1).skillUses = 1;
    // Health 4 and mood 2 differ on purpose: after the swap the mood must read 4, the old health.
    s.at(21).health = 4;
    s.at(21).mood = 2;
    ASSERT_TRUE(apply(s, {MoveKind::skill, 21, 0, skill::heartSwap}));
    EXPECT_EQ(s.at(21).mood, 4);
}

TEST(Items, RecoveryAndRevive) {
    auto s = fixture({{11, kenka}, {21, kenka}});
    s.side(1).itemUses = {3, 1, 2, 1};
    s.at(11).health = 2;
    s.at(11).bleed = true;
    // The revive takes its card from the fallen, so one is put there by hand. It returns on 15 as
    // an E card.
    s.side(1).fallen.push_back(makeCard(eater));
    ASSERT_TRUE(apply(s, {MoveKind::item, 0, 11, item::fak}));
    // One use adds a heart, from 2 to 3, and stops the bleeding as well.
    EXPECT_EQ(s.at(11).health, 3);
    EXPECT_FALSE(s.at(11).bleed);
    EXPECT_EQ(s.side(1).itemUses, (std::array<int, 4>{2, 1, 2, 1})) << "each item counts its own uses";
    ASSERT_TRUE(apply(s, {MoveKind::item, 0, 15, item::angel}));
    EXPECT_EQ(s.at(15).type, CardType::E);
    EXPECT_FALSE(offers(s, {MoveKind::item, 0, 16, item::angel})) << "the revive works once";
    // An awakened card makes the item cost more: both remaining uses in the third place go at
    // once, from 2 to 0. The 0 in the last place comes from the revive above.
    s.at(11).awake = Awake::truly;
    s.at(11).mood = 2;
    ASSERT_TRUE(apply(s, {MoveKind::item, 0, 11, item::calm}));
    EXPECT_EQ(s.side(1).itemUses, (std::array<int, 4>{2, 1, 0, 0})) << "an awakened card takes every use left";
    s.at(11).health = 1;
    // With 1 heart left the card could do with healing, so the missing use is the reason for the
    // refusal.
    s.side(1).itemUses[0] = 0;
    EXPECT_FALSE(offers(s, {MoveKind::item, 0, 11, item::fak})) << "an item not brought cannot be used";
}

TEST(Items, ASideBringsTheUsesOfItsLoadout) {
    Loadout one, two;
    // Zeros in a loadout are kept as they are. Side 2 brings a default loadout, which holds one
    // use of each item.
    one.items = {3, 0, 2, 0};
    const auto s = newBattle({1, 2, 3}, {1, 2, 3}, 1, 7, one, two);
    EXPECT_EQ(s.side(1).itemUses, one.items);
    EXPECT_EQ(s.side(2).itemUses, (std::array<int, 4>{1, 1, 1, 1}));
}

TEST(DiyCards, PlayAsTheirSidesHeadersMakeThemAlsoAfterFalling) {
    Loadout one, two;
    // Card 1001 has index 0, so index 2 describes card 1003. Both sides hold that number with
    // different headers, which shows that a number is looked up on its own side.
    one.diy[2] = DiyCard{CardType::D, 1, 1};       // card 1003: a thief dog of ability 1
    two.diy[2] = DiyCard{CardType::MSTesp, 0, 2};  // the other side's 1003 is a Cursed Esper rat
    auto s = newBattle({1003}, {1003}, 1, 7, one, two);
    // The automatic draw picks the seat, so it has to be searched for. The tens digit of a seat is
    // its side, and 0 means not found.
    const auto seatOf = [&s](int side) {
        for (int slot : {11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26})
            if (slot / 10 == side && s.at(slot).number == 1003) return slot;
        return 0;
    };
    const int mine = seatOf(1);
    ASSERT_NE(mine, 0) << "the first side draws its one card";
    EXPECT_EQ(s.at(mine).type, CardType::D);
    EXPECT_EQ(s.at(mine).ability, 1);
    EXPECT_TRUE(s.at(mine).dog);
    EXPECT_FALSE(s.at(mine).rat);
    removeCard(s, mine);
    ASSERT_EQ(s.side(1).fallen.size(), 1u);
    EXPECT_EQ(s.side(1).fallen.back().type, CardType::D) << "a fallen DIY card comes back as it was";
    EXPECT_TRUE(s.side(1).fallen.back().dog);
    // Side 2 has not had its turn and has drawn nothing, so its card is made directly from its own
    // loadout.
    const Card theirs = drawnCard(s.side(2), 1003);
    EXPECT_EQ(theirs.type, CardType::MSTesp);
    EXPECT_TRUE(theirs.rat);
    EXPECT_EQ(theirs.curse, curseStart) << "a Cursed DIY card starts its countdown like any Cursed Cat";
}

/// A stray cat's single card on the rival's middle front seat, locked and new to the player.
BattleState strayFixture(int number, std::initializer_list<std::pair<int, int>> mine) {
    auto s = fixture(mine, false);
    // The flags must be set before drawnCard runs, because the new card takes its stray and wanted
    // marks from the side.
    s.side(2).strays = s.side(2).wanted = true;
    s.at(22) = drawnCard(s.side(2), number);
    s.toebeans = 3;
    return s;
}

TEST(Strays, ThirdTryOnTheLockedMoodMakesAStrayFriendly) {
    auto s = strayFixture(kenka, {{11, sad}, {12, relax}, {13, eater}});
    ASSERT_TRUE(s.at(22).stray && s.at(22).wanted && !s.at(22).friendly);
    // All three cards count as tries although the first two change nothing. The Sad Cat cannot
    // lower the mood, the Relax Cat cannot raise it, and the gift of health is the third.
    ASSERT_TRUE(apply(s, actOn(11, 22)));
    EXPECT_EQ(s.at(22).mood, normal) << "a locked MOOD does not fall";
    ASSERT_TRUE(apply(s, actOn(12, 22)));
    EXPECT_EQ(s.at(22).mood, normal) << "nor rise";
    EXPECT_FALSE(s.at(22).friendly);
    ASSERT_TRUE(apply(s, actOn(13, 22)));
    EXPECT_EQ(s.at(22).health, full) << "a HEALTH gift still counts and lands";
    EXPECT_TRUE(s.at(22).friendly) << "the third try wins it over";
    EXPECT_EQ(s.at(22).strayTries, strayTriesToFriend);
}

TEST(Strays, ABandageOrAYarnBallWinsAStrayOverAtOnce) {
    auto bandaged = strayFixture(kenka, {{11, kenka}, {12, kenka}});
    // From its usual 3 hearts a Kenka Cat would leave on the second hit. Starting at full lets it
    // survive both and get the bandage.
    bandaged.at(22).health = full;
    ASSERT_TRUE(apply(bandaged, actOn(11, 22)));
    ASSERT_TRUE(apply(bandaged, actOn(12, 22)));
    ASSERT_GT(bandaged.at(22).bandage, 0);
    EXPECT_TRUE(bandaged.at(22).friendly);

    auto thrown = strayFixture(kenka, {{11, relax}});
    thrown.at(11).yarn = true;
    ASSERT_TRUE(apply(thrown, {MoveKind::throwAt, 11, 22}));
    EXPECT_TRUE(thrown.at(22).friendly);
    EXPECT_TRUE(thrown.at(22).present()) << "the ball that wins it over does not yet bring it home";
    // 0 means that nobody has joined. Winning the stray over and bringing it home take separate
    // throws.
    EXPECT_EQ(thrown.befriended, 0);
}

TEST(Strays, PlaymateOnAFriendlyNewStrayBefriendsItAndWinsTheBattle) {
    auto s = strayFixture(kenka, {{11, relax}});
    s.at(22).friendly = true;
    s.at(11).yarn = true;
    ASSERT_TRUE(apply(s, {MoveKind::throwAt, 11, 22}));
    EXPECT_EQ(s.befriended, kenka);
    EXPECT_FALSE(s.at(22).present());
    EXPECT_TRUE(s.side(2).fallen.empty()) << "it joined the player, it did not fall";
    // The rival has no pile and the stray was its one card, so its departure also ends the battle.
    EXPECT_EQ(s.result, result::won);

    // A friendly stray that the player already has takes Playmate like any card.
    auto owned = strayFixture(kenka, {{11, relax}});
    owned.at(22).friendly = true;
    // Without the wanted mark the throw has its usual effect: the card becomes happy, stays on the
    // field and does not join.
    owned.at(22).wanted = false;
    owned.at(11).yarn = true;
    ASSERT_TRUE(apply(owned, {MoveKind::throwAt, 11, 22}));
    EXPECT_EQ(owned.befriended, 0);
    EXPECT_TRUE(owned.at(22).happy);
}

TEST(Strays, AStrayActsEveryTurnWithoutCooldown) {
    auto s = strayFixture(kenka, {{11, kenka}});
    // The stray belongs to side 2, so the turn is handed over for it to act.
    s.turnSide = 2;
    ASSERT_TRUE(apply(s, actOn(22, 11)));
    EXPECT_FALSE(s.at(22).cooldown);
    EXPECT_TRUE(offers(s, actOn(22, 11))) << "it may act again while toebeans last";
}

TEST(Passives, EveryKindHasNamedPassives) {
    for (CardType type : allCardTypes) {
        // A kind with no abilities would skip the loop below and pass unseen, so the count is
        // checked first.
        ASSERT_GT(abilityCount(type), 0);
        for (int ability = 0; ability < abilityCount(type); ++ability) {
            const Passive& passive = passiveOf(type, ability);
            EXPECT_FALSE(passive.name.empty());
            EXPECT_FALSE(passive.help.empty());
        }
    }
    EXPECT_TRUE(makeCard(176).charge) << "Warmed Up";
    EXPECT_GT(makeCard(144).stealth, 0) << "Shadow Step";
    auto s = fixture({{11, esper}, {21, 160}});
    EXPECT_FALSE(offers(s, actOn(21, 11)));  // not side 2's turn
    auto t = fixture({{11, 160}, {21, eater}});
    ASSERT_TRUE(apply(t, actOn(11, 21)));
    // The passive adds two turns to the usual sleep of an Esper's act.
    EXPECT_EQ(t.at(21).sleep, sleepTurns + 2) << "Deep Trance";
    auto u = fixture({{11, esper}, {21, 99}});  // Light Sleeper
    ASSERT_TRUE(apply(u, actOn(11, 21)));
    // The same act would put another card to sleep, but this passive keeps its owner awake.
    EXPECT_EQ(u.at(21).sleep, 0);
}

}  // namespace
}  // namespace felumora::sim
