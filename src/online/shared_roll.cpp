/*
 * Turns the board values of a battle into a repeatable random number. readBoard gathers the
 * variables into a Board, a fold reduces that to one integer, and seedText and textHash make a
 * seed of it for a SubtractiveRandom built on the spot. The action writes its draw to a variable;
 * the condition tests its own for oddness. No generator outlives a run, so an unchanged board
 * gives the same number again.
 */
#include "online/shared_roll.h"

#include <cstdlib>

#include <fmt/format.h>

#include "common/log.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/engine/engine.h"

namespace felumora {
namespace roll {
namespace {

constexpr std::int32_t MBIG = 2147483647;
constexpr std::int32_t MSEED = 161803398;

// Two's-complement wrap, spelled out so that no step depends on signed overflow.
std::int32_t minus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t plus(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The absolute value of INT32_MIN does not fit in 32 bits, so that seed is replaced. Seeds 5
    // and -5 start the same sequence.
    const std::int32_t subtraction = seed == INT32_MIN ? MBIG : std::abs(seed);
    std::int32_t mj = minus(MSEED, subtraction);
    table_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on cover 1 to 54 once each.
        // Slot 55 is already set.
        const int ii = (21 * i) % 55;
        table_[ii] = mk;
        mk = minus(mj, mk);
        if (mk < 0) mk = plus(mk, MBIG);
        mj = table_[ii];
    }
    for (int k = 1; k < 5; ++k)
        for (int i = 1; i < 56; ++i) {
            // The table changes in place, so the order of i matters: slot 1 subtracts slot 32
            // before this pass reaches it, while slot 25 subtracts slot 1 as this pass has just
            // left it.
            table_[i] = minus(table_[i], table_[1 + (i + 30) % 55]);
            if (table_[i] < 0) table_[i] = plus(table_[i], MBIG);
        }
}

std::int32_t SubtractiveRandom::sample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    std::int32_t r = minus(table_[inext_], table_[inextp_]);
    // MBIG itself would make fraction() return 1, so it drops by one. A difference of -1 becomes
    // 2147483646 in the next step.
    if (r == MBIG) --r;
    if (r < 0) r = plus(r, MBIG);
    table_[inext_] = r;
    return r;
}

double SubtractiveRandom::fraction() {
    return sample() * (1.0 / MBIG);
}

int SubtractiveRandom::next(int min, int max) {
    const std::int64_t range = std::int64_t{max} - min;
    // The product is truncated before min is added, which matters for a negative min: with min -5,
    // a product of 3.7 gives 3 and then -2. The range is 64-bit because max - min can exceed 32
    // bits.
    return static_cast<int>(static_cast<std::int64_t>(fraction() * static_cast<double>(range)) + min);
}

std::int32_t textHash(std::u16string_view text) {
    std::uint32_t h1 = 5381, h2 = 5381;
    for (std::size_t i = 0; i < text.size() && text[i] != 0; i += 2) {
        h1 = (h1 * 33) ^ text[i];
        // With an odd number of units the last one goes into h1 alone: for "1", h1 becomes 177556
        // and h2 stays 5381.
        if (i + 1 == text.size() || text[i + 1] == 0) break;
        h2 = (h2 * 33) ^ text[i + 1];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

std::string seedText(std::int32_t folded) {
    return fmt::format("{:x}", static_cast<std::uint32_t>(folded));
}

namespace {

// The card values added one after another, each sum rounded to a float.
float cardSum(const Board& board) {
    float sum = 0;
    for (const float card : board.cards) sum += card;
    return sum;
}

// round x 1000 + round x 100 + ap, then ap x 10 in front: the grouping both rolls share.
float roundAndPoints(const Board& board) {
    const float a = board.round * 1000.0f, b = board.round * 100.0f, c = board.ap, d = board.ap * 10.0f;
    // Round 3 with ap 5 gives 50 + ((3000 + 300) + 5) = 3355. Other brackets could round
    // differently once the sums grow large.
    return d + ((a + b) + c);
}

}  // namespace

std::int32_t foldWithCounts(const Board& board, int hand1, int hand2, int table1, int table2) {
    const std::int32_t counts = plus(plus(hand1, hand2), plus(table1, table2));
    // The table counts enter twice, here and in counts, so a card that moves from hand to table
    // still changes the fold by 1.
    const float tables = static_cast<float>(plus(table1, table2));
    const float folded = cardSum(board) + (roundAndPoints(board) + tables);
    return toInt(static_cast<float>(counts) + folded);
}

std::int32_t foldWithExtra(const Board& board, float extra) {
    const float folded = cardSum(board) + (extra + roundAndPoints(board));
    return toInt(folded);
}

}  // namespace roll

namespace {

float readNumber(Engine& engine, const VariableRef& variable) {
    return asNumber(variable.Read(engine).value_or(Value{}));
}

int countOf(Engine& engine, const ListVariableRef& list, ObjectRef invoker) {
    const ListVariable* found = list.find(engine, invoker);
    return found ? found->count() : 0;
}

template <class Refs>
roll::Board readBoard(Engine& engine, const Refs& side1, const Refs& side2, const VariableRef& round,
                      const VariableRef& ap) {
    roll::Board board;
    for (int i = 0; i < 9; ++i) {
        board.cards[i] = readNumber(engine, side1[i]);
        board.cards[9 + i] = readNumber(engine, side2[i]);
    }
    board.round = readNumber(engine, round);
    board.ap = readNumber(engine, ap);
    return board;
}

}  // namespace

bool ActionRandomSeed::RunInstant(ObjectRef target, ActionList&, int) {
    Engine& engine = this->engine();
    const roll::Board board = readBoard(engine, pawo1, pawo2, round, ap);
    const std::int32_t folded = roll::foldWithCounts(board, countOf(engine, G1, target), countOf(engine, G2, target),
                                                     countOf(engine, T1, target), countOf(engine, T2, target));
    seedString = roll::seedText(folded);
    seed = roll::textHash(text::toUtf16(seedString));
    // next() needs min not above max. On this way out the seed fields are already new, but
    // go_random keeps its old value.
    if (minRdmint > maxRdmint) {
        log::warning("SEED: bounds {} to {} hold no number", minRdmint, maxRdmint);
        return true;
    }
    roll::SubtractiveRandom random(seed);
    const int drawn = random.next(minRdmint, maxRdmint);
    randomNumber = static_cast<float>(drawn);
    go_random.Write(engine, number(drawn));
    log::warning("SEED:{}", seedString);
    log::warning("seedV:{}", seed);
    log::warning("random:{}", drawn);
    return true;
}

bool ConditionRandomSeed::Test(ObjectRef) {
    Engine& engine = this->engine();
    const roll::Board board = readBoard(engine, Seedpawo1, Seedpawo2, Seedround, Seedap);
    ConditionseedString = roll::seedText(roll::foldWithExtra(board, Rseed_E));
    Rseed_seed = roll::textHash(text::toUtf16(ConditionseedString));
    roll::SubtractiveRandom random(Rseed_seed);
    const int drawn = random.next(1, 11);
    Rseed_randomNumber = static_cast<float>(drawn);
    log::info("random:{}", drawn);
    return drawn % 2 != 0;
}

}  // namespace felumora
