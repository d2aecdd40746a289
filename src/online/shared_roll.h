#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/script/action.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

namespace felumora {

/// The chance that both peers of an online battle draw alike without sending it. The board both already share
/// is folded into one integer, written as a seed text, hashed and fed to a seeded generator. Every step is
/// fixed to the bit, float additions in their order, because two machines must land on the same number.
namespace roll {

/// Knuth's subtractive generator, on 32-bit integers that wrap.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);
    /// The next raw number, 0 to 2147483646.
    std::int32_t sample();
    /// The next number as a share of 1, from 0 up to (not including) 1.
    double fraction();
    /// A whole number from min up to (not including) max; min itself when they are equal. min must not be
    /// above max.
    int next(int min, int max);

private:
    std::array<std::int32_t, 56> table_{};
    int inext_ = 0, inextp_ = 21;
};

/// The 32-bit hash of a text, walked as UTF-16 units in pairs.
std::int32_t textHash(std::u16string_view text);
/// The folded board as lower-case hexadecimal; a negative number as its 32-bit pattern.
std::string seedText(std::int32_t folded);
/// The 18 card values, round and action points as both rolls fold them.
struct Board {
    std::array<float, 18> cards{};  // player 1's nine, then player 2's nine
    float round = 0, ap = 0;
};
/// The action's fold: the board, the table cards and all four card counts.
std::int32_t foldWithCounts(const Board& board, int hand1, int hand2, int table1, int table2);
/// The condition's fold: the board and a scene-set extra.
std::int32_t foldWithExtra(const Board& board, float extra);

}  // namespace roll

/// Draws the shared roll of an online battle (1 to 10 unless the bounds say otherwise) into a variable.
class ActionRandomSeed : public ScriptAction {
public:
    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

    ListVariableRef G1, G2, T1, T2;
    std::array<VariableRef, 9> pawo1;  // pawo11 to pawo19
    std::array<VariableRef, 9> pawo2;  // pawo21 to pawo29
    VariableRef round, ap;
    VariableRef go_random;
    int minRdmint = 1;
    int maxRdmint = 11;

    // The last roll, for the log.
    std::string seedString = "myseed";
    std::int32_t seed = 0;
    float randomNumber = 0;
};

/// Passes when the shared roll of the board, without the card counts, is odd.
class ConditionRandomSeed : public ScriptCondition {
public:
    bool Test(ObjectRef target) override;

    VariableRef Seedround, Seedap;
    std::array<VariableRef, 9> Seedpawo1;  // Seedpawo11 to Seedpawo19
    std::array<VariableRef, 9> Seedpawo2;  // Seedpawo21 to Seedpawo29
    float Rseed_E = 0;

    std::string ConditionseedString = "myseed";
    std::int32_t Rseed_seed = 0;
    float Rseed_randomNumber = 0;
};

}  // namespace felumora
