#pragma once

#include "battle/sim/state.h"

// The effects that moves are made of, on the values of a battle. Each takes the slots it touches and carries
// out what the battle's rules say happens to the cards there; cards that leave go to their side's fallen.

namespace felumora::sim {

/// The card's values as the board's shared rules compare them.
bool canAct(const Card& card);
bool isStrongLike(CardType type);

/// Whether a card of `actorSide` may aim something harmful at the target: STEALTH, the Protect shield, an
/// able dog in front and a bubble in front (which a Strong or Mecha Cat's attack goes through) forbid it.
bool openToAttack(const BattleState& state, int actorSlot, int target);
/// Whether the card on `actor` reaches the target with its arrow at all, by its kind's reach.
bool arrowReaches(const BattleState& state, int actor, int target);

void hitHealth(BattleState& state, int slot, int amount);
void hitMood(BattleState& state, int slot, int amount);
void raiseHealth(BattleState& state, int slot);
void raiseMood(BattleState& state, int slot);
void putToSleep(BattleState& state, int slot, int turns);
void faint(BattleState& state, int slot);
/// The card leaves the field; a real one joins its side's fallen.
void removeCard(BattleState& state, int slot);

/// The acting card's arrow or throw on a target, with its bleeding, miss, answer and riders.
void act(BattleState& state, int actor, int target, bool isThrow);
void stroke(BattleState& state, int slot, int half);
/// Gives the card its awakened power and what comes with it.
void awaken(BattleState& state, int slot, Awake how);
/// Awakens each side's last card when its badge is held, and writes the result when a side has none left.
void settle(BattleState& state);

/// Ends the turn of the side to play and begins the other's.
void endTurn(BattleState& state);
void beginTurn(BattleState& state);

/// Rolls the shared roll: a miss comes 3 times in 10.
bool rollMiss(BattleState& state);

inline constexpr int sleepTurns = 6, stealthTurns = 5, faintTurns = 2, bandageTurns = 6, confusedTurns = 6;
inline constexpr int fatNapTurns = 4;

}  // namespace felumora::sim
