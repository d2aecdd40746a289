/*
 * Decides which scene actions run. The compare function picks one of three rules by the kinds of
 * its operands, and VariableCondition feeds it a variable's current value. ConditionList requires
 * its conditions to pass together, and RunFirstPassing walks the clauses in order and starts the
 * actions of the first that passes.
 */
#include "platform/script/condition.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace felumora {

bool compare(const Value& left, Comparison comparison, const Value& right) {
    // Booleans count as numbers here, so they can be compared with numbers and ordered, not just
    // tested for equality.
    const bool numeric = (kindOf(left) == ValueKind::number || kindOf(left) == ValueKind::boolean) &&
                         (kindOf(right) == ValueKind::number || kindOf(right) == ValueKind::boolean);
    if (numeric) {
        const float a = asNumber(left), b = asNumber(right);
        switch (comparison) {
            case Comparison::Equal:
                return a == b;
            case Comparison::EqualInteger:
                // 2.2 and 2.9 both give 2 and match, though Equal would tell them apart.
                return floorToInt(a) == floorToInt(b);
            case Comparison::Less:
                return a < b;
            case Comparison::LessOrEqual:
                return a <= b;
            case Comparison::Greater:
                return a > b;
            case Comparison::GreaterOrEqual:
                return a >= b;
            case Comparison::NotEqual:
                return a != b;
        }
    }
    if (kindOf(left) == ValueKind::text && kindOf(right) == ValueKind::text) {
        const int order = asText(left).compare(asText(right));
        switch (comparison) {
            case Comparison::Equal:
            case Comparison::EqualInteger:
                return order == 0;
            case Comparison::Less:
                return order < 0;
            case Comparison::LessOrEqual:
                return order <= 0;
            case Comparison::Greater:
                return order > 0;
            case Comparison::GreaterOrEqual:
                return order >= 0;
            case Comparison::NotEqual:
                return order != 0;
        }
    }
    // Mixed kinds, such as a text against a number, end up here, where an ordering comparison is
    // false whichever way round it is asked.
    switch (comparison) {
        case Comparison::Equal:
        case Comparison::EqualInteger:
            return left == right;
        case Comparison::NotEqual:
            return left != right;
        default:
            return false;
    }
}

bool VariableCondition::Test(ObjectRef target) {
    const auto current = variable.Read(engine(), target);
    return current && compare(*current, comparison, value);
}

bool ConditionList::TestAll(ObjectRef invoker, const Parameters& parameters) const {
    // A disabled condition counts as passed. The first failure returns at once, so later
    // conditions are not tested.
    for (auto* condition : conditions)
        if (condition && condition->enabled() && !condition->Test(invoker, parameters)) return false;
    return true;
}

bool RunFirstPassing(const std::vector<ConditionClause>& clauses, ActionList* fallback, ObjectRef target,
                     const Parameters& parameters) {
    for (const auto& clause : clauses)
        if (clause.conditions.TestAll(target, parameters)) {
            // A passing clause ends the search even when it has no actions or its list ignores the
            // Run; the fallback stays unused then.
            if (clause.actions) clause.actions->Run(target, parameters);
            return true;
        }
    if (fallback) fallback->Run();
    return false;
}

}  // namespace felumora
