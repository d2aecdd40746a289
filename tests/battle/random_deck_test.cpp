/*
 * Tests how an opponent's deck and skill are drawn at random, from single rules up to the whole
 * step. The first test puts one draw at a time to breaksDeckRule; the deck tests build a pool with
 * addPoolRow, draw from it with weightedDeck and, where the rules must hold, replay the result in
 * expectPlayable, which states them a second time. RandomStep then connects the complete step to
 * global variables to check its pool, its output list and its log. The Random objects made here
 * have fixed seeds, so a failing deck can be drawn again.
 */
#include "battle/random_deck.h"

#include <algorithm>
#include <set>

#include "common/log.h"
#include "script_ext/variable_steps.h"

namespace felumora::battle {
namespace {

using T = CardType;
using testing::Fixture;

TypeCounts countsOf(std::initializer_list<CardType> cards) {
    TypeCounts counts{};
    for (CardType type : cards) ++countOf(counts, type);
    return counts;
}

// The flags stand in the order moreMSTA, moreMST, Trad, so cursedKenka raises the limit on cursed
// cards and cursed lifts it.
constexpr PoolVariant plain{}, cursedKenka{true, false, false}, cursed{false, true, false}, trad{false, false, true};

// Each row asks whether drawn may join the cards in deck. Only counts are passed on, so the order
// inside deck has no effect; what matters is what was there before the draw, which is why Rob
// after A passes and A after Rob does not.
TEST(DeckRules, ATryIsRejectedWhenItWouldBreakACapOrARuleBetweenKinds) {
    struct Case {
        CardType drawn;
        // An initializer_list only refers to its array, which lives as long as cases because Case
        // is an aggregate. Giving Case a constructor would leave this dangling.
        std::initializer_list<CardType> deck;
        PoolVariant variant;
        bool rejected;
    };
    const Case cases[] = {
        {T::E, {T::E, T::E}, plain, false},
        {T::E, {T::E, T::E, T::E}, plain, true},  // the cap
        {T::Ar, {T::E}, plain, true},             // a Mechanic needs a Strong or Mecha Cat first
        {T::Ar, {T::Rob}, plain, false},
        {T::Ar, {T::STR}, plain, false},
        {T::A, {T::Rob}, plain, true},   // no Kenka after a Mecha ...
        {T::Rob, {T::A}, plain, false},  // ... but a Mecha after a Kenka
        {T::STR, {T::Rob, T::STR}, plain, true},
        {T::MSTa, {T::A, T::Ar, T::A}, plain, true},
        {T::A, {T::A, T::MSTa}, plain, false},
        {T::R, {T::ESP}, plain, true},
        {T::S, {T::R}, plain, true},
        {T::MSTesp, {T::R, T::S}, cursed, true},
        {T::S, {T::Sfat, T::S, T::S}, plain, true},  // one SadFat: two Sad Cats at most
        {T::S, {T::Sfat, T::S}, plain, false},
        {T::S, {T::S, T::S, T::S}, plain, true},
        {T::Sfat, {T::S, T::S, T::S}, plain, true},
        {T::Sfat, {T::F, T::MSTf}, plain, true},
        {T::F, {T::Sfat, T::Sfat, T::MSTf}, plain, true},
        {T::F, {T::Sfat, T::MSTf}, plain, false},
        {T::STR, {T::Sfat, T::Sfat}, plain, true},
        {T::D, {T::D, T::MSTd}, plain, true},
        {T::ESP, {T::E}, plain, true},  // an Esper needs a sad kind to work on
        {T::ESP, {T::Sfat}, plain, false},
        {T::ESP, {T::S, T::ESP, T::MSTesp}, plain, true},
        {T::MSTesp, {T::E}, plain, true},
        {T::MSTesp, {T::E}, cursed, false},
        // Cursed cards: two in all, three with more cursed Kenka cats, no limit with more of every kind.
        {T::MSTd, {T::MSTa}, plain, false},
        {T::MSTd, {T::MSTa, T::MSTf}, plain, true},
        {T::MSTd, {T::MSTa, T::MSTf}, cursedKenka, false},
        {T::MSTd, {T::MSTa, T::MSTf, T::MSTa}, cursedKenka, true},
        {T::MSTd, {T::MSTa, T::MSTf, T::MSTa, T::MSTf}, cursed, false},
    };
    for (const Case& c : cases) {
        const TypeCounts counts = countsOf(c.deck);
        const int cap = c.drawn == T::E ? 3 : 2;
        // c refers into cases, so the pointer difference is the index of the row; a copied c would
        // break that.
        EXPECT_EQ(breaksDeckRule(c.drawn, cap, counts, c.variant), c.rejected)
            << typeLetter(c.drawn) << " after " << c.deck.size() << " cards, case " << (&c - cases);
    }
}

std::vector<PoolCard> fullPool(const PoolVariant& variant) {
    const TypeCounts caps{3, 3, 3, 2, 3, 2, 2, 2, 1, 2, 3, 2, 2, 2, 2};  // the step's default caps
    std::vector<PoolCard> pool;
    for (const PoolRow& row : poolRows(variant))
        addPoolRow(pool, row.type, row.first, row.last, countOf(caps, row.type), row.rarity);
    return pool;
}

/// Checks a finished deck, in drawing order, against what the rules promise a player.
void expectPlayable(const std::vector<float>& deck, const PoolVariant& variant) {
    const TypeCounts caps{3, 3, 3, 2, 3, 2, 2, 2, 1, 2, 3, 2, 2, 2, 2};
    TypeCounts c{};
    const auto n = [&](std::initializer_list<CardType> types) {
        int total = 0;
        for (CardType type : types) total += countOf(c, type);
        return total;
    };
    for (float number : deck) {
        const CardType t = *deckType(toInt(number));
        if (t == T::Ar) {
            EXPECT_GT(n({T::Rob, T::STR}), 0) << "a Mechanic before any Strong or Mecha Cat";
        }
        // With moreMST a cursed Esper may come without a sad kind before it; a plain Esper may
        // not.
        if (t == T::ESP || (t == T::MSTesp && !variant.moreMST)) {
            EXPECT_GT(n({T::S, T::Sfat}), 0) << "a lone Esper";
        }
        if (t == T::A) {
            EXPECT_EQ(n({T::Rob}), 0) << "a Kenka after a Mecha";
        }
        // These kinds may follow one Sfat but not two. A second Sfat drawn after them is not ruled
        // out here, so the check belongs at the moment of drawing.
        if (t == T::A || t == T::Ar || t == T::MSTa || t == T::STR || t == T::Rob) {
            EXPECT_LE(n({T::Sfat}), 1);
        }
        if (t == T::F || t == T::MSTf) {
            EXPECT_FALSE(n({T::Sfat}) >= 2 && n({T::F, T::MSTf}) > 0);
        }
        // Counting comes last. Done earlier, an F drawn after two Sfat would count itself and fail
        // although it is the first.
        ++countOf(c, t);
    }
    // A failed ASSERT leaves this helper but not the test that called it, so a caller that wants
    // to stop has to ask HasFailure().
    ASSERT_EQ(deck.size(), 9u);
    EXPECT_EQ(std::set<float>(deck.begin(), deck.end()).size(), 9u);
    for (int type = 0; type < cardTypeCount; ++type) EXPECT_LE(c[type], caps[type]) << type;
    if (n({T::R}) > 0) {
        EXPECT_EQ(n({T::S, T::Sfat, T::ESP, T::MSTesp}), 0);
    }
    if (n({T::Sfat}) > 0) {
        EXPECT_LE(n({T::S}), 2);
    }
    if (n({T::Sfat}) > 1) {
        EXPECT_LE(n({T::F, T::MSTf}), 1);
    }
    EXPECT_LE(n({T::A, T::Ar, T::MSTa}), 3);
    EXPECT_LE(n({T::F, T::MSTf}), 2);
    EXPECT_LE(n({T::D, T::MSTd}), 2);
    EXPECT_LE(n({T::ESP, T::MSTesp}), 2);
    EXPECT_LE(n({T::STR, T::Rob}), 2);
    if (!variant.moreMST) {
        EXPECT_LE(n({T::MSTa, T::MSTd, T::MSTf, T::MSTesp}), variant.moreMSTA ? 3 : 2);
    }
}

TEST(RandomDeck, TenThousandDecksOfEveryVariantKeepToTheCapsAndRules) {
    for (const PoolVariant& variant : {plain, cursedKenka, cursed, trad}) {
        const std::vector<PoolCard> pool = fullPool(variant);
        Random random(99);
        int cursedMost = 0;
        for (int run = 0; run < 10000; ++run) {
            const std::vector<float> deck = weightedDeck(pool, 9, variant, random);
            expectPlayable(deck, variant);
            const TypeCounts c = deckCounts(deck, pool);
            cursedMost = std::max(
                cursedMost, countOf(c, T::MSTa) + countOf(c, T::MSTd) + countOf(c, T::MSTf) + countOf(c, T::MSTesp));
            if (::testing::Test::HasFailure()) return;
        }
        // With more cursed cats of every kind, only the caps and the other rules hold the cursed total down.
        if (variant.moreMST) {
            // The other variants stop at 2 or 3 cursed cards, so a deck with at least 4 must turn
            // up to show that the limit is gone.
            EXPECT_GT(cursedMost, 3);
        }
    }
}

TEST(RandomDeck, AScenePoolThatStallsTheRulesStillFillsTheDeck) {
    // With only E, A, R and Mecha cats, a Mecha shuts every later Kenka out: the deck is filled from the pool.
    std::vector<PoolCard> pool;
    for (const PoolRow& row : poolRows(plain))
        if (row.type == T::E || row.type == T::A || row.type == T::R || row.type == T::Rob)
            addPoolRow(pool, row.type, row.first, row.last, row.type == T::Rob ? 1 : 3, row.rarity);
    Random random(5);
    // If Rob comes first, the rules leave room for 3 E, 3 R and Rob itself, 7 cards, so the other
    // 2 must be filled in against the rules. expectPlayable would reject such a deck, so only size
    // and repeats are checked.
    for (int run = 0; run < 500; ++run) {
        const std::vector<float> deck = weightedDeck(pool, 9, plain, random);
        ASSERT_EQ(deck.size(), 9u);
        EXPECT_EQ(std::set<float>(deck.begin(), deck.end()).size(), 9u);
    }
    // A pool with fewer numbers than a deck has cards gives a shorter deck, and says so.
    std::vector<PoolCard> tiny;
    // The rules reject this kind without a sad card before it, yet filling still puts 254 in; then
    // no number is left for the other eight places.
    addPoolRow(tiny, T::MSTesp, 254, 254, 2, 4);
    log::Capture capture;
    EXPECT_EQ(weightedDeck(tiny, 9, plain, random), std::vector<float>{254});
    EXPECT_TRUE(capture.contains("stops at 1 of 9"));
    EXPECT_TRUE(weightedDeck({}, 9, plain, random).empty());
}

// Whether a skill suits depends on the counts and, for some skills, on a switch: 5 suits the
// single Rob with the switches on but not with them off. 1 and 4 have rows that pass with every
// switch off, while 6 and 7 are refused with every switch on.
TEST(RandomSkill, ASkillIsKeptOnlyWhenTheDeckSuitsIt) {
    const SkillSwitches on{true, true, true, true}, off{};
    const TypeCounts kenkaEaterRelax = countsOf({T::A, T::A, T::A, T::E, T::E, T::E, T::R, T::R, T::R});
    const TypeCounts lonelyMecha = countsOf({T::Rob, T::E, T::E});
    const TypeCounts twoPairs = countsOf({T::A, T::A, T::Sfat, T::Sfat, T::E, T::E});
    struct Case {
        float skill;
        const TypeCounts& counts;
        SkillSwitches switches;
        bool suits;
    };
    const Case cases[] = {
        {1, kenkaEaterRelax, on, false}, {3, kenkaEaterRelax, on, false}, {5, kenkaEaterRelax, on, false},
        {2, kenkaEaterRelax, on, true},  {8, kenkaEaterRelax, on, true},  {4, kenkaEaterRelax, off, true},
        {1, lonelyMecha, off, true},     {5, lonelyMecha, on, true},      {5, lonelyMecha, off, false},
        {3, twoPairs, on, true},         {3, twoPairs, off, false},       {2, twoPairs, off, false},
        {8, twoPairs, off, false},       {6, twoPairs, on, false},        {7, twoPairs, on, false},
    };
    for (const Case& c : cases) EXPECT_EQ(skillSuits(c.skill, c.counts, c.switches), c.suits) << c.skill;

    // Two draws that both miss give Hand Pawo; so does a list with nothing in it.
    Random random(3);
    // The rows above show that 1, 3 and 5 do not suit this deck, so each draw misses and the
    // result does not depend on chance.
    for (int run = 0; run < 100; ++run) {
        std::vector<float> skills{1, 1, 3, 5, 5};
        EXPECT_EQ(weightedSkill(skills, kenkaEaterRelax, on, random), 4);
    }
    std::vector<float> none;
    EXPECT_EQ(weightedSkill(none, kenkaEaterRelax, on, random), 4);
    std::vector<float> matatabi{2, 2};
    EXPECT_EQ(weightedSkill(matatabi, kenkaEaterRelax, on, random), 2);
}

/// The step with every kind and skill enabled through global variables.
struct RandomStep : testing::StepGame {
    ActionMycardsListRandom& step = list.add<ActionMycardsListRandom>();
    // 999 marks what the list held before a run, so a test can see where the deck is inserted.
    ListVariable& opponent = globalList("opponent", ValueKind::number, testing::numbers({999}));

