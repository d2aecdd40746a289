/*
 * Chooses the computer's moves by trying them out on copies of the battle. Opponent::choose hands
 * out a stored plan one move at a time and asks bestPlan for a new one when the turn or roll count
 * has shifted or the next move is no longer legal. bestPlan runs plans, a beam search, on one or
 * more views from playersView and may let reply score the leaders again. worth gives the number by
 * which positions are compared, and one random source serves the guesses, the wavering and the
 * random picks.
 */
#include "battle/sim/opponent.h"

#include <algorithm>

#include "battle/sim/passives.h"

namespace felumora::sim {
namespace {

constexpr float winWorth = 1000;
constexpr int hiddenCard = 2;  // what a face-down card is taken for: a plain Kenka Cat

float cardWorth(const Card& card, bool judgesStates) {
    if (card.decoy != Decoy::none) return 0.6f;
    if (!card.real()) return 0;
    const bool mecha = card.type == CardType::Rob;
    // Only health that can still be lost counts. With defence 2 a card leaves at 1, so health 3
    // counts as 2 and adds 2.4; with defence 3 it counts in full and adds 3.6.
    const int healthLeft = card.health - (healthDefence(card.type) >= 3 ? 0 : 1);
    // A mecha's mood is its battery and takes no hits, so it stands at a flat 2 here and its real
    // level is weighed below, when states are judged.
    const int moodLeft = mecha ? 2 : card.mood - (moodDefence(card.type) >= 3 ? 0 : 1);
    float value = 4.0f + 1.2f * static_cast<float>(healthLeft) + 0.8f * static_cast<float>(moodLeft);
    // A stray that can still be won over is a prize to the other side: every try taken and its friendliness
    // bring the befriending nearer.
    if (card.stray && card.wanted)
        value += card.friendly ? -2.0f : 0.7f * static_cast<float>(strayTriesToFriend - card.strayTries);
    if (!judgesStates) return value;
    if (card.sad) value -= 0.9f;
    if (card.happy) value -= 0.7f;
    if (card.bleed) value -= 0.8f;
    if (card.confused > 0) value -= 0.6f;
    if (card.bandage > 0) value -= 0.3f;
    if (card.poop || card.yarn) value += 0.9f;
    if (card.charge) value += 0.6f;
    if (card.angry) value += 0.5f;
    if (card.stealth > 0) value += 0.7f;
    if (card.awakened()) value += 1.0f;
    if (mecha) value += 0.3f * static_cast<float>(card.mood);
    value -= 0.25f * static_cast<float>(card.sleep) + 0.5f * static_cast<float>(card.faint);
    // The curse counts down to the card's removal, so the deduction grows as it runs out; 0 means
    // no curse.
    if (card.curse > 0) value -= 0.3f * static_cast<float>(curseStart - card.curse);
    return value;
}

// A card in the pile is worth 3.5, well below a healthy one on the field: 2 points left of health
// and of mood give 4 + 2.4 + 1.6 = 8.
float sideWorth(const Side& side, bool judgesStates) {
    float value = 3.5f * static_cast<float>(side.pile.size());
    for (const Card& card : side.seats) value += cardWorth(card, judgesStates);
    const auto& uses = side.itemUses;
    value += 1.5f * static_cast<float>(uses[0] + uses[1] + uses[2]) + 2.0f * static_cast<float>(uses[3]);
    return value;
}

}  // namespace

// The values are beam, guesses, wobble, judgesStates and foreseesReply, in that order. Level 7
// takes the default row; level 0 does too, but choose returns before using it.
Temper temperOf(int level) {
    switch (level) {
        case 1:
            return {1, 1, 6.0f, false, false};
        case 2:
            return {1, 1, 3.0f, false, false};
        case 3:
            return {1, 1, 1.5f, true, false};
        case 4:
            return {2, 1, 0.8f, true, false};
        case 5:
            return {3, 2, 0.4f, true, false};
        case 6:
            return {4, 2, 0.2f, true, true};
        default:
            return {5, 3, 0.0f, true, true};
    }
}

constexpr float pressure = 1.5f;

float worth(const BattleState& state, int side, bool judgesStates) {
    if (state.over()) {
        if (state.result == result::draw) return -winWorth / 4;
        // The result is told from side 1's view. For side 2 a lost result makes both comparisons
        // false, and false equals false, so side 2 has won.
        const bool won = (state.result == result::won) == (side == 1);
        // Winning a stray over beats only defeating it.
        const float prize = state.befriended != 0 ? winWorth / 10 : 0;
        return won ? winWorth + prize : -winWorth - prize;
    }
    // The longer the field stays as it is, the more a blow counts against the care of one's own cards, so that a
    // battle that stalls is pressed on to its end rather than drawn.
    const float press = 1 + pressure * static_cast<float>(state.quietTurns) / static_cast<float>(quietLimit);
    // With quietTurns at half of quietLimit, press is 1.75: taking 2 points from the other side
    // (3.5) then outweighs losing 3 of one's own.
    return sideWorth(state.side(side), judgesStates) - press * sideWorth(state.side(otherSide(side)), judgesStates);
}

// Pile sizes stay true and only their contents are guessed. The fresh seed and roll count keep the
// search from reading the battle's real coming rolls.
BattleState playersView(const BattleState& state, int side, Random& guess) {
    BattleState view = state;
    guess.shuffle(view.side(side).pile);
    std::fill(view.side(otherSide(side)).pile.begin(), view.side(otherSide(side)).pile.end(), hiddenCard);
    view.seed = guess.next();
    view.rolls = 0;
    return view;
}

// level_ is declared before temper_ and so is set first; temperOf relies on the clamped value.
Opponent::Opponent(int level, std::uint64_t seed)
    : level_(std::clamp(level, 0, 7)), temper_(temperOf(level_)), random_(seed) {}

Move Opponent::choose(const BattleState& state) {
    auto moves = legalMoves(state);
    if (moves.size() <= 1 || level_ == 0) return random_.pick(moves);
    // plannedRolls_ is noted before the chosen move is played, so a move that makes a roll leaves
    // the counts unequal and the rest of the plan is dropped.
    const bool fresh = state.turn == plannedTurn_ && state.rolls == plannedRolls_ && !planned_.empty();
    if (!fresh || !isLegal(state, planned_.front())) {
        planned_ = bestPlan(state);
        plannedTurn_ = state.turn;
    }
    const Move move = planned_.front();
    planned_.erase(planned_.begin());
    // A drawn card shows what was hidden: plan again after it.
    if (move.kind == MoveKind::draw) planned_.clear();
    plannedRolls_ = state.rolls;
    return move;
}

std::vector<Move> Opponent::bestPlan(const BattleState& state) {
    const int side = state.turnSide;
    std::vector<Plan> all;
    for (int guess = 0; guess < temper_.guesses; ++guess) {
        auto some = plans(playersView(state, side, random_), side);
        // The wavering is drawn once per finished plan. At level 1 it adds up to 6 points, enough
        // to lift a plan over one that is 5 better.
        for (Plan& plan : some) plan.score += temper_.wobble * random_.range(0.0f, 1.0f);
        all.insert(all.end(), std::make_move_iterator(some.begin()), std::make_move_iterator(some.end()));
    }
    std::sort(all.begin(), all.end(), [](const Plan& a, const Plan& b) { return a.score > b.score; });
    if (temper_.foreseesReply) {
        // Looking ahead costs many battle copies, so just the first four plans get it. Only those
        // four are sorted again, and a plan in fifth place can no longer win.
        const std::size_t weigh = std::min<std::size_t>(all.size(), 4);
        for (std::size_t i = 0; i < weigh; ++i)
            if (!all[i].end.over()) all[i].score = reply(all[i].end, side);
        std::stable_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(weigh),
                         [](const Plan& a, const Plan& b) { return a.score > b.score; });
    }
    return all.front().moves;
}

