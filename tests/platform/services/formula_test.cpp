/*
 * Feeds formula texts to FormulaEvaluator::evaluate and checks the number it returns or, for text
 * it cannot read, an empty result and a single line in the log.
 */
#include "platform/services/formula.h"

#include <gtest/gtest.h>

#include "common/log.h"

namespace felumora {
namespace {

TEST(Formula, WorksOutArithmeticAndTheCommonFunctions) {
    struct Case {
        std::string_view formula;
        float value;
    };
    // Powers group from the right, so 2^3^2 is 2^9 = 512 and not 8^2 = 64. Halves round to the
    // even neighbour: 2.5 gives 2, 3.5 gives 4.
    for (const auto& [formula, value] : {
             Case{"41 + 1", 42},
             {"3 * 4 - 2", 10},
             {"1 + 2 * 3", 7},
             {"(1 + 2) * 3", 9},
             {"-1.5 + 0.25", -1.25f},
             {"7 / 2", 3.5f},
             {"2^3", 8},
             {"2^3^2", 512},
             {"pow(2, 10)", 1024},
             {"abs(-3)", 3},
             {"sqrt(16)", 4},
             {"min(3, 4) + max(3, 4)", 7},
             {"floor(2.7) + ceil(2.1)", 5},
             {"floor(-2.5)", -3},
             {"round(2.5)", 2},
             {"round(3.5)", 4},
             {"round(-2.5)", -2},
             {"sin(0) + cos(0) + tan(0)", 1},
             {"0.1 + 0.2", 0.3f},
         }) {
        const auto result = FormulaEvaluator::evaluate(formula);
        ASSERT_TRUE(result) << formula;
        // The comparison allows a few units in the last place, so 0.1 + 0.2 need not equal 0.3f
        // bit for bit.
        EXPECT_FLOAT_EQ(*result, value) << formula;
    }
}

TEST(Formula, AnUnreadableFormulaGivesNothingAndOneLine) {
    for (const auto formula :
         {"", "1 +", "(1", "1 2", "foo(1)", "x + 1", "1, 2", "{0} + 1", "1,5", "2 ** 3", "sqrt()", "pow(2)", "\xFF"}) {
        // A new capture for each formula keeps earlier messages out of the count.
        log::Capture lines;
        EXPECT_EQ(FormulaEvaluator::evaluate(formula), std::nullopt) << formula;
        EXPECT_EQ(std::count(lines.text.begin(), lines.text.end(), '\n'), 1) << formula << ": " << lines.text;
    }
    // A fault does not linger in the next formula.
    EXPECT_EQ(FormulaEvaluator::evaluate("1 + 1"), 2.0f);
}

}  // namespace
}  // namespace felumora