    RandomStep() {
        const auto enable = [&](VariableRef& ref, std::string name, Value value) {
            engine.variables().declare(name, value);
            ref = VariableRef::global(std::move(name));
        };
        int type = 0;
        // The names follow this order, so kind0 belongs to TypeEnabled_E, which a later test
        // switches off by that name.
        for (VariableRef* ref :
             {&step.TypeEnabled_E, &step.TypeEnabled_A, &step.TypeEnabled_S, &step.TypeEnabled_R,
              &step.TypeEnabled_Sfat, &step.TypeEnabled_F, &step.TypeEnabled_D, &step.TypeEnabled_ESP,
              &step.TypeEnabled_Rob, &step.TypeEnabled_STR, &step.TypeEnabled_Ar, &step.TypeEnabled_MSTa,
              &step.TypeEnabled_MSTd, &step.TypeEnabled_MSTf, &step.TypeEnabled_MSTesp})
            enable(*ref, "kind" + std::to_string(type++), number(1));
        int skill = 0;
        for (VariableRef* ref :
             {&step.TypeEnabled_Skill2, &step.TypeEnabled_Skill3, &step.TypeEnabled_Skill5, &step.TypeEnabled_Skill8})
            enable(*ref, "skill" + std::to_string(skill++), true);
        enable(step.P1_Skill, "playerSkill", number(0));
        enable(step.mySkillFloat, "opponentSkill", number(0));
        step.listTo = ListVariableRef::global("opponent");
    }
};
using RandomDeckStep = Fixture<RandomStep>;

// In the plain variant a player's skill of 2 adds two more 2s, taking the list from 20 entries to
// 22. With moreMSTA it holds 19, whether the player has that skill or not. For the pool moreMST
// outweighs moreMSTA: both together give the 360 of moreMST alone.
TEST_F(RandomDeckStep, PoolAndSkillListFollowTheVariantAndTheRunsDoNotPileUp) {
    struct Case {
        PoolVariant variant;
        float playerSkill;
        std::size_t pool, skills, matatabi;
    };
    const Case cases[] = {
        {plain, 0, 437, 20, 3},
        {plain, 2, 437, 22, 5},
        {cursedKenka, 2, 358, 19, 2},
        {cursed, 0, 360, 20, 3},
        {{true, true, false}, 2, 360, 19, 2},
        {trad, 0, 393, 20, 3},
        {{true, false, true}, 0, 342, 19, 2},
    };
    for (const Case& c : cases) {
        step.moreMSTA = c.variant.moreMSTA, step.moreMST = c.variant.moreMST, step.Trad = c.variant.Trad;
        engine.variables().write("playerSkill", c.playerSkill);
        // The second run must find the same sizes; entries kept from the first would turn 437 into
        // 874.
        for (int again = 0; again < 2; ++again) {
            run();
            EXPECT_EQ(step.availableCards.size(), c.pool) << (&c - cases);
            EXPECT_EQ(step.availableSkills.size(), c.skills) << (&c - cases);
            EXPECT_EQ(std::count(step.availableSkills.begin(), step.availableSkills.end(), 2.0f), c.matatabi);
        }
    }
    // A kind whose number is 0, or whose variable is missing, stays out of the pool.
    engine.variables().write("kind0", number(0));
    step.TypeEnabled_MSTesp = VariableRef::global("no such variable");
    // The last row left moreMSTA and Trad on, while 437 is the size without them. Taking off 48
    // and 3 leaves 386.
    step.moreMSTA = step.moreMST = step.Trad = false;
    run();
    EXPECT_EQ(step.availableCards.size(), 437u - 48 - 3);
}

TEST_F(RandomDeckStep, PutsTheDeckInFrontAndTheSkillInItsVariableAtOnceAndLogsBoth) {
    log::Capture capture;
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(opponent.count(), 10);
    EXPECT_EQ(asNumber(opponent.items().back()), 999);  // what the list held stays behind the deck
    std::vector<float> deck;
    for (int i = 0; i < 9; ++i) deck.push_back(asNumber(opponent.items()[i]));
    expectPlayable(deck, plain);

    const int skill = asInt(global("opponentSkill"));
    EXPECT_TRUE(skill == 1 || skill == 2 || skill == 3 || skill == 4 || skill == 5 || skill == 8) << skill;
    std::string numbers;
    for (float n : deck) numbers += std::to_string(toInt(n)) + " ";
    const auto skillLine = capture.text.find("Random Skill: " + std::to_string(skill) + "\n");
    const auto deckLine = capture.text.find("Random Deck: " + numbers + "\n");
    const auto countsLine = capture.text.find("Random Card Counts:\n");
    // A line that is not found has the position npos, the largest value, so a missing skill or
    // deck line fails here. A missing counts line would pass as the later one, so it is asserted
    // separately before its position is used.
    EXPECT_LT(skillLine, deckLine);
    EXPECT_LT(deckLine, countsLine);
    ASSERT_NE(countsLine, std::string::npos);
    const TypeCounts held = deckCounts(deck, step.availableCards);
    std::string counts;
    for (int type = 0; type < cardTypeCount; ++type)
        if (held[type] > 0)
            counts += std::string(typeLetter(CardType(type))) + ": " + std::to_string(held[type]) + "\n";
    // The heading and its line break are 20 characters long, so the comparison starts at the first
    // count; text after the last count is not compared.
    EXPECT_EQ(capture.text.substr(countsLine + 20, counts.size()), counts);
}

// Each RandomStep has its own game, and equal seeds make the first decks match. A second run draws
// on from where the generator stopped and puts its deck in front, so the first nine items of one
// are new while those of two are still the first deck.
TEST(RandomDeckSeed, TheSameGameSeedDealsTheSameDeck) {
    RandomStep one, two;
    one.run();
    two.run();
    EXPECT_EQ(one.opponent.items(), two.opponent.items());
    one.run();
    EXPECT_NE(std::vector<Value>(one.opponent.items().begin(), one.opponent.items().begin() + 9),
              std::vector<Value>(two.opponent.items().begin(), two.opponent.items().begin() + 9));
}

}  // namespace
}  // namespace felumora::battle
