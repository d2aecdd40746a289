#pragma once

#include <string_view>

#include "battle/card_model.h"

// Each card carries one small passive chosen by its ability number: a state it starts in, a state it cannot
// be given, or something extra its arrow does. One table holds them all, with the names and help lines that
// the card's page shows.

namespace felumora::sim {

enum class PassiveKind { startState, immunity, rider };

/// The states and riders that passives name.
enum class Trait {
    none,
    angry,
    charge,
    rest,
    stealth,
    fullHealth,
    fullMood,
    bleed,
    faint,
    sleep,
    sad,
    confused,
    wakeTarget,  // rider: the target wakes up
    deflate,     // rider: the target loses ANGRY, CHARGE and REST
    pickpocket,  // rider: the target drops its POOP or YARNBALL
    longSleep,   // rider: the sleep it gives lasts 2 turns longer
    faintOnSad,  // rider: a SAD or CONFUSED target also FAINTs
};

struct Passive {
    std::string_view name, help;
    PassiveKind kind;
    Trait trait;
};

/// The kind's base kind: a Cursed card plays as the kind it was cursed from.
CardType baseKind(CardType type);
/// How many ability numbers the kind has.
int abilityCount(CardType type);
/// A built-in card's ability number, from its number.
int abilityOf(int number, CardType type);
/// The passive of an ability number of a kind; an unknown number gives the kind's first.
const Passive& passiveOf(CardType type, int ability);

/// Whether a card of this kind and ability starts in, is immune to, or adds the trait.
bool startsWith(CardType type, int ability, Trait trait);
bool immuneTo(CardType type, int ability, Trait trait);
bool rides(CardType type, int ability, Trait trait);

/// HEALTH and MOOD defence: 3 lets a card stay at 1, 2 sends it away there.
int healthDefence(CardType type);
int moodDefence(CardType type);

}  // namespace felumora::sim
