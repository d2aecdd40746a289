#pragma once

#include <optional>
#include <string_view>

namespace felumora {

/// Works out the formulas that scenes write into their number steps, "3 * 4 - 2" and the like: numbers with
/// "." as the point, + - * / and ^ (power), brackets, and the functions abs, sqrt, sin, cos, tan (radians),
/// min, max, floor, ceil, round (a half to the even neighbour), pow and the others of the parser.
/// A formula that cannot be read is a scene fault: it gives nothing and one logged line, never an exception.
class FormulaEvaluator {
public:
    static std::optional<float> evaluate(std::string_view formula);
};

}  // namespace felumora
