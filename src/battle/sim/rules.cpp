/*
 * Carries out what happens in a battle: arrows, throws, strokes, awakenings and the passing of
 * turns. act settles the actor's own costs first, then goes to throwAt, tend or strike, which
 * change hearts through a small set of hit and raise functions. A card that drops too low is taken
 * off by removeCard, which empties its seat in place, so callers look at real() again after a hit.
 * endTurn runs the counters down, lets settle decide the outcome and hands over to beginTurn.
 * fieldChanged ties these together, since it tells endTurn whether the turn was a quiet one.
 */
#include "battle/sim/rules.h"

#include "battle/board.h"
#include "battle/board_rules.h"
#include "battle/sim/passives.h"
#include "battle/thief_rules.h"

namespace felumora::sim {
namespace {

bool immune(const Card& card, Trait trait) {
    return immuneTo(card.type, card.ability, trait);
}
bool rider(const Card& card, Trait trait) {
    return rides(card.type, card.ability, trait);
}
// Its mood is a battery, which is why mood hits, feeding, petting, sleep and bleeding all pass it
// by. Fainting does not.
bool isMecha(const Card& card) {
    return card.type == CardType::Rob;
}
// A type that maps to another base kind is a Cursed one.
bool isCursed(const Card& card) {
    return baseKind(card.type) != card.type;
}
bool isSadKind(CardType type) {
    return type == CardType::S || type == CardType::Sfat;
}
bool sameKind(const Card& a, const Card& b) {
    const TypePair pa = typePair(a.type), pb = typePair(b.type);
    return !differentTypes(pa.type, pa.type2, pb.type, pb.type2);
}
/// The value at which a card leaves: 1 with defence 2, 0 with defence 3.
int leaveAt(int defence) {
    return defence >= 3 ? 0 : 1;
}

// beginTurn clears this flag and endTurn reads it to restart or extend the count of quiet turns
// that leads to a draw.
void noteChange(BattleState& state) {
    state.fieldChanged = true;
}

/// The board with every occupied seat numbered by its slot, so the shared rules can compare seats.
Board boardOf(const BattleState& state) {
    Board board;
    for (int slot : slotCodes)
        if (state.at(slot).present()) board.put(slot, slotIndex(slot) + 1);
    return board;
}
// Must number seats just as boardOf does, or the shared rules would look up the wrong seat.
int idOf(int slot) {
    return slotIndex(slot) + 1;
}

CardGroups groupsOf(const BattleState& state) {
    return {static_cast<float>(state.side(1).pile.size()), static_cast<float>(state.side(2).pile.size())};
}

// The arrow needs both answers: thiefCanHit must allow it and thiefRoadblocked must not stop it.
// The two take much the same facts in a different order, and an awakened Cursed thief is marked
// with 1 in the first and 10 in the second, so the values cannot be swapped over.
bool thiefReaches(const BattleState& state, int actor, int target) {
    const Card& thief = state.at(actor);
    const Board board = boardOf(state);
    const TypePair pair = typePair(thief.type);
    const bool cursedAwake = isCursed(thief) && thief.awakened();
    const Thief values{static_cast<float>(thief.stealth),
                       static_cast<float>(thief.health),
                       static_cast<float>(pair.type2),
                       cursedAwake ? 1.0f : 0.0f,
                       thief.awakened(),
                       thief.bleed};
    std::vector<int> clones;
    std::array<bool, 12> occupied{};
    for (int slot : slotCodes) {
        occupied[slotIndex(slot)] = state.at(slot).present();
        if (state.at(slot).decoy == Decoy::clone) clones.push_back(idOf(slot));
    }
    const CardGroups groups = groupsOf(state);
    if (!thiefCanHit(board, idOf(actor), idOf(target), values, groups, clones)) return false;
    const RoadblockThief road{static_cast<float>(pair.type),
                              static_cast<float>(pair.type2),
                              static_cast<float>(thief.stealth),
                              static_cast<float>(thief.health),
                              cursedAwake ? 10.0f : 0.0f,
                              thief.bleed,
                              thief.awakened()};
    return !thiefRoadblocked(board, occupied, idOf(actor), idOf(target), road, groups);
}

/// The enemy row that a Fat Cat's arrow lands on: the nearer one that holds anything.
bool inNearestRow(const BattleState& state, int actor, int target) {
    const int enemy = otherSide(sideOf(actor));
    bool frontHolds = false;
    // Decoys count as holding the row: one bubble in front keeps the arrow off the back row.
    for (int seat = 0; seat < 3; ++seat) frontHolds |= state.at(slotOf(enemy, seat)).present();
    return frontHolds ? isFrontSlot(target) : isBackSlot(target);
}

}  // namespace

// Decoys are not real, so they cannot act. An earlier miss does not matter here, as it leaves the
// cooldown unset.
bool canAct(const Card& card) {
    return card.real() && !card.cooldown && card.sleep == 0 && card.faint == 0;
}

bool isStrongLike(CardType type) {
    return type == CardType::STR || type == CardType::Rob;
}

// Covers what protects the target, whoever shoots; how far the actor's arrow goes is arrowReaches'
// part. An arrow needs both.
bool openToAttack(const BattleState& state, int actorSlot, int target) {
    const Card& card = state.at(target);
    if (!card.present() || sideOf(actorSlot) == sideOf(target)) return false;
    if (card.stealth > 0) return false;
    // The last shielded turn is included: a card shielded until turn 6 is still closed in turn 6.
    if (card.shieldedUntil >= state.turn) return false;
    if (const auto front = slotInFront(target)) {
        const Card& guard = state.at(*front);
        const TypePair pair = typePair(guard.type);
        const DogCheck dog{guard.real() && guard.dog ? 1.0f : 0.0f, static_cast<float>(guard.sleep),
                           static_cast<float>(pair.type), static_cast<float>(pair.type2)};
        if (card.present() && ableDog(dog)) return false;
        // A bubble covers the card behind it from all but Strong Cats and mechas. The bubble
        // itself can be attacked.
        if (guard.decoy == Decoy::bubble && !isStrongLike(state.at(actorSlot).type)) return false;
    }
    return true;
}

// Works by base kind, so a Cursed card keeps the reach of the kind it came from. Kinds without a
// rule of their own reach any seat.
bool arrowReaches(const BattleState& state, int actor, int target) {
    const CardType kind = baseKind(state.at(actor).type);
    if (isStrongLike(kind)) return strongReaches(boardOf(state), idOf(actor), idOf(target));
    if (kind == CardType::D) return thiefReaches(state, actor, target);
    if (kind == CardType::F) return inNearestRow(state, actor, target);
    return true;
}

// A real card is noted among its side's fallen and makes the turn count as a change; a decoy just
// vanishes. References to the seat stay valid but then show an empty card.
void removeCard(BattleState& state, int slot) {
    Card& card = state.at(slot);
    if (card.real()) {
        Side& side = state.side(sideOf(slot));
        // Must come before the seat is cleared, because it still needs the card's number.
        side.fallen.push_back(sideCard(side, card.number));
        noteChange(state);
    }
    card = Card{};
}

namespace {

bool locked(const Card& card) {
    return card.stray && !card.friendly;
}

/// A try on a locked stray's hearts: the third makes it friendly.
void tryStray(Card& card) {
    // The count goes up only while the stray is locked, so a friendly one gains no further tries.
    if (locked(card) && ++card.strayTries >= strayTriesToFriend) card.friendly = true;
}

void bandage(Card& card) {
    card.bandage = bandageTurns;
    // A bandaged stray lets its guard down at once.
    if (card.stray) card.friendly = true;
}

}  // namespace

// A decoy goes at any hit, whatever the amount. For a real card the order matters: the hit first
// shortens its sleep by 2, then takes health, and only a card that survives has the hit counted.
void hitHealth(BattleState& state, int slot, int amount) {
    Card& card = state.at(slot);
    if (!card.present()) return;
    if (card.decoy != Decoy::none) return removeCard(state, slot);
    if (card.sleep > 0) card.sleep = std::max(0, card.sleep - 2);
    card.health -= amount;
    // With health 2 and a hit of 1, a card of defence 2 falls to 1 and leaves, while one of
    // defence 3 stays at 1.
    if (card.health <= leaveAt(healthDefence(card.type))) return removeCard(state, slot);
    // Counts hits, not points, so a double hit is one. The count is not reset here: from the
    // second on, each hit survived without a bandage brings a new one.
    if (++card.healthHits >= 2 && card.bandage == 0) bandage(card);
}

void hitMood(BattleState& state, int slot, int amount) {
    Card& card = state.at(slot);
    if (!card.present()) return;
    if (card.decoy != Decoy::none) return removeCard(state, slot);
    if (isMecha(card)) return;
    // A locked stray loses no mood; the hit counts as a try to win it over instead.
    if (locked(card)) return tryStray(card);
    card.mood -= amount;
    if (card.mood <= leaveAt(moodDefence(card.type))) return removeCard(state, slot);
    // As with bandages, the second surviving hit brings the state on, and a card already confused
    // does not have its turns renewed.
    if (++card.moodHits >= 2 && card.confused == 0 && !immune(card, Trait::confused)) card.confused = confusedTurns;
}

// Feeding has one outcome at a time: it hurts a Cursed card, turns bleeding into a bandage, does
// nothing under a bandage, and otherwise adds a heart or, at full health, a poop.
void raiseHealth(BattleState& state, int slot) {
    Card& card = state.at(slot);
    if (!card.real() || isMecha(card)) return;
    // Unlike in raiseMood, the feeding goes on after the try, so a stray is both fed and brought
    // nearer.
    tryStray(card);
    if (isCursed(card)) return hitHealth(state, slot, 1);
    if (card.bleed) {
        card.bleed = false;
        bandage(card);
        return;
    }
    if (card.bandage > 0) return;
    if (card.health >= full)
        card.poop = true;
    else
        ++card.health;
}

void raiseMood(BattleState& state, int slot) {
    Card& card = state.at(slot);
    if (!card.real() || isMecha(card)) return;
    // Here the try is all that happens, and the stray's mood stays as it was.
    if (locked(card)) return tryStray(card);
    if (card.confused > 0) return;
    if (card.mood >= full)
        card.yarn = true;
    else
        ++card.mood;
}

void putToSleep(BattleState& state, int slot, int turns) {
    Card& card = state.at(slot);
    if (!card.real() || isMecha(card) || immune(card, Trait::sleep)) return;
    // A shorter sleep does not cut a longer one: with 3 turns left, a new sleep of 2 changes
    // nothing.
    card.sleep = std::max(card.sleep, turns);
}

void faint(BattleState& state, int slot) {
    Card& card = state.at(slot);
    // Awakened cards cannot faint, and awaken clears a faint already there.
    if (!card.real() || card.awakened() || immune(card, Trait::faint)) return;
    card.faint = std::max(card.faint, faintTurns);
}

bool rollMiss(BattleState& state) {
    const int roll = peekRoll(state);
    // The count moves on whether or not the card misses. Opponent::choose compares it to notice
    // that a roll came between two of its moves.
    ++state.rolls;
    return roll < 3;
}

namespace {

void bleedOn(BattleState& state, int slot) {
    Card& card = state.at(slot);
    if (card.real() && !isMecha(card) && !immune(card, Trait::bleed)) card.bleed = true;
}

/// What an arrow's rider adds on a target that is still there.
void applyRiders(BattleState& state, const Card& actor, int target) {
    Card& card = state.at(target);
    // The hit may have emptied the seat, and a rider must not mark an empty card.
    if (!card.real()) return;
    if (rider(actor, Trait::deflate)) card.angry = card.charge = card.rest = false;
    if (rider(actor, Trait::pickpocket)) card.poop = card.yarn = false;
    if (rider(actor, Trait::faintOnSad) && (card.sad || card.confused > 0)) faint(state, target);
    if (rider(actor, Trait::wakeTarget)) card.sleep = 0;
}

/// The answer of a card of the same kind, or of a Strong Cat to a Kenka Cat.
bool answers(const Card& attacker, const Card& target) {
    // An awakened attacker gets no answer, and a target that is asleep or fainted gives none.
    if (!target.real() || attacker.awakened() || target.sleep > 0 || target.faint > 0) return false;
    const CardType kind = baseKind(attacker.type);
    if (kind == CardType::A || kind == CardType::Ar)
        return (sameKind(attacker, target) || target.type == CardType::STR) && !target.charge && !target.poop;
    // Resting holds back a Sad Cat's answer, as a charge or a poop does a Kenka Cat's.
    if (isSadKind(kind)) return sameKind(attacker, target) && !target.rest;
    return false;
}

/// An Eater's or Relax Cat's gift to a card of its own kind comes back to it.
bool bounces(const Card& thrower, const Card& target) {
    const CardType kind = thrower.type;
    if (kind != CardType::E && kind != CardType::R) return false;
    // Only a true awakening prevents the return; a card awakened by matatabi can still have its
    // gift come back.
    if (!target.real() || !sameKind(thrower, target) || thrower.awake == Awake::truly) return false;
    return !target.poop && !target.yarn && target.sleep == 0 && target.faint == 0;
}

void flinch(BattleState& state, int target) {
    Card& card = state.at(target);
    if (card.decoy != Decoy::none) return removeCard(state, target);
    if (!card.real() || isMecha(card)) return;
    // Checked before this throw makes the card sad. The first throw thus saddens it and costs a
    // mood, and a second one sends it away.
    if (card.sad || card.confused > 0) return removeCard(state, target);
    // A card that cannot be sad still loses the mood, and is sent away at once only while
    // confused.
    if (!immune(card, Trait::sad)) card.sad = true;
    hitMood(state, target, 1);
}

void playmate(BattleState& state, int target) {
    Card& card = state.at(target);
    if (card.decoy != Decoy::none) return removeCard(state, target);
    if (!card.real() || isMecha(card)) return;
    // A thrown yarn ball wins a locked stray over at once; a friendly one that is new to the player joins them.
    if (locked(card)) {
        card.friendly = true;
        return;
    }
    if (card.stray && card.wanted) {
        state.befriended = card.number;
        // The seat is cleared without removeCard, so a befriended stray is not listed as fallen.
        // Its number has to be saved first.
        card = Card{};
        noteChange(state);
        return;
    }
    // A first yarn ball makes the card happy with full mood; a second one sends it away.
    if (card.happy) return removeCard(state, target);
    card.happy = true;
    card.mood = full;
    card.confused = 0;
}

void throwAt(BattleState& state, int actor, int target) {
    Card& thrower = state.at(actor);
    // Worked out before the flags are cleared. A card that holds both throws the yarn ball, and
    // both are used up.
    const bool yarn = thrower.yarn || (thrower.type == CardType::R && thrower.awake == Awake::truly);
    // The poop came from feeding at full health, so throwing it brings health back to normal; the
    // yarn ball does the same to mood.
    if (thrower.poop) thrower.health = normal;
    if (thrower.yarn) thrower.mood = normal;
    thrower.poop = thrower.yarn = false;
    const int lands = bounces(thrower, state.at(target)) ? actor : target;
    yarn ? playmate(state, lands) : flinch(state, lands);
}

/// The cards an arrow lands on: the target, or its row or column for the awakened Fat and Esper Cats.
std::vector<int> landing(const BattleState& state, int actor, int target) {
    const Card& card = state.at(actor);
    const CardType kind = baseKind(card.type);
    const bool greed = (kind == CardType::F) && card.awakened();
    const bool sloth = kind == CardType::ESP && card.awakened();
    if (!greed && !sloth) return {target};
    std::vector<int> slots;
    for (int slot : slotCodes) {
        if (sideOf(slot) != sideOf(target) || !state.at(slot).present()) continue;
        // The chosen target is already known to be open, while the others in its row or column are
        // tested one by one. The list is complete before the first strike, so a guard that falls
        // does not open the seat behind it to the same arrow.
        if (greed ? sameRow(slot, target) : sameColumn(slot, target))
            if (slot == target || openToAttack(state, actor, slot)) slots.push_back(slot);
    }
    return slots;
}

/// One card's harmful arrow on one target; answers whether the target left.
void strike(BattleState& state, int actor, int target) {
    // A copy, because an answer can empty the actor's seat while its kind and states are still
    // needed.
    const Card attacker = state.at(actor);
    const CardType kind = baseKind(attacker.type);
    const bool wasReal = state.at(target).real();
    // Decided on the target as it was before the hit. A target that this strike defeats, or whose
    // charge or poop a rider takes, therefore still behaves as it stood.
    const bool answer = answers(attacker, state.at(target));
    switch (kind) {
        case CardType::A:
        case CardType::Ar:
            hitHealth(state, target, 1);
            if (attacker.angry) bleedOn(state, target);
            break;
        case CardType::E:
            hitHealth(state, target, 1);
            raiseHealth(state, actor);
            break;
        case CardType::S:
        case CardType::Sfat:
            hitMood(state, target, 1);
            break;
        case CardType::F:
            hitHealth(state, target, 1);
            faint(state, target);
            break;
        case CardType::D: {
            const bool twice =
                attacker.stealth > 0 && thiefDoubleHits(boardOf(state), idOf(actor), idOf(target),
                                                        Thief{static_cast<float>(attacker.stealth)}, groupsOf(state));
            // A double hit is one call of 2, so it adds one to the hit count. Two calls could
            // bandage the card at once.
            hitHealth(state, target, twice ? 2 : 1);
            bleedOn(state, target);
            break;
        }
        case CardType::ESP:
            // The first arrow puts the target to sleep, and another one while it sleeps takes a
            // mood.
            if (state.at(target).sleep > 0)
                hitMood(state, target, 1);
            else
                putToSleep(state, target, sleepTurns + (rider(attacker, Trait::longSleep) ? 2 : 0));
            break;
        case CardType::STR:
            hitHealth(state, target, attacker.charge || attacker.awakened() ? 2 : 1);
            break;
        case CardType::Rob:
            hitHealth(state, target, 2);
            break;
        default:
            break;
    }
    // A Cursed card's arrow costs a mood on top of its usual effect; if the first hit took the
    // target away, this does nothing.
    if (isCursed(attacker)) hitMood(state, target, 1);
    applyRiders(state, attacker, target);
    // The answer hits the same heart the attacker aimed at: mood for Sad Cats, health for the
    // rest.
    if (answer && state.at(actor).real()) (isSadKind(kind) ? hitMood : hitHealth)(state, actor, 1);
    // Wrath: a Kenka Cat that defeats readies itself again.
    if (wasReal && !state.at(target).real() && state.at(actor).real() && attacker.awakened() &&
        (kind == CardType::A || kind == CardType::Ar))
        state.at(actor).cooldown = false;
}

/// A friendly arrow: food, a pat on the head, a Mechanic's tending.
void tend(BattleState& state, int actor, int target) {
    const Card& giver = state.at(actor);
    // A gift that bounces helps the giver itself, and its riders follow it there.
    const int lands = bounces(giver, state.at(target)) ? actor : target;
    switch (baseKind(giver.type)) {
        case CardType::E:
            raiseHealth(state, lands);
            break;
        case CardType::R:
            raiseMood(state, lands);
            break;
        case CardType::Ar: {
            Card& card = state.at(target);
            if (card.type == CardType::Rob) {
                // A mecha cannot be fed or petted, so this adds to its health and battery
                // directly, up to full.
                card.health = std::min(full, card.health + 1);
                card.mood = std::min(full, card.mood + 1);
            } else {
                card.charge = true;
            }
            break;
        }
        default:
            break;
    }
    if (state.at(actor).real()) applyRiders(state, state.at(actor), lands);
}

bool friendly(const BattleState& state, int actor, int target) {
    const CardType kind = baseKind(state.at(actor).type);
    const bool own = sideOf(actor) == sideOf(target);
    if (kind == CardType::Ar) return own;
    // An Eater feeds the other side's cards too, until it is awakened; then its arrow on them does
    // harm.
    if (kind == CardType::E) return own || !state.at(actor).awakened();
    return kind == CardType::R;
}

}  // namespace

void act(BattleState& state, int actor, int target, bool isThrow) {
    Card& card = state.at(actor);
    // Bleeding is paid before anything else. If that takes the card away, the action is lost and
    // no roll is made.
    if (card.bleed) {
        card.bleed = false;
        hitHealth(state, actor, 1);
        if (!state.at(actor).real()) return;
    }
    Card& self = state.at(actor);
    const bool clumsy = (self.sad || self.confused > 0) && !isSadKind(self.type);
    // A miss sets missed but no cooldown, so the card may try again this turn, and that second try
    // is not rolled. beginTurn clears the mark.
    if (clumsy && !self.missed && rollMiss(state)) {
        self.missed = true;
        return;
    }
    // Set before the arrow lands, because strike may lift the cooldown again for an awakened Kenka
    // Cat that defeats its target.
    self.cooldown = !self.stray;  // a stray acts every turn
    const bool harmful = !isThrow && !friendly(state, actor, target);
    // The cost is taken directly, not through hitHealth or hitMood, so it does not count as a hit
    // and brings no bandage.
    if (self.type == CardType::Rob) {
        if (isThrow)
            self.health -= 1;
        else
            self.mood -= 1;
    }
    // Both states must last until the arrow has landed, as strike reads them. Noting them here
    // means that only a charge or anger held beforehand is spent, not one gained on the way.
    const bool wasCharged = self.charge;
    const bool wasAngry = self.angry;
    self.rest = false;
    if (isThrow) {
        throwAt(state, actor, target);
    } else if (!harmful) {
        tend(state, actor, target);
    } else {
        for (int slot : landing(state, actor, target)) strike(state, actor, slot);
    }
    Card& after = state.at(actor);
    // An answer or a returned throw may have removed the actor, and an empty seat must not be
    // marked.
    if (!after.real()) return;
    if (wasCharged) after.charge = false;
    if (wasAngry) after.angry = false;
    // Attacking from STEALTH ends it, and it cannot come back until the other side has seen the card.
    if ((harmful || isThrow) && after.stealth > 0) {
        after.stealth = 0;
        after.stealthLocked = true;
    }
}

// Takes for granted that the slot holds a card that may be stroked; neither cooldown nor sleep is
// looked at here.
void stroke(BattleState& state, int slot, int half) {
    Card& card = state.at(slot);
    card.cooldown = !card.stray;
    CardType kind = baseKind(card.type);
    // The Sad Fat Cat has two strokes: a half of 9 gives the Fat Cat's nap, any other value the
    // Sad Cat's rest.
    if (kind == CardType::Sfat) kind = half == 9 ? CardType::F : CardType::S;
    switch (kind) {
        case CardType::A:
        case CardType::Ar:
            card.angry = true;
            break;
        case CardType::E:
            raiseHealth(state, slot);
            break;
        case CardType::R:
            raiseMood(state, slot);
            break;
        case CardType::S:
            card.rest = true;
            // The lower heart is mended, and health goes first when both are equal.
            if (card.health <= card.mood)
                card.health = std::min(normal, card.health + 1);
            else
                card.mood = std::min(normal, card.mood + 1);
            break;
        case CardType::F:
            // Hearts below normal come up to it and higher ones are kept. The price is the nap,
            // set directly so that no sleep immunity prevents it.
            card.health = std::max(card.health, normal);
            card.mood = std::max(card.mood, normal);
            card.bleed = false;
            card.sleep = std::max(card.sleep, fatNapTurns);
            break;
        case CardType::D:
            card.stealth = stealthTurns;
            break;
        case CardType::ESP:
            // Wakes the whole side, the Esper Cat's own seat included.
            for (int seat = 0; seat < 6; ++seat) state.side(sideOf(slot)).seats[seat].sleep = 0;
            break;
        case CardType::STR:
            card.charge = true;
            break;
        case CardType::Rob:
            card.mood = std::min(full, card.mood + 1);
            break;
        default:
            break;
    }
}

void awaken(BattleState& state, int slot, Awake how) {
    Card& card = state.at(slot);
    if (!card.real() || card.awake == Awake::truly) return;
    // A matatabi awakening can later become a true one, but the decoys are set up only the first
    // time. Decoys lost in between do not come back.
    const bool first = !card.awakened();
    card.awake = how;
    card.faint = 0;
    if (!first) return;
    const int side = sideOf(slot);
    const CardType kind = baseKind(card.type);
    // Bubble fills the Sad Cat's empty front seats, Shinobi every empty seat with shadow clones.
    for (int seat = 0; seat < 6; ++seat) {
        Card& other = state.side(side).seats[seat];
        // Decoys go into empty seats only, so no card or earlier decoy is replaced.
        if (other.present()) continue;
        if ((kind == CardType::S || kind == CardType::Sfat) && seat < 3) {
            other.decoy = Decoy::bubble;
        } else if (kind == CardType::D) {
            other.decoy = Decoy::clone;
        }
    }
}

// Can be called at any time: a finished battle or a card already truly awake is left alone. True
// awakenings come before the outcome is decided.
void settle(BattleState& state) {
    if (state.over()) return;
    for (int s = 1; s <= 2; ++s) {
        Side& side = state.side(s);
        // Only a side's last survivor awakens truly, and only once it is on the field and its
        // badge is held.
        if (side.survivors() != 1 || side.realOnField() != 1) continue;
        for (int seat = 0; seat < 6; ++seat) {
            const Card& card = side.seats[seat];
            if (!card.real() || card.awake == Awake::truly) continue;
            const TypePair pair = typePair(card.type);
            const int badge = isStrongLike(card.type) ? 22 : pair.type;
            if (holdsBadge(side.badges, badge).value_or(false)) awaken(state, slotOf(s, seat), Awake::truly);
        }
    }
    // Both sides can run out together, so the draw is tested first; otherwise side 1 would be
    // given a loss.
    const int one = state.side(1).survivors(), two = state.side(2).survivors();
    if (one == 0 && two == 0)
        state.result = result::draw;
    else if (two == 0)
        state.result = result::won;
    else if (one == 0)
        state.result = result::lost;
}

// The counters of both sides run down at every turn's end, so a state of 2 turns covers one turn
// of each side.
void endTurn(BattleState& state) {
    const int ending = state.turnSide;
    for (int s = 1; s <= 2; ++s) {
        for (int seat = 0; seat < 6; ++seat) {
            const int slot = slotOf(s, seat);
            Card& card = state.at(slot);
            if (!card.real()) continue;
            if (s == ending && card.awake == Awake::matatabi) {
                card.awake = Awake::none;
                // The count below takes one turn off this sleep straight away.
                putToSleep(state, slot, sleepTurns);
            }
            card.sleep = std::max(0, card.sleep - 1);
            card.faint = std::max(0, card.faint - 1);
            // Stealth that runs out locks the card as an attack would. At the end of its own
            // side's turn the lock holds until the other side's turn ends; at the end of the other
            // side's turn it is lifted again a few lines down.
            if (card.stealth == 1) card.stealthLocked = true;
            card.stealth = std::max(0, card.stealth - 1);
            card.bandage = std::max(0, card.bandage - 1);
            card.confused = std::max(0, card.confused - 1);
            if (s != ending && card.stealth == 0) card.stealthLocked = false;
            // The curse runs only at the end of the card's own turn and pauses while it is
            // awakened. A curse of 1 becomes 0 and the card leaves; one at 0 is not counted at
            // all.
            if (s == ending && card.curse > 0 && !card.awakened() && --card.curse == 0) removeCard(state, slot);
        }
    }
    // Comes after the loop, so a card lost to its curse still counts as a change.
    state.quietTurns = state.fieldChanged ? 0 : state.quietTurns + 1;
    settle(state);
    // A battle decided in the same turn keeps its winner; the quiet limit draws only one still
    // open.
    if (!state.over() && state.quietTurns >= quietLimit) state.result = result::draw;
    if (state.over()) return;
    // Side and turn move on before beginTurn, which readies whichever side turnSide names.
    state.turnSide = otherSide(ending);
    ++state.turn;
    beginTurn(state);
}

void beginTurn(BattleState& state) {
    // Cleared before the free draw below, so that the draw counts as a change of the new turn.
    state.fieldChanged = false;
    state.toebeans = 3;
    Side& side = state.side(state.turnSide);
    for (Card& card : side.seats) card.cooldown = card.missed = false;
    if (side.realOnField() > 0 || side.pile.empty()) return;
    // A side with nothing on the field draws one card for free, onto the first free front seat.
    for (int seat : {1, 0, 2, 4, 3, 5}) {
        Card& place = side.seats[seat];
        if (place.present()) continue;
        // The card is made before the pile loses its first entry, which is still being read.
        place = drawnCard(side, side.pile.front());
        side.pile.erase(side.pile.begin());
        noteChange(state);
        break;
    }
    // The card just drawn may be the side's last one, which can awaken it truly at once.
    settle(state);
}

}  // namespace felumora::sim
