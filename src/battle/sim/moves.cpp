/*
 * Lists the moves open to the side on turn and carries them out. legalMoves gathers them through
 * the add helpers, isLegal looks a move up in that list, and apply checks a move before handing it
 * to advance. There play pays the toebean and changes the cards, settle follows, and turns end for
 * as long as ending is the only move left. The use functions rely on the conditions the add
 * helpers have tested and do not test them again, so a rule loosened in the listing also changes
 * what the playing half must cope with.
 */
#include "battle/sim/moves.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/board.h"
#include "battle/sim/passives.h"
#include "battle/sim/rules.h"

namespace felumora::sim {
namespace {

bool isMecha(const Card& card) {
    return card.type == CardType::Rob;
}

/// Whether the card may aim its arrow: a Mecha needs a BATTERY to spare, a card holding poop or a yarn ball
/// must throw it first.
bool canShoot(const Card& card) {
    if (card.poop || card.yarn) return false;
    // For a Rob the mood is the battery: at 2 it may still shoot, at 1 it may not. Other kinds
    // shoot at any mood.
    return !isMecha(card) || card.mood > 1;
}

// Decides whether an arrow is friendly towards this target. R is friendly to both sides, E to both
// until it awakens and then only to its own, and Ar only to its own. An Ar or awakened E aiming at
// an enemy therefore falls through to the rules for harmful arrows.
bool friendlyKind(const Card& card, bool ownTarget) {
    const CardType kind = baseKind(card.type);
    if (kind == CardType::Ar) return ownTarget;
    if (kind == CardType::E) return ownTarget || !card.awakened();
    return kind == CardType::R;
}

/// The targets of one card's arrow or throw. Friendly arrows reach any real card but hidden enemies; harmful
/// ones reach the enemies that the kind's reach and the field's shields allow.
void aimsOf(const BattleState& state, int actor, bool viaPointer, std::vector<int>& out) {
    const Card& card = state.at(actor);
    const bool throwing = card.poop || card.yarn;
    for (int target : slotCodes) {
        if (target == actor) continue;
        const Card& other = state.at(target);
        if (!other.present()) continue;
        const bool own = sideOf(target) == sideOf(actor);
        if (throwing) {
            // A throw at an enemy needs openToAttack but not arrowReaches, so it can hit seats
            // that the card's arrow cannot.
            if (own ? other.real() : openToAttack(state, actor, target)) out.push_back(target);
            continue;
        }
        if (friendlyKind(card, own)) {
            const bool tendsOnlyTools = baseKind(card.type) == CardType::Ar;
            // On its own side an Ar finds targets only among Rob and STR cards; any other
            // neighbour is skipped altogether, even when the laser pointer leads it.
            if (tendsOnlyTools && !(other.type == CardType::Rob || other.type == CardType::STR)) continue;
            if (other.real() && (own || other.stealth == 0)) out.push_back(target);
            continue;
        }
        // The laser pointer may lead a card against its own side.
        if (own) {
            if (viaPointer) out.push_back(target);
            continue;
        }
        if (openToAttack(state, actor, target) && arrowReaches(state, actor, target)) out.push_back(target);
    }
}

void addActs(const BattleState& state, int actor, std::vector<Move>& moves, bool viaPointer) {
    const Card& card = state.at(actor);
    if (!canAct(card)) return;
    const bool throwing = card.poop || card.yarn;
    // canShoot is false for a card that holds something, so throwing has to be ruled out first or
    // such a card would get no targets at all.
    if (!throwing && !canShoot(card)) return;
    std::vector<int> targets;
    aimsOf(state, actor, viaPointer, targets);
    for (int target : targets) {
        // With the pointer, a throw and a shot are listed as the same skill move; useSkill finds
        // out which it is from what the card holds. The half of 0 sets these apart from the
        // pointer's seat moves, which carry 1.
        if (viaPointer)
            moves.push_back({MoveKind::skill, actor, target, skill::laserPointer, 0});
        else
            moves.push_back({throwing ? MoveKind::throwAt : MoveKind::act, actor, target});
    }
}

// Offers one move for each empty seat of the given side. That side need not be the one on turn,
// since the laser pointer also shifts enemy cards within their own seats.
void addSeatMoves(const BattleState& state, int side, MoveKind kind, int from, int number, int half,
                  std::vector<Move>& moves) {
    for (int seat = 0; seat < 6; ++seat) {
        const int slot = slotOf(side, seat);
        if (!state.at(slot).present()) moves.push_back({kind, from, slot, number, half});
    }
}

void addItems(const BattleState& state, int side, std::vector<Move>& moves) {
    const Side& own = state.side(side);
    // Item numbers start at fak, so 101 reads itemUses[0] and angel, 104, reads itemUses[3]. A new
    // item must continue the numbering and have its place in that array.
    const auto has = [&own](int number) { return own.itemUses[number - item::fak] > 0; };
    for (int seat = 0; seat < 6; ++seat) {
        const int slot = slotOf(side, seat);
        const Card& card = state.at(slot);
        if (!card.real()) continue;
        // Each item is offered only where it would change something, which keeps wasted uses out
        // of the list.
        if (has(item::fak) && (card.health < normal || card.bleed || card.bandage > 0))
            moves.push_back({MoveKind::item, 0, slot, item::fak});
        if (has(item::box) && (card.poop || card.sleep > 0)) moves.push_back({MoveKind::item, 0, slot, item::box});
        if (has(item::calm) && (card.mood < normal || card.confused > 0))
            moves.push_back({MoveKind::item, 0, slot, item::calm});
    }
    // The angel needs a fallen card to bring back as well as an empty seat; useItem takes the last
    // fallen card without checking that there is one.
    if (has(item::angel) && !own.fallen.empty()) addSeatMoves(state, side, MoveKind::item, 0, item::angel, 0, moves);
}

// Compares the exact type rather than the base kind, so an awakened card of a related kind does
// not count.
bool typeAwake(const BattleState& state, int side, CardType type) {
    for (const Card& card : state.side(side).seats)
        if (card.real() && card.type == type && card.awakened()) return true;
    return false;
}

void addSkills(const BattleState& state, int side, std::vector<Move>& moves) {
    const Side& own = state.side(side);
    if (own.skillUses <= 0) return;
    const int number = own.skill;
    for (int a : slotCodes) {
        const Card& first = state.at(a);
        if (!first.real()) continue;
        const bool mine = sideOf(a) == side;
        switch (number) {
            case skill::change:
            case skill::dyingWish:
                if (!mine) break;
                for (int b : slotCodes) {
                    const Card& second = state.at(b);
                    if (b == a || sideOf(b) != side || !second.real()) continue;
                    // A swap is the same in both directions, so each pair is listed once: slots 11
                    // and 12 give 11 to 12 but not 12 to 11.
                    if (number == skill::change && b > a) moves.push_back({MoveKind::skill, a, b, number});
                    // Direction matters here, as the first card is given up to awaken the second.
                    // Two sleeping-power cards of one type therefore give two moves, one each way.
                    if (number == skill::dyingWish && second.type == first.type && !second.awakened())
                        moves.push_back({MoveKind::skill, a, b, number});
                }
                break;
            case skill::matatabi:
                if (mine && !first.awakened() && !typeAwake(state, side, first.type))
                    moves.push_back({MoveKind::skill, a, 0, number});
                break;
            case skill::handPawo:
                if (!mine && !first.cooldown && first.stealth == 0) moves.push_back({MoveKind::skill, a, 0, number});
                break;
            case skill::laserPointer:
                // There is no test of the side, so the pointer can lead enemy cards as well as the
                // player's own.
                addActs(state, a, moves, true);
                if (first.sleep == 0 && first.faint == 0)
                    addSeatMoves(state, sideOf(a), MoveKind::skill, a, number, 1, moves);
                break;
            case skill::heartSwap:
                // With equal health and mood the swap would change nothing, so it is not offered.
                if ((mine || first.stealth == 0) && first.health != first.mood)
                    moves.push_back({MoveKind::skill, a, 0, number});
                break;
            default:
                break;
        }
    }
}

void addOwnMoves(const BattleState& state, std::vector<Move>& moves) {
    const int side = state.turnSide;
    if (!state.side(side).pile.empty()) addSeatMoves(state, side, MoveKind::draw, 0, 0, 0, moves);
    for (int seat = 0; seat < 6; ++seat) {
        const int slot = slotOf(side, seat);
        const Card& card = state.at(slot);
        if (!card.real()) continue;
        // Cooldown does not keep a card in its seat, which is why this comes before the canAct
        // test.
        if (card.sleep == 0 && card.faint == 0) addSeatMoves(state, side, MoveKind::move, slot, 0, 0, moves);
        addActs(state, slot, moves, false);
        if (!canAct(card)) continue;
        // Only Sfat has two halves to stroke, so it gets two moves. A D or MSTd that is in stealth
        // or locked out of it gets none, and the remaining kinds get one with half 0.
        if (card.type == CardType::Sfat) {
            moves.push_back({MoveKind::stroke, slot, 0, 0, 0});
            moves.push_back({MoveKind::stroke, slot, 0, 0, 9});
        } else if (!((card.type == CardType::D || card.type == CardType::MSTd) &&
                     (card.stealthLocked || card.stealth > 0))) {
            moves.push_back({MoveKind::stroke, slot});
        }
    }
    addItems(state, side, moves);
    addSkills(state, side, moves);
}

void useItem(BattleState& state, const Move& move) {
    Side& own = state.side(state.turnSide);
    Card& card = state.at(move.to);
    // Handled apart because the target seat is empty: the latest fallen card is put there and
    // exactly one use is spent, even if that card is awakened, whereas the other items may use up
    // everything below.
    if (move.number == item::angel) {
        card = own.fallen.back();
        own.fallen.pop_back();
        --own.itemUses[item::angel - item::fak];
        state.fieldChanged = true;
        return;
    }
    switch (move.number) {
        case item::fak:
            // Taking the larger value keeps health that is already above normal; a plain
            // assignment would lower it.
            card.health = std::max(card.health, normal);
            card.bleed = false;
            card.bandage = 0;
            card.healthHits = 0;
            break;
        case item::box:
            if (card.poop) card.health = normal;
            card.poop = false;
            card.sleep = 0;
            break;
        case item::calm:
            card.mood = std::max(card.mood, normal);
            card.confused = 0;
            card.moodHits = 0;
            break;
        default:
            break;
    }
    // An awakened card takes every use of the item that is left.
    int& uses = own.itemUses[move.number - item::fak];
    // With 3 uses left, an ordinary card leaves 2 and an awakened one leaves 0.
    uses = card.awakened() ? 0 : uses - 1;
}

void useSkill(BattleState& state, const Move& move) {
    Side& own = state.side(state.turnSide);
    --own.skillUses;
    switch (move.number) {
        case skill::change: {
            // The whole cards change places, so their state travels with them; only the cooldown
            // is then cleared on both.
            std::swap(state.at(move.from), state.at(move.to));
            state.at(move.from).cooldown = state.at(move.to).cooldown = false;
            break;
        }
        case skill::matatabi:
            awaken(state, move.from, Awake::matatabi);
            break;
        case skill::dyingWish:
            // The card in to awakens and the one in from leaves the field, matching the order in
            // which addSkills lists the pair.
            awaken(state, move.to, Awake::skill);
            removeCard(state, move.from);
            break;
        case skill::handPawo:
            faint(state, move.from);
            state.at(move.from).cooldown = true;
            break;
        case skill::laserPointer:
            // A half of 1 means to is an empty seat, so the swap moves the card there. Otherwise
            // to is a target, and what the card holds decides between a throw and a shot.
            if (move.half == 1) {
                std::swap(state.at(move.from), state.at(move.to));
            } else {
                const bool throwing = state.at(move.from).poop || state.at(move.from).yarn;
                act(state, move.from, move.to, throwing);
            }
            break;
        case skill::heartSwap: {
            Card& card = state.at(move.from);
            std::swap(card.health, card.mood);
            break;
        }
        default:
            break;
    }
}

void draw(BattleState& state, int slot) {
    Side& own = state.side(state.turnSide);
    Card& card = state.at(slot);
    card = drawnCard(own, own.pile.front());
    // The front entry is erased only after drawnCard has read it; the other way round, the next
    // card would be drawn and this one lost.
    own.pile.erase(own.pile.begin());
    // Protect: a card drawn with the last toebean is safe through the enemy's next turn.
    if (state.toebeans == 0) card.shieldedUntil = state.turn + 1;
    state.fieldChanged = true;
}

void play(BattleState& state, const Move& move) {
    // The cost is paid before the move is played, because draw compares the remaining toebeans
    // with 0. Drawing with 1 toebean in turn 4 leaves 0 and sets shieldedUntil to 5; paying
    // afterwards would miss that shield.
    state.toebeans -= cost(move);
    switch (move.kind) {
        case MoveKind::draw:
            draw(state, move.to);
            break;
        case MoveKind::move:
            std::swap(state.at(move.from), state.at(move.to));
            break;
        case MoveKind::act:
            act(state, move.from, move.to, false);
            break;
        case MoveKind::throwAt:
            act(state, move.from, move.to, true);
            break;
        case MoveKind::stroke:
            stroke(state, move.from, move.half);
            break;
        case MoveKind::item:
            useItem(state, move);
            break;
        case MoveKind::skill:
            useSkill(state, move);
            break;
        case MoveKind::endTurn:
            break;
    }
}

}  // namespace

int cost(const Move& move) {
    return move.kind == MoveKind::endTurn ? 0 : 1;
}

std::vector<Move> legalMoves(const BattleState& state) {
    std::vector<Move> moves;
    if (state.over()) return moves;
    if (state.toebeans > 0) addOwnMoves(state, moves);
    // Added last and without conditions, so a list of size 1 means that only ending is left. The
    // loop in advance depends on this.
    moves.push_back({MoveKind::endTurn});
    return moves;
}

// Compares all five fields with a freshly built list, so a move with a stray number or half is
// refused: a stroke with half 9 is legal only for an Sfat.
bool isLegal(const BattleState& state, const Move& move) {
    const auto moves = legalMoves(state);
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

bool apply(BattleState& state, const Move& move) {
    if (!isLegal(state, move)) return false;
    advance(state, move);
    return true;
}

// The move must come from legalMoves of this very state, since nothing is checked here. The
// closing loop can pass several turns in a row if the next side has nothing to do either, and it
// stops when the battle is over.
void advance(BattleState& state, const Move& move) {
    play(state, move);
    settle(state);
    if (move.kind == MoveKind::endTurn) {
        // play does nothing for endTurn, so the turn changes here, unless settle has already left
        // the battle decided.
        if (!state.over()) endTurn(state);
    }
    // The turn ends by itself when there is nothing left to do but end it.
    while (!state.over() && legalMoves(state).size() == 1) endTurn(state);
}

std::string describe(const Move& move) {
    switch (move.kind) {
        case MoveKind::draw:
            return fmt::format("draw {}", move.to);
        case MoveKind::move:
            return fmt::format("move {} {}", move.from, move.to);
        case MoveKind::act:
            return fmt::format("act {} {}", move.from, move.to);
        case MoveKind::throwAt:
            return fmt::format("throw {} {}", move.from, move.to);
        case MoveKind::stroke:
            return fmt::format("stroke {} {}", move.from, move.half);
        case MoveKind::item:
            return fmt::format("item {} {}", move.number, move.to);
        case MoveKind::skill:
            // The number is printed first although it comes after the slots in Move: from 21, to
            // 13, number 5 and half 0 give "skill 5 21 13 0".
            return fmt::format("skill {} {} {} {}", move.number, move.from, move.to, move.half);
        case MoveKind::endTurn:
            return "end";
    }
    return "?";
}

}  // namespace felumora::sim
