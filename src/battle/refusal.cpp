/*
 * Explains a refused move: isLegal alone decides whether it stands, and the checks here only
 * choose the label key. They go from the broadest obstacle to the narrowest, toebeans first, then
 * the acting card, then its target, and the first match is returned. The branches mirror the
 * conditions under which moves.cpp offers each kind of move, so a rule changed there may need its
 * key changed here.
 */
#include "battle/refusal.h"

#include "battle/board.h"
#include "battle/sim/rules.h"

namespace felumora::battle {

namespace {

using sim::BattleState;
using sim::Card;
using sim::Move;
using sim::MoveKind;

/// What keeps a card of the side on turn from acting at all.
std::string_view unableToAct(const Card& card) {
    if (card.sleep > 0) return "battle_asleep";
    if (card.faint > 0) return "battle_fainted";
    if (card.cooldown) return "battle_cooldown";
    return {};
}

std::string_view aimRefusal(const BattleState& state, const Move& move) {
    const Card& actor = state.at(move.from);
    const Card& target = state.at(move.to);
    if (!target.present()) return "battle_no_target";
    if (sideOf(move.to) == sideOf(move.from)) return "battle_wrong_side";
    if (target.stealth > 0) return "battle_hidden";
    // A card drawn with the last toebean of turn 5 has shieldedUntil 6, so it counts as protected
    // while state.turn is 5 or 6, but not at 7.
    if (target.shieldedUntil >= state.turn) return "battle_protected";
    if (!sim::openToAttack(state, move.from, move.to)) return "battle_guarded";
    // A throw ignores reach, as it does in aimsOf, so only an arrow can fail here.
    if (!(actor.poop || actor.yarn) && !sim::arrowReaches(state, move.from, move.to)) return "battle_out_of_reach";
    return "battle_wrong_side";
}

}  // namespace

std::string_view refusalOf(const BattleState& state, const Move& move) {
    // A finished battle also gives an empty view, although no move is legal then.
    if (state.over() || sim::isLegal(state, move)) return {};
    if (state.toebeans <= 0) return "battle_no_toebeans";
    const int side = state.turnSide;
    const bool ownSeat = isSlot(move.to) && sideOf(move.to) == side;
    switch (move.kind) {
        case MoveKind::draw:
            if (state.side(side).pile.empty()) return "battle_pile_empty";
            return ownSeat ? "battle_seat_taken" : "battle_own_seats";
        case MoveKind::move: {
            // Cooldown is not tested, because a card on cooldown may still change seats.
            const Card& card = state.at(move.from);
            if (card.sleep > 0) return "battle_asleep";
            if (card.faint > 0) return "battle_fainted";
            return ownSeat ? "battle_seat_taken" : "battle_own_seats";
        }
        case MoveKind::act:
        case MoveKind::throwAt: {
            const Card& card = state.at(move.from);
            if (const auto reason = unableToAct(card); !reason.empty()) return reason;
            if (card.type == CardType::Rob && card.mood <= 1 && !(card.poop || card.yarn)) return "battle_battery";
            return aimRefusal(state, move);
        }
        case MoveKind::stroke: {
            const Card& card = state.at(move.from);
            if (const auto reason = unableToAct(card); !reason.empty()) return reason;
            return "battle_cannot_hide";
        }
        default:
            return "battle_not_now";
    }
}

}  // namespace felumora::battle
