/*
 * Computes with numbers and other values held in script variables, and tests them. A formula step
 * gathers its variables' numbers, has `compose` write them into the expression as text, and passes
 * that text to the evaluator; the result is written only if each stage succeeds. The other steps
 * read their sources for the invoker, work on plain ints, floats or truth values and write
 * straight back. Where a step reads and writes several variables, the order of reads and writes
 * decides the outcome when two fields name the same variable.
 */
#include "script_ext/number_actions.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "common/log.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"
#include "platform/services/formula.h"

namespace felumora {

namespace formula {

// Formatting this way ignores the locale, so the point stays "." for the evaluator. 2.5 gives
// "2.5" and 10000000 gives "1E+07".
std::string numberText(float value) {
    return fmt::format("{:.7G}", value);
}

namespace {

/// One number format of a placeholder: a letter and an optional count of digits.
std::optional<std::string> formatted(float value, std::string_view format) {
    if (format.empty()) return numberText(value);
    // Either case of the letter works. The cast matters because toupper is undefined for negative
    // chars.
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // -1 means that no count was given, and each letter then picks its own default; a given 0
    // stays distinct from that for F, N and E.
    int digits = -1;
    if (format.size() > 1) {
        // A letter and at most two digits, so the count stays within 0 to 99.
        if (format.size() > 3) return std::nullopt;
        digits = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            digits = digits * 10 + (c - '0');
        }
    }
    switch (kind) {
        case 'F':
            return fmt::format("{:.{}f}", value, digits < 0 ? 2 : digits);
        case 'N': {
            // The sign is left off until the end so that it is not counted as a digit when
            // grouping.
            std::string plain = fmt::format("{:.{}f}", std::fabs(value), digits < 0 ? 2 : digits);
            // Without decimals there is no point to find, and the end of the text stands in for
            // it.
            const auto point = std::min(plain.find('.'), plain.size());
            // Commas go in from right to left, so the places still to come do not shift. For
            // 1234567.5 the point is at 7: commas go in at 4 and then at 1, giving "1,234,567.50".
            for (auto at = point; at > 3; at -= 3) plain.insert(at - 3, ",");
            return (std::signbit(value) && value != 0 ? "-" : "") + plain;
        }
        case 'E':
            return fmt::format("{:.{}E}", value, digits < 0 ? 6 : digits);
        case 'G':
            return digits <= 0 ? numberText(value) : fmt::format("{:.{}G}", value, digits);
        default:
            return std::nullopt;
    }
}

/// A whole number of at most a few digits at `at`, which moves past it.
std::optional<int> smallNumber(std::string_view text, std::size_t& at) {
    // Reading stops after four digits, so the value is at most 9999 and cannot overflow. A fifth
    // digit stays unread and makes the caller's next check fail. With no digit at all, `at` does
    // not move.
    const std::size_t start = at;
    int value = 0;
    while (at < text.size() && at - start < 4 && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    if (at == start) return std::nullopt;
    return value;
}

}  // namespace

// Walks the text once, with `at` on the next unread character. Any error gives up the whole text,
// so a caller never gets a half-filled formula. For example, "{0,6:F1}" with 2.5 gives three
// spaces and "2.5", and "{0,-6:F1}" puts the spaces after it.
std::optional<std::string> compose(std::string_view format, std::span<const float> values) {
    std::string made;
    for (std::size_t at = 0; at < format.size();) {
        const char c = format[at];
        if (c == '}') {
            if (at + 1 >= format.size() || format[at + 1] != '}') return std::nullopt;
            made += '}', at += 2;
            continue;
        }
        if (c != '{') {
            made += c, ++at;
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '{') {
            made += '{', at += 2;
            continue;
        }
        ++at;
        const auto index = smallNumber(format, at);
        if (!index || !validIndex(values, *index)) return std::nullopt;
        int width = 0;
        bool leftAligned = false;
        if (at < format.size() && format[at] == ',') {
            ++at;
            leftAligned = at < format.size() && format[at] == '-';
            if (leftAligned) ++at;
            const auto given = smallNumber(format, at);
            if (!given) return std::nullopt;
            width = *given;
        }
        std::string_view numberFormat;
        if (at < format.size() && format[at] == ':') {
            const auto end = format.find('}', at);
            if (end == std::string_view::npos) return std::nullopt;
            numberFormat = format.substr(at + 1, end - at - 1);
            // Stops on the closing brace rather than past it, so the check below serves
            // placeholders with and without a format.
            at = end;
        }
        if (at >= format.size() || format[at] != '}') return std::nullopt;
        ++at;
        auto text = formatted(values[*index], numberFormat);
        if (!text) return std::nullopt;
        // The width only pads and never cuts. The subtraction is reached only when the width is
        // larger, so it cannot wrap below 0.
        const std::string padding(width > static_cast<int>(text->size()) ? width - text->size() : 0, ' ');
        made += leftAligned ? *text + padding : padding + *text;
    }
    return made;
}

}  // namespace formula

namespace {

/// A variable's number; a missing variable, or one that holds something else, counts as 0.
float numberIn(const VariableRef& variable, Engine& engine, ObjectRef invoker) {
    const auto value = variable.Read(engine, invoker);
    return value && kindOf(*value) == ValueKind::number ? std::get<float>(*value) : 0;
}

}  // namespace

void FormulaStep::run(ObjectRef invoker) {
    // The old result goes in first, which makes it placeholder 0 and puts the first of
    // `placeholders()` at 1. With the default formula and an old result of 4, the text becomes "4
    // + 1".
    std::vector<float> values{numberIn(result, engine(), invoker)};
    for (const auto* variable : placeholders()) values.push_back(numberIn(*variable, engine(), invoker));
    const auto text = formula::compose(expression, values);
    if (!text) {
        log::warning("Formula \"{}\" names a placeholder it does not have or a format it cannot use", expression);
        return;
    }
    const auto value = FormulaEvaluator::evaluate(*text);
    // A text that the evaluator rejects, or a result such as infinity, ends here without a log
    // entry.
    if (value && std::isfinite(*value)) result.Write(engine(), *value, invoker);
}

// The order here is the numbering in the formula: `variable1` is {1}. Reordering the list would
// change what existing formulas mean.
std::vector<const VariableRef*> ActionMyVariableMath4::placeholders() const {
    return {&variable1, &variable2, &variable3, &variable4};
}

std::vector<const VariableRef*> ActionMyVariableMath16::placeholders() const {
    return {&variable1, &variable2,  &variable3,  &variable4,  &variable5,  &variable6,  &variable7,  &variable8,
            &variable9, &variable10, &variable11, &variable12, &variable13, &variable14, &variable15, &variable16};
}

void ActionAverageOfTwoNumbers::run(ObjectRef invoker) {
    first = floorToInt(firstNumber.get(engine(), invoker));
    second = floorToInt(secondNumber.get(engine(), invoker));
    // The sum is made in 64 bits, since two large ints can exceed the int range. Inputs 2.9 and
    // 5.9 become 2 and 5 and give 3; -3 and 0 give -1.
    result = static_cast<int>((std::int64_t{first} + second) / 2);
    resultantAverageNumber.Write(engine(), number(result), invoker);
}

void ActionGetAverageOfThreeNumbers::run(ObjectRef invoker) {
    first = floorToInt(firstNumber.get(engine(), invoker));
    second = floorToInt(secondNumber.get(engine(), invoker));
    third = floorToInt(thirdNumber.get(engine(), invoker));
    // Widening the first term is enough, as the additions run from left to right.
    result = static_cast<int>((std::int64_t{first} + second + third) / 3);
    resultantAverageNumber.Write(engine(), number(result), invoker);
}

void ActionMyMathfRound::run(ObjectRef invoker) {
    source = Float.get(engine(), invoker);
    // The value never passes through an int, so large floats keep their size. 2.5 gives 2 and 3.5
    // gives 4.
    GO.Write(engine(), std::isnan(source) ? 0.0f : roundEven(source), invoker);
}

void ActionMyValue2Value::run(ObjectRef invoker) {
    source = AFloat.get(engine(), invoker);
    BFloat.Write(engine(), source, invoker);
}

void ActionMyValue2Value16::run(ObjectRef invoker) {
    const std::pair<const NumberSource*, const VariableRef*> copies[] = {
        {&AFloat1, &BFloat1},   {&AFloat2, &BFloat2},   {&AFloat3, &BFloat3},   {&AFloat4, &BFloat4},
        {&AFloat5, &BFloat5},   {&AFloat6, &BFloat6},   {&AFloat7, &BFloat7},   {&AFloat8, &BFloat8},
        {&AFloat9, &BFloat9},   {&AFloat10, &BFloat10}, {&AFloat11, &BFloat11}, {&AFloat12, &BFloat12},
        {&AFloat13, &BFloat13}, {&AFloat14, &BFloat14}, {&AFloat15, &BFloat15}, {&AFloat16, &BFloat16},
    };
    // If `BFloat1` and `AFloat2` name one variable, the number from `AFloat1` also reaches
    // `BFloat2`. Reading all the sources first would break such chains.
    for (const auto& [from, to] : copies) to->Write(engine(), from->get(engine(), invoker), invoker);
}

void ActionMyValueAreverseValueB::run(ObjectRef invoker) {
    // Both reads must stay ahead of the writes. With x = 3 in `Avar`, y = 7 in `Bvar`, `goVarA` on
    // y and `goVarB` on x, the end is y = 3 and x = 7.
    sourceA = Avar.get(engine(), invoker);
    sourceB = Bvar.get(engine(), invoker);
    goVarA.Write(engine(), sourceA, invoker);
    goVarB.Write(engine(), sourceB, invoker);
}

void ActionMyBool2Bool::run(ObjectRef invoker) {
    mybool = A.get(engine(), invoker);
    B.Write(engine(), mybool, invoker);
}

bool ActionMyBoolcheck::RunInstant(ObjectRef target, ActionList&, int) {
    // all_of is true for an empty range, so without this test an empty list would write true.
    if (BoolAllList.empty()) return false;
    myBoolAllis = std::all_of(BoolAllList.begin(), BoolAllList.end(),
                              [&](const BoolSource& one) { return one.get(engine(), target); });
    goThisBool.Write(engine(), myBoolAllis, target);
    return true;
}

bool ActionMyVarsTo0::RunInstant(ObjectRef target, ActionList&, int) {
    if (Vars.empty()) return false;
    // The number written is the `zero` field, which can be set to something other than 0.
    for (const auto& variable : Vars) variable.Write(engine(), zero, target);
    return true;
}

namespace {

/// The empty value of the kind that a variable holds.
Value emptied(const Value& held) {
    // Each case returns the same kind as it was given, so a variable keeps its kind when emptied.
    switch (kindOf(held)) {
        case ValueKind::number:
            return 0.0f;
        case ValueKind::boolean:
            return false;
        case ValueKind::text:
            return std::string();
        case ValueKind::object:
            return ObjectRef{};
        case ValueKind::color:
            return Color::clear();
        case ValueKind::vector2:
            return glm::vec2(0);
        case ValueKind::vector3:
            return glm::vec3(0);
        case ValueKind::texture:
            return TextureRef{};
        case ValueKind::none:
            break;
    }
    return Value{};
}

}  // namespace

bool ActionMyOBJToNull::RunInstant(ObjectRef target, ActionList&, int) {
    if (objs.empty()) return false;
    for (const auto& variable : objs)
        if (auto* found = variable.find(engine(), target)) found->write(emptied(found->value()));
    return true;
}

void ActionCopyLocalVariable::run(ObjectRef invoker) {
    const ObjectRef source = from.resolve(engine(), invoker);
    if (!source) return;
    // When the object or the variable is not found, `to` keeps its old value.
    if (const Variable* found = VariableStore::local(*source, searchVariable, true))
        to.Write(engine(), found->value(), invoker);
}

bool Condition2Var::Test(ObjectRef target) {
    // For LessThan with A = 3 against 5 and B = 9 against 5, the test passes for either but fails
    // for both.
    const bool a = holds(comparison, VariableA.get(engine(), target), checkVarA);
    const bool b = holds(comparison, VariableB.get(engine(), target), checkVarB);
    return both ? a && b : a || b;
}

bool ConditionVarVar::Test(ObjectRef target) {
    // The sum is a float and is compared without tolerance, so Equals needs an exact match.
    return holds(comparison, VariableA.get(engine(), target) + VariableB.get(engine(), target), checkV);
}

bool ConditionEvenNumber::Test(ObjectRef target) {
    // Flooring goes down for negatives too: -2.5 becomes -3, which is odd.
    return floorToInt(Variables.get(engine(), target)) % 2 == 0;
}

bool ConditionOddNumber::Test(ObjectRef target) {
    // The remainder of a negative odd number is -1, so the test is against 0 and not 1.
    return floorToInt(Variables.get(engine(), target)) % 2 != 0;
}

bool ConditionMultipleNumber::Test(ObjectRef target) {
    const std::int64_t value = floorToInt(Variables.get(engine(), target));
    // Handled apart because a remainder by 0 is undefined.
    if (Multiple == 0) return value == 0;
    return value % Multiple == 0;  // in 64 bits, so the lowest int over -1 is no overflow
}

bool ConditionHasLocalVariable::Test(ObjectRef target) {
    const ObjectRef found = object.resolve(engine(), target);
    // The search is the one ActionCopyLocalVariable uses, so for the same object and name the two
    // agree on what is found.
    return found && VariableStore::local(*found, variableName, true) != nullptr;
}

}  // namespace felumora
