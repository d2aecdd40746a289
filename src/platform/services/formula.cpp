#include "platform/services/formula.h"

#include <muParser.h>

#include <cmath>
#include <exception>
#include <string>

#include "common/log.h"
#include "common/text.h"

namespace felumora {
namespace {

double floorOf(double x) {
    return std::floor(x);
}

double ceilingOf(double x) {
    return std::ceil(x);
}

double nearest(double x) {
    return std::nearbyint(x);
}

double power(double base, double exponent) {
    return std::pow(base, exponent);
}

/// Setting up a parser costs more than most formulas, so each thread keeps one.
mu::Parser& parser() {
    thread_local mu::Parser instance = [] {
        mu::Parser made;
        made.DefineFun("floor", floorOf);
        made.DefineFun("ceil", ceilingOf);
        made.DefineFun("round", nearest);
        made.DefineFun("pow", power);
        return made;
    }();
    return instance;
}

/// Enough of a formula to find it in the scene, cut between characters.
std::string shortened(std::string_view formula) {
    constexpr int shown = 120;
    return text::length(formula) <= shown ? text::substring(formula, 0) : text::substring(formula, 0, shown) + "...";
}

}  // namespace

std::optional<float> FormulaEvaluator::evaluate(std::string_view formula) {
    auto& formulas = parser();
    try {
        formulas.SetExpr(std::string(formula));
        const double value = formulas.Eval();
        // "1, 2" is two formulas, which no step can store.
        if (formulas.GetNumResults() != 1) {
            log::warning("Formula \"{}\" cannot be worked out: it gives more than one value", shortened(formula));
            return std::nullopt;
        }
        return static_cast<float>(value);
    } catch (const mu::Parser::exception_type& fault) {
        log::warning("Formula \"{}\" cannot be worked out: {}", shortened(formula), fault.GetMsg());
    } catch (const std::exception& fault) {
        log::warning("Formula \"{}\" cannot be worked out: {}", shortened(formula), fault.what());
    }
    return std::nullopt;
}

}  // namespace felumora
