/*
 * Answers what a card's ability number gives it, from one constant table with a row per kind.
 * passiveOf finds the row and entry, and startsWith, immuneTo and rides all ask has whether that
 * entry matches a kind of passive and a trait. abilityOf turns a built-in card's number into an
 * ability number, while baseKind and the two defence functions are plain mappings by kind. Nothing
 * here changes a battle; the rules ask and act on the answers.
 */
#include "battle/sim/passives.h"

#include <array>
#include <span>

namespace felumora::sim {
namespace {

using enum PassiveKind;

// The passives, shared by the kinds that know them.
constexpr Passive hothead{"Hothead", "Starts the battle ANGRY.", startState, Trait::angry};
// An immunity stops the state from being given; it does not cure one already there. The checks sit
// in the rules where each state is set.
constexpr Passive scarTissue{"Scar Tissue", "Never BLEEDs.", immunity, Trait::bleed};
constexpr Passive pounce{"Pounce", "A SAD or CONFUSED card it hits also FAINTs.", rider, Trait::faintOnSad};
constexpr Passive steadyPaws{"Steady Paws", "Never FAINTs.", immunity, Trait::faint};
constexpr Passive clearMind{"Clear Mind", "Never CONFUSED.", immunity, Trait::confused};
constexpr Passive warmedUp{"Warmed Up", "Starts the battle charged.", startState, Trait::charge};
constexpr Passive fullBattery{"Full Battery", "Starts with a full BATTERY.", startState, Trait::fullMood};
// Same trait as Light Sleeper under another name. putToSleep asks for it, whereas the Fat Cat's
// own nap writes the sleep count directly and is not stopped.
constexpr Passive coldHands{"Cold Hands", "Never falls asleep from another card.", immunity, Trait::sleep};
constexpr Passive bigAppetite{"Big Appetite", "Starts with full HEALTH.", startState, Trait::fullHealth};
constexpr Passive wakeUpSnack{"Wake-up Snack", "What it feeds wakes up.", rider, Trait::wakeTarget};
constexpr Passive sunny{"Sunny", "Starts with full MOOD.", startState, Trait::fullMood};
constexpr Passive carefree{"Carefree", "Never SAD.", immunity, Trait::sad};
constexpr Passive lightSleeper{"Light Sleeper", "Never falls asleep from another card.", immunity, Trait::sleep};
constexpr Passive rainCloud{"Rain Cloud", "Starts the battle resting.", startState, Trait::rest};
constexpr Passive wetBlanket{"Wet Blanket", "What it hits loses ANGRY, CHARGE and REST.", rider, Trait::deflate};
constexpr Passive shadowStep{"Shadow Step", "Starts the battle in STEALTH.", startState, Trait::stealth};
constexpr Passive pickpocket{"Pickpocket", "What it hits drops its poop or yarn ball.", rider, Trait::pickpocket};
// Read in strike while the sleep is being given, unlike the other riders, which applyRiders adds
// after the hit.
constexpr Passive deepTrance{"Deep Trance", "The sleep it gives lasts 2 turns longer.", rider, Trait::longSleep};

// Unused places in passives are null, so count must match the filled entries: it is what keeps
// passiveOf from following a null pointer. Each row needs at least one entry.
struct Row {
    CardType type;
    std::array<const Passive*, 6> passives;
    int count;
};

// Ability numbers by kind: entry k is ability number k.
const std::array<Row, 15> table{{
    {CardType::A, {&hothead, &scarTissue, &pounce, &hothead, &hothead, &steadyPaws}, 6},
    {CardType::E, {&bigAppetite, &scarTissue, &wakeUpSnack, &clearMind}, 4},
    {CardType::S, {&rainCloud, &scarTissue, &wetBlanket, &steadyPaws, &clearMind}, 5},
    {CardType::Sfat, {&rainCloud, &scarTissue, &wetBlanket, &steadyPaws, &clearMind}, 5},
    {CardType::R, {&sunny, &carefree, &wakeUpSnack, &lightSleeper}, 4},
    {CardType::F, {&steadyPaws, &scarTissue}, 2},
    {CardType::D, {&shadowStep, &steadyPaws, &pickpocket}, 3},
    {CardType::ESP, {&deepTrance, &clearMind}, 2},
    {CardType::Rob, {&fullBattery}, 1},
    {CardType::STR, {&warmedUp, &steadyPaws}, 2},
    {CardType::Ar, {&clearMind, &clearMind, &clearMind, &clearMind}, 4},
    {CardType::MSTa, {&coldHands}, 1},
    {CardType::MSTd, {&coldHands, &shadowStep, &coldHands, &pickpocket}, 4},
    {CardType::MSTf, {&coldHands, &coldHands, &wetBlanket}, 3},
    {CardType::MSTesp, {&coldHands, &deepTrance, &clearMind}, 3},
}};

// The type's own value is the index, so the table's rows must stand in the order of the CardType
// values. Row::type is not compared, and a misplaced row would quietly give another kind's
// passives.
const Row& rowOf(CardType type) {
    return table[static_cast<std::size_t>(type)];
}

// The ability numbers that built-in cards of a kind carry; a DIY card may carry the others.
int builtInCount(CardType type) {
    switch (type) {
        case CardType::A:
            return 3;
        case CardType::Ar:
            return 1;
        case CardType::MSTd:
            return 2;
        case CardType::MSTf:
            return 1;
        default:
            return rowOf(type).count;
    }
}

}  // namespace

// The defence functions and the table do not go through this mapping: they treat a Cursed kind as
// a kind of its own.
CardType baseKind(CardType type) {
    switch (type) {
        case CardType::MSTa:
            return CardType::A;
        case CardType::MSTd:
            return CardType::D;
        case CardType::MSTf:
            return CardType::F;
        case CardType::MSTesp:
            return CardType::ESP;
        default:
            return type;
    }
}

// The full range, DIY numbers included: 6 for a Kenka Cat, of which built-in cards use 3.
int abilityCount(CardType type) {
    return rowOf(type).count;
}

int abilityOf(int number, CardType type) {
    // The Mechanic Cat's one ability is number 3, as its DIY cards have it.
    if (type == CardType::Ar) return 3;
    // Card 7 of type A gets 7 % 3 = 1, Scar Tissue. Changing a built-in count would therefore
    // shift the passives of existing cards.
    return number % builtInCount(type);
}

const Passive& passiveOf(CardType type, int ability) {
    const Row& row = rowOf(type);
    // Type F has 2 entries, so ability 4 falls back to 0, Steady Paws.
    if (ability < 0 || ability >= row.count) ability = 0;
    return *row.passives[static_cast<std::size_t>(ability)];
}

namespace {
// Both the kind of passive and the trait must match, so a trait can serve as a start state for one
// passive and an immunity for another without being mixed up.
bool has(CardType type, int ability, PassiveKind kind, Trait trait) {
    const Passive& passive = passiveOf(type, ability);
    return passive.kind == kind && passive.trait == trait;
}
}  // namespace

bool startsWith(CardType type, int ability, Trait trait) {
    return has(type, ability, startState, trait);
}
bool immuneTo(CardType type, int ability, Trait trait) {
    return has(type, ability, immunity, trait);
}
bool rides(CardType type, int ability, Trait trait) {
    return has(type, ability, rider, trait);
}

// A Cursed card's type is taken as it is: MSTf has defence 2 although its base kind F has 3.
int healthDefence(CardType type) {
    switch (type) {
        case CardType::F:
        case CardType::R:
        case CardType::STR:
        case CardType::E:
            return 3;
        default:
            return 2;
    }
}

// Separate from health defence: E has 3 for health but 2 here, S the reverse, and R has 3 for
// both.
int moodDefence(CardType type) {
    switch (type) {
        case CardType::R:
        case CardType::S:
        case CardType::Sfat:
            return 3;
        default:
            return 2;
    }
}

}  // namespace felumora::sim
