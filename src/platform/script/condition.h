#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

namespace felumora {

/// A yes/no check that scene lists and triggers ask. The game's own checks answer Test(target).
class ScriptCondition : public Component {
public:
    virtual bool Test() { return true; }
    virtual bool Test(ObjectRef target) {
        (void)target;
        return Test();
    }
    virtual bool Test(ObjectRef target, const Parameters& parameters) {
        (void)parameters;
        return Test(target);
    }
};

enum class Comparison { Equal, EqualInteger, Less, LessOrEqual, Greater, GreaterOrEqual, NotEqual };

/// Compares two values: numbers as numbers (EqualInteger compares their whole parts), texts, booleans and
/// the rest by equality only.
bool compare(const Value& left, Comparison comparison, const Value& right);

/// A condition on a variable: true when the variable compares as asked with the value. A variable that does
/// not exist fails.
class VariableCondition : public ScriptCondition {
public:
    VariableCondition() = default;
    VariableCondition(VariableRef variable, Comparison comparison, Value value)
        : variable(std::move(variable)), comparison(comparison), value(std::move(value)) {}

    bool Test(ObjectRef target) override;

    VariableRef variable;
    Comparison comparison = Comparison::Equal;
    Value value;
};

/// Conditions that must all pass. An empty list and an empty slot pass.
struct ConditionList {
    std::vector<ScriptCondition*> conditions;
    bool TestAll(ObjectRef invoker, const Parameters& parameters = {}) const;
};

/// A list of conditions and the actions to run when they pass.
struct ConditionClause {
    ConditionList conditions;
    ActionList* actions = nullptr;
};

/// Runs the actions of the first clause whose conditions pass, or the default actions, with no parameters,
/// when none does. Returns whether a clause passed.
bool RunFirstPassing(const std::vector<ConditionClause>& clauses, ActionList* fallback, ObjectRef target,
                     const Parameters& parameters = {});

}  // namespace felumora
