/*
 * Turns card numbers and loadouts into the plain values a battle runs on, and derives its rolls
 * from the seed. A card is built in layers: makeCard sets the kind and starting states, sideCard
 * picks the side's DIY entry for it, and drawnCard adds the stray marks. newBattle fills both
 * sides before beginTurn, so the opening turn works on complete sides.
 */
#include "battle/sim/state.h"

#include "battle/sim/passives.h"
#include "battle/sim/rules.h"

namespace felumora::sim {

int Side::realOnField() const {
    int count = 0;
    for (const Card& card : seats) count += card.real() ? 1 : 0;
    return count;
}

bool isDogNumber(int number) {
    return number == 62 || number == 63 || (number >= 206 && number <= 219);
}

bool isRatNumber(int number) {
    return (number >= 48 && number <= 61) || number == 204 || number == 205;
}

Card makeCard(int number, const DiyCard* diy) {
    Card card;
    card.number = number;
    card.type = diy ? diy->type : deckType(number).value_or(CardType::A);
    card.ability = diy ? diy->ability : abilityOf(number, card.type);
    card.dog = diy ? diy->species == 1 : isDogNumber(number);
    card.rat = diy ? diy->species == 2 : isRatNumber(number);
    // A type that is its own base kind keeps the countdown at 0; the others start it at 13.
    if (baseKind(card.type) != card.type) card.curse = curseStart;
    const auto starts = [&](Trait trait) { return startsWith(card.type, card.ability, trait); };
    card.angry = starts(Trait::angry);
    card.charge = starts(Trait::charge);
    card.rest = starts(Trait::rest);
    if (starts(Trait::stealth)) card.stealth = stealthTurns;
    if (starts(Trait::fullHealth)) card.health = full;
    if (starts(Trait::fullMood)) card.mood = full;
    return card;
}

Card sideCard(const Side& side, int number) {
    // Number 1001 reads entry 0 of the side's DIY cards; an empty entry falls through to the plain
    // card of that number.
    if (isDiyCard(number))
        if (const auto& diy = side.diy[static_cast<std::size_t>(number - firstDiyCard)]) return makeCard(number, &*diy);
    return makeCard(number);
}

Card drawnCard(const Side& side, int number) {
    Card card = sideCard(side, number);
    card.stray = side.strays;
    card.wanted = side.strays && side.wanted;
    return card;
}

BattleState newBattle(const std::vector<int>& deck1, const std::vector<int>& deck2, int firstSide, std::uint64_t seed,
                      const Loadout& one, const Loadout& two) {
    BattleState state;
    state.seed = seed;
    const std::array<const std::vector<int>*, 2> decks{&deck1, &deck2};
    const std::array<const Loadout*, 2> loadouts{&one, &two};
    for (int s = 0; s < 2; ++s) {
        Side& side = state.sides[s];
        side.pile = *decks[s];
        side.skill = loadouts[s]->skill;
        side.skillUses = side.skill ? loadouts[s]->skillUses : 0;
        side.badges = loadouts[s]->badges;
        side.itemUses = loadouts[s]->items;
        side.strays = loadouts[s]->strays;
        side.wanted = loadouts[s]->wanted;
        side.diy = loadouts[s]->diy;
    }
    state.turnSide = firstSide == 2 ? 2 : 1;
    // Needs turnSide set first, and must come before the toebeans, because the 2 below replaces
    // whatever the opening turn left there.
    beginTurn(state);
    // The side that goes first opens with one toebean less.
    state.toebeans = 2;
    return state;
}

// SplitMix64 computed directly at step rolls + 1, so no generator state is kept. Calling it again
// gives the same digit until `rolls` or `seed` changes. The counter is widened before the
// addition, so it cannot wrap at 32 bits.
int peekRoll(const BattleState& state) {
    std::uint64_t z = state.seed + 0x9E3779B97F4A7C15ull * (std::uint64_t{state.rolls} + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<int>((z ^ (z >> 31)) % 10);
}

}  // namespace felumora::sim
