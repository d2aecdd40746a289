/*
 * Builds a random deck and a skill to go with it. A run fills a pool with the enabled card types,
 * draws the deck from it under the type rules, then draws a skill that must suit the finished
 * deck, and writes both out. Odds come from repetition: a card or skill that appears more often in
 * its pool is drawn more often. The pools stay filled after the draw because the type counts used
 * for the skill and the log are looked up in them. The free functions take the pool, settings and
 * random source as arguments, and the action supplies them from its fields and variables.
 */
#include "battle/random_deck.h"

#include <algorithm>
#include <string>

#include "common/log.h"
#include "platform/engine/engine.h"

namespace felumora::battle {
namespace {

using T = CardType;

int count(const TypeCounts& counts, std::initializer_list<T> types) {
    int total = 0;
    for (T type : types) total += countOf(counts, type);
    return total;
}

bool isAny(T drawn, std::initializer_list<T> types) {
    return std::find(types.begin(), types.end(), drawn) != types.end();
}

// Exact comparison of floats works because card numbers are whole.
bool holds(const std::vector<float>& deck, float number) {
    return std::find(deck.begin(), deck.end(), number) != deck.end();
}

}  // namespace

std::array<PoolRow, cardTypeCount> poolRows(const PoolVariant& v) {
    // Rarity by variant: both settings off, more cursed Kenka cats only, more cursed cats of every kind.
    const auto rarity = [&](int plain, int cursedKenka, int cursed) {
        // When both settings are on, moreMST wins. A lower value means more copies in the pool, so
        // the 1 given to MSTa under moreMSTA makes those cards the most frequent.
        return v.moreMST ? cursed : v.moreMSTA ? cursedKenka : plain;
    };
    // The shorter A, E and S ranges apply only while both cursed settings are off; the R range
    // depends on Trad alone. The ranges must not overlap, since deckCounts finds a card's type by
    // its number.
    const bool fewer = v.Trad && !v.moreMSTA && !v.moreMST;
    return {{
        {T::A, 2, fewer ? 7.0f : 8.0f, rarity(1, 4, 4)},
        {T::E, 32, fewer ? 37.0f : 39.0f, rarity(1, 4, 3)},
        {T::S, 64, fewer ? 69.0f : 71.0f, rarity(2, 3, 4)},
        {T::Sfat, 76, 79, rarity(3, 4, 4)},
        {T::MSTa, 240, 247, rarity(2, 1, 3)},
        {T::F, 128, 134, rarity(2, 4, 3)},
        {T::D, 144, 151, rarity(2, 4, 4)},
        {T::R, 96, v.Trad ? 101.0f : 105.0f, 3},
        {T::ESP, 160, 168, 3},
        {T::Rob, 192, 201, 4},
        {T::STR, 176, 181, 2},
        {T::Ar, 13, 14, 2},
        {T::MSTd, 248, 250, rarity(3, 3, 1)},
        {T::MSTf, 251, 253, rarity(2, 2, 1)},
        {T::MSTesp, v.moreMST ? 255.0f : 254.0f, v.moreMST ? 255.0f : 254.0f, rarity(4, 4, 2)},
    }};
}

// Adds 7 minus rarity copies of each number, and at least one: rarity 1 gives six, rarity 4 three,
// rarity 7 or more one. The last number is included, so A from 2 to 8 at rarity 1 adds 42 entries.
void addPoolRow(std::vector<PoolCard>& pool, CardType type, float first, float last, int maxCount, int rarity) {
    for (int copy = 0; copy < std::max(1, 7 - rarity); ++copy)
        for (float n = first; n <= last; n += 1) pool.emplace_back(type, n, maxCount, rarity);
}

// The counts describe the deck before the candidate joins it, so "> 1" lets a second card in and
// refuses the third. Some rules depend on the order of drawing: Ar needs a Rob or STR already
// present, ESP needs an S or Sfat, and A is refused after Rob though Rob is not refused after A. A
// card refused now may therefore fit later. A cap of 0 shuts a type out.
bool breaksDeckRule(CardType t, int cap, const TypeCounts& c, const PoolVariant& v) {
    const int cursed = count(c, {T::MSTa, T::MSTd, T::MSTf, T::MSTesp});
    const int sads = count(c, {T::S, T::Sfat});
    return countOf(c, t) >= cap || (t == T::Ar && count(c, {T::Rob, T::STR}) == 0) ||
           (isAny(t, {T::A, T::Ar, T::MSTa}) && count(c, {T::A, T::Ar, T::MSTa}) > 2) ||
           (t == T::S && countOf(c, T::Sfat) >= 1 && countOf(c, T::S) > 1) ||
           (t == T::S && countOf(c, T::Sfat) == 0 && countOf(c, T::S) > 2) || (t == T::Sfat && countOf(c, T::S) > 2) ||
           (t == T::Sfat && count(c, {T::F, T::MSTf}) > 1) ||
           (isAny(t, {T::F, T::MSTf}) && countOf(c, T::Sfat) >= 2 && count(c, {T::F, T::MSTf}) > 0) ||
           (isAny(t, {T::S, T::Sfat, T::ESP, T::MSTesp}) && countOf(c, T::R) > 0) ||
           (t == T::R && count(c, {T::S, T::Sfat, T::ESP, T::MSTesp}) > 0) ||
           (isAny(t, {T::STR, T::Rob}) && count(c, {T::Rob, T::STR}) > 1) || (t == T::A && countOf(c, T::Rob) > 0) ||
           (isAny(t, {T::A, T::Ar, T::MSTa, T::STR, T::Rob}) && countOf(c, T::Sfat) > 1) ||
           (isAny(t, {T::MSTa, T::MSTd, T::MSTf, T::MSTesp}) && !v.moreMST && cursed > (v.moreMSTA ? 2 : 1)) ||
           (isAny(t, {T::D, T::MSTd}) && count(c, {T::D, T::MSTd}) > 1) ||
           (isAny(t, {T::F, T::MSTf}) && count(c, {T::F, T::MSTf}) > 1) ||
           (t == T::MSTesp && !v.moreMST && sads == 0) ||
           (isAny(t, {T::ESP, T::MSTesp}) && count(c, {T::ESP, T::MSTesp}) > 1) || (t == T::ESP && sads == 0);
}

std::vector<float> weightedDeck(std::vector<PoolCard> pool, int deckSize, const PoolVariant& variant, Random& random) {
    // Draws pick by index over the whole pool, so sorting leaves the odds alone and decides only
    // which card a given roll lands on.
    std::stable_sort(pool.begin(), pool.end(),
                     [](const PoolCard& a, const PoolCard& b) { return a.Rarity < b.Rarity; });
    std::vector<float> deck;
    TypeCounts counts{};
    // Deck and counts must change together, because the rules read the counts and the repeat check
    // reads the deck.
    const auto keep = [&](const PoolCard& card) {
        deck.push_back(card.Number);
        ++countOf(counts, card.Type);
    };
    const auto fits = [&](const PoolCard& card) {
        return !breaksDeckRule(card.Type, card.MaxCount, counts, variant) && !holds(deck, card.Number);
    };
    const auto size = [](const auto& items) { return static_cast<int>(items.size()); };

    // Drawing at random until a card fits ends as long as one does; that is asked once per card kept.
    while (size(deck) < deckSize && std::any_of(pool.begin(), pool.end(), fits)) {
        // Refused cards stay in the pool, since a card kept later can make them fit.
        for (;;) {
            const PoolCard& tried = pool[random.range(0, size(pool))];
            if (!fits(tried)) continue;
            keep(tried);
            break;
        }
    }
    // Once no card fits, the remaining places are filled without the type rules or caps; only
    // repeated numbers are still barred. Extra copies in the pool keep their weight here too.
    while (size(deck) < deckSize) {
        // Rebuilt for each place because the deck has grown. The pointers stay valid, as the pool
        // is not changed after sorting.
        std::vector<const PoolCard*> unused;
        for (const PoolCard& card : pool)
            if (!holds(deck, card.Number)) unused.push_back(&card);
        // A pool of 5 different numbers asked for 9 cards ends here with 5, so callers must accept
        // a short deck.
        if (unused.empty()) {
            log::warning("The random deck stops at {} of {} cards: its pool has no more numbers", deck.size(),
                         deckSize);
            break;
        }
        keep(*unused[random.range(0, size(unused))]);
    }
    return deck;
}

// Copies of a number share one type, so the first match is enough. A number missing from the pool
// is counted under no type.
TypeCounts deckCounts(const std::vector<float>& deck, const std::vector<PoolCard>& pool) {
    TypeCounts counts{};
    for (float number : deck) {
        const auto entry =
            std::find_if(pool.begin(), pool.end(), [&](const PoolCard& card) { return card.Number == number; });
        if (entry != pool.end()) ++countOf(counts, entry->Type);
    }
    return counts;
}

// Unlike card rarity, a higher value here means more copies. Skill 2 gets 4 when the player's
// skill is 2 and otherwise 2, but 1 under moreMSTA whatever the player has.
std::vector<SkillRow> skillRows(float playerSkill, bool moreMSTA) {
    const int matatabi = moreMSTA ? 1 : playerSkill == 2 ? 4 : 2;
    return {{1, 3}, {2, matatabi}, {3, 3}, {4, 1}, {5, 3}, {8, 2}};
}

bool skillSuits(float skill, const TypeCounts& c, const SkillSwitches& on) {
    // Counts the kinds held at least twice, not the pairs: two A and four S make 2, which is
    // enough for skill 3. E, R and the cursed types do not count.
    const auto pairs = [&] {
        int kinds = 0;
        for (T type : {T::A, T::S, T::Sfat, T::F, T::D, T::ESP, T::Rob, T::STR, T::Ar})
            if (countOf(c, type) >= 2) ++kinds;
        return kinds;
    };
    switch (toInt(skill)) {
        case 1:
            return count(c, {T::F, T::D, T::STR, T::Rob}) > 0;
        case 2:
            return on.skill2;
        case 3:
            return on.skill3 && pairs() >= 2;
        case 4:
            return true;
        case 5:
            return on.skill5 && count(c, {T::STR, T::Rob}) > 0;
        case 8:
            return on.skill8;
        default:
            return false;
    }
}

// Shuffles the caller's list in place. Two draws are made at most, and the second may land on the
// same skill again; if neither suits, the answer is 4, the one skill that suits every deck without
// a switch.
float weightedSkill(std::vector<float>& skills, const TypeCounts& counts, const SkillSwitches& switches,
                    Random& random) {
    random.shuffle(skills);
    if (skills.empty()) return 4;
    for (int check = 0; check < 2; ++check) {
        const float skill = skills[random.range(0, static_cast<int>(skills.size()))];
        if (skillSuits(skill, counts, switches)) return skill;
    }
    return 4;
}

// Seeded from the engine's generator on first use only, so later runs carry on the same sequence
// instead of restarting it.
Random& ActionMycardsListRandom::chance() {
    if (!seeded_) {
        systemRandom = Random(engine().random().next());
        seeded_ = true;
    }
    return systemRandom;
}

int ActionMycardsListRandom::capOf(CardType type) const {
    // Entries follow the numeric order of CardType, which is not the row order of poolRows. A new
    // type needs its entry at the matching place here and in enabler; a short list still compiles
    // and leaves null member pointers at the end.
    static constexpr std::array<int ActionMycardsListRandom::*, cardTypeCount> caps{
        &ActionMycardsListRandom::set_A,    &ActionMycardsListRandom::set_E,    &ActionMycardsListRandom::set_S,
        &ActionMycardsListRandom::set_Sf,   &ActionMycardsListRandom::set_R,    &ActionMycardsListRandom::set_F,
        &ActionMycardsListRandom::set_D,    &ActionMycardsListRandom::set_ESP,  &ActionMycardsListRandom::set_Rob,
        &ActionMycardsListRandom::set_STR,  &ActionMycardsListRandom::set_Ar,   &ActionMycardsListRandom::set_MSTa,
        &ActionMycardsListRandom::set_MSTd, &ActionMycardsListRandom::set_MSTf, &ActionMycardsListRandom::set_MSTe};
    return this->*caps[static_cast<int>(type)];
}

const VariableRef& ActionMycardsListRandom::enabler(CardType type) const {
    using Self = ActionMycardsListRandom;
    static constexpr std::array<VariableRef Self::*, cardTypeCount> enablers{
        &Self::TypeEnabled_A,    &Self::TypeEnabled_E,    &Self::TypeEnabled_S,     &Self::TypeEnabled_Sfat,
        &Self::TypeEnabled_R,    &Self::TypeEnabled_F,    &Self::TypeEnabled_D,     &Self::TypeEnabled_ESP,
        &Self::TypeEnabled_Rob,  &Self::TypeEnabled_STR,  &Self::TypeEnabled_Ar,    &Self::TypeEnabled_MSTa,
        &Self::TypeEnabled_MSTd, &Self::TypeEnabled_MSTf, &Self::TypeEnabled_MSTesp};
    return this->*enablers[static_cast<int>(type)];
}

void ActionMycardsListRandom::AddCardsOfType(CardType type, float startNumber, float endNumber, int maxCount,
                                             int rarity) {
    // A type that is switched off never enters the pool, so even the filling without rules cannot
    // bring it in.
    if (!(asNumber(enabler(type).Read(engine()).value_or(Value{})) > 0)) return;
    addPoolRow(availableCards, type, startNumber, endNumber, maxCount, rarity);
}

void ActionMycardsListRandom::AddSkill(float skill, int rarity) {
    // The loop includes its upper bound, so rarity 3 adds four copies and rarity 0 still adds one.
    for (int copy = 0; copy <= rarity; ++copy) availableSkills.push_back(skill);
}

std::vector<float> ActionMycardsListRandom::GenerateRandomDeck(int deckSize) {
    // Sorts the member list itself; weightedDeck then works on its own copy.
    std::stable_sort(availableCards.begin(), availableCards.end(),
                     [](const Card& a, const Card& b) { return a.Rarity < b.Rarity; });
    return weightedDeck(availableCards, deckSize, variant(), chance());
}

int ActionMycardsListRandom::CountCardsOfType(const std::vector<float>& deck, CardType type) const {
    return countOf(deckCounts(deck, availableCards), type);
}

bool ActionMycardsListRandom::DeckContainsType(const std::vector<float>& deck, CardType type) const {
    return CountCardsOfType(deck, type) >= 1;
}

// Judges the finished deck, including cards added after the type rules were dropped.
float ActionMycardsListRandom::GenerateRandomSkill(const std::vector<float>& deck) {
    const auto read = [&](const VariableRef& on) { return asBool(on.Read(engine()).value_or(Value{})); };
    const SkillSwitches switches{read(TypeEnabled_Skill2), read(TypeEnabled_Skill3), read(TypeEnabled_Skill5),
                                 read(TypeEnabled_Skill8)};
    return weightedSkill(availableSkills, deckCounts(deck, availableCards), switches, chance());
}

bool ActionMycardsListRandom::RunInstant(ObjectRef target, ActionList&, int) {
    // The adding methods append, so without clearing, a second run would draw from leftovers of
    // the first, including types switched off since.
    availableCards.clear();
    availableSkills.clear();
    for (const PoolRow& row : poolRows(variant()))
        AddCardsOfType(row.type, row.first, row.last, capOf(row.type), row.rarity);
    const float playerSkill = asNumber(P1_Skill.Read(engine()).value_or(Value{}));
    for (const SkillRow& row : skillRows(playerSkill, moreMSTA)) AddSkill(row.skill, row.rarity);

    const std::vector<float> deck = GenerateRandomDeck(cards);
    // Indexes 0, 1, 2 and so on keep the order drawn. This step does not empty the list first, and
    // without a list the skill is still chosen and written.
    if (ListVariable* list = listTo.find(engine(), target))
        for (int i = 0; i < static_cast<int>(deck.size()); ++i) list->Insert(deck[i], ListPosition::Index, i);
    const float skill = GenerateRandomSkill(deck);
    mySkillFloat.Write(engine(), skill, target);
    logResult(deck, skill);
    return true;
}

void ActionMycardsListRandom::logResult(const std::vector<float>& deck, float skill) const {
    log::info("Random Skill: {}", toInt(skill));
    std::string numbers;
    for (float number : deck) numbers += fmt::format("{} ", toInt(number));
    log::info("Random Deck: {}", numbers);
    std::string counts;
    // Recounts from the pool, so it must run before the pool is cleared or refilled.
    const TypeCounts held = deckCounts(deck, availableCards);
    for (int type = 0; type < cardTypeCount; ++type)
        if (held[type] >= 1) counts += fmt::format("{}: {}\n", typeLetter(static_cast<CardType>(type)), held[type]);
    log::info("Random Card Counts:\n{}", counts);
}

}  // namespace felumora::battle