/// The finished plans for the rest of the turn, keeping the `beam` best unfinished ones at each step.
std::vector<Opponent::Plan> Opponent::plans(const BattleState& view, int side) {
    std::vector<Plan> frontier{{{}, view, 0}}, done;
    for (int step = 0; step < 8 && !frontier.empty(); ++step) {
        std::vector<Plan> next;
        for (const Plan& plan : frontier) {
            for (const Move& move : legalMoves(plan.end)) {
                // Each try extends its own copy of the plan and battle, so sibling moves do not
                // disturb one another.
                Plan longer{plan.moves, plan.end, 0};
                longer.moves.push_back(move);
                advance(longer.end, move);
                longer.score = worth(longer.end, side, temper_.judgesStates);
                (longer.end.over() || longer.end.turnSide != side ? done : next).push_back(std::move(longer));
            }
        }
        const auto keep = std::min<std::size_t>(next.size(), static_cast<std::size_t>(temper_.beam));
        std::partial_sort(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(keep), next.end(),
                          [](const Plan& a, const Plan& b) { return a.score > b.score; });
        next.resize(keep);
        frontier = std::move(next);
    }
    // Plans still open after 8 moves count as finished, with the score of where they stopped.
    for (Plan& plan : frontier) done.push_back(std::move(plan));
    return done;
}

/// How the battle looks to `side` after the other side answers with its most obvious turn.
float Opponent::reply(BattleState state, int side) {
    for (int guard = 0; guard < 8 && !state.over() && state.turnSide != side; ++guard) {
        const auto moves = legalMoves(state);
        std::size_t pick = moves.size() - 1;
        float best = -2 * winWorth;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            BattleState after = state;
            advance(after, moves[i]);
            // Each move is judged for the side now playing, not for the caller's side. It is a
            // greedy choice, one move at a time, and the first of equal moves wins.
            const float value = worth(after, state.turnSide, true);
            if (value > best) best = value, pick = i;
        }
        advance(state, moves[pick]);
    }
    return worth(state, side, true);
}

}  // namespace felumora::sim
