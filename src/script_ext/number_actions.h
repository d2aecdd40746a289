#pragma once

#include "script_ext/instant_step.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/action.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

/// Steps and checks with which the scenes compute with numbers held in variables: formulas, extremes,
/// averages, rounding, copies of numbers and truth values, and tests of parity and multiples. Inputs are read
/// for the invoking object and results written for it; whole-number results go out as whole numbers, which a
/// number variable keeps as a float. Every step is done at once unless it says otherwise.
namespace felumora {

/// The four ways the scenes compare two numbers. Any other value compares as false.
enum class CompareKind { Equals, Different, LessThan, GreaterThan };

template <class T>
constexpr bool holds(CompareKind kind, T a, T b) {
    switch (kind) {
        case CompareKind::Equals:
            return a == b;
        case CompareKind::Different:
            return a != b;
        case CompareKind::LessThan:
            return a < b;
        case CompareKind::GreaterThan:
            return a > b;
    }
    return false;
}

namespace formula {

/// The default text of a float in a formula: at most 7 significant digits, "." as the point, an exponent from
/// 10 million up and below 0.0001.
std::string numberText(float value);

/// A format text with numbered placeholders filled in: "{n}", "{n,width}" and "{n:F2}" (F, N, E and G, with an
/// optional count of digits); "{{" and "}}" stand for single braces. Nothing for a placeholder beyond the
/// values, an unknown number format or a stray brace.
std::optional<std::string> compose(std::string_view format, std::span<const float> values);

}  // namespace formula

using NumberStep = InstantStep;

/// Works out a formula over variables and writes its value into the result variable, whose old value is
/// placeholder 0; the default formula adds 1 to it. A formula that cannot be worked out, or whose value is not
/// a finite number, leaves the result as it was.
class FormulaStep : public NumberStep {
public:
    static constexpr std::string_view help = "Evaluates a math expression and saves it in variable Result";
    std::string expression = "{0} + 1";
    VariableRef result;

protected:
    void run(ObjectRef invoker) override;
    /// Placeholders 1 and up.
    virtual std::vector<const VariableRef*> placeholders() const = 0;
};

class ActionMyVariableMath4 : public FormulaStep {
public:
    VariableRef variable1, variable2, variable3, variable4;

protected:
    std::vector<const VariableRef*> placeholders() const override;
};

class ActionMyVariableMath16 : public FormulaStep {
public:
    VariableRef variable1, variable2, variable3, variable4, variable5, variable6, variable7, variable8, variable9,
        variable10, variable11, variable12, variable13, variable14, variable15, variable16;

protected:
    std::vector<const VariableRef*> placeholders() const override;
};

/// The larger or smaller of two or three numbers, each floored first.
#define FELUMORA_EXTREME_OF_TWO(Name, resultField, pick)                       \
    class Name : public NumberStep {                                           \
    public:                                                                    \
        NumberSource firstNumberToCompare, secondNumberToCompare;              \
        VariableRef resultField;                                               \
        int first = 0, second = 0, result = 0;                                 \
                                                                               \
    protected:                                                                 \
        void run(ObjectRef invoker) override {                                 \
            first = floorToInt(firstNumberToCompare.get(engine(), invoker));   \
            second = floorToInt(secondNumberToCompare.get(engine(), invoker)); \
            result = std::pick(first, second);                                 \
            resultField.Write(engine(), number(result), invoker);              \
        }                                                                      \
    };
#define FELUMORA_EXTREME_OF_THREE(Name, resultField, pick)                              \
    class Name : public NumberStep {                                                    \
    public:                                                                             \
        NumberSource firstNumberToCompare, secondNumberToCompare, thirdNumberToCompare; \
        VariableRef resultField;                                                        \
        int first = 0, second = 0, third = 0, result = 0;                               \
                                                                                        \
    protected:                                                                          \
        void run(ObjectRef invoker) override {                                          \
            first = floorToInt(firstNumberToCompare.get(engine(), invoker));            \
            second = floorToInt(secondNumberToCompare.get(engine(), invoker));          \
            third = floorToInt(thirdNumberToCompare.get(engine(), invoker));            \
            result = std::pick({first, second, third});                                 \
            resultField.Write(engine(), number(result), invoker);                       \
        }                                                                               \
    };
FELUMORA_EXTREME_OF_TWO(ActionMaximumOfTwoNumbers, comparisonMaximumNumber, max)
FELUMORA_EXTREME_OF_TWO(ActionMinimumOfTwoNumbers, comparisonMinimumNumber, min)
FELUMORA_EXTREME_OF_THREE(ActionMaximumOfThreeNumbers, comparisonMaximumNumber, max)
FELUMORA_EXTREME_OF_THREE(ActionMinimumOfThreeNumbers, comparisonMinimumNumber, min)

/// What the means share: the first two numbers, floored, and the whole-number mean, cut toward zero.
class AverageStep : public NumberStep {
public:
    NumberSource firstNumber, secondNumber;
    VariableRef resultantAverageNumber;
    int first = 0, second = 0, result = 0;
};

/// The mean of two numbers.
class ActionAverageOfTwoNumbers : public AverageStep {
protected:
    void run(ObjectRef invoker) override;
};

/// The mean of three numbers.
class ActionGetAverageOfThreeNumbers : public AverageStep {
public:
    NumberSource thirdNumber;
    int third = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// A number rounded down, up or to the nearest (a half to the even neighbour), as a whole number.
#define FELUMORA_ROUNDING(Name, inputField, rounding)                        \
    class Name : public NumberStep {                                         \
    public:                                                                  \
        NumberSource inputField;                                             \
        VariableRef resultantRoundedNumber;                                  \
        float sourceNumber = 0;                                              \
        int result = 0;                                                      \
                                                                             \
    protected:                                                               \
        void run(ObjectRef invoker) override {                               \
            sourceNumber = inputField.get(engine(), invoker);                \
            result = toInt(rounding(sourceNumber));                          \
            resultantRoundedNumber.Write(engine(), number(result), invoker); \
        }                                                                    \
    };
FELUMORA_ROUNDING(ActionRoundDownNumber, numberToRoundDown, std::floor)
FELUMORA_ROUNDING(ActionRoundUpNumber, numberToRoundUp, std::ceil)
FELUMORA_ROUNDING(ActionRoundNumberToNearest, numberToRoundToNearest, roundEven)

/// A number rounded to the nearest, a half to the even neighbour, kept as a float; NaN gives 0.
class ActionMyMathfRound : public NumberStep {
public:
    NumberSource Float;
    VariableRef GO;
    float source = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// Copies a number into a variable.
class ActionMyValue2Value : public NumberStep {
public:
    NumberSource AFloat;
    VariableRef BFloat;
    float source = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// Sixteen copies, in order, each number read just before its write, so a chain of them passes values along.
class ActionMyValue2Value16 : public NumberStep {
public:
    NumberSource AFloat1, AFloat2, AFloat3, AFloat4, AFloat5, AFloat6, AFloat7, AFloat8, AFloat9, AFloat10, AFloat11,
        AFloat12, AFloat13, AFloat14, AFloat15, AFloat16;
    VariableRef BFloat1, BFloat2, BFloat3, BFloat4, BFloat5, BFloat6, BFloat7, BFloat8, BFloat9, BFloat10, BFloat11,
        BFloat12, BFloat13, BFloat14, BFloat15, BFloat16;

protected:
    void run(ObjectRef invoker) override;
};

/// Two copies that read both numbers before writing either: bound crosswise, it swaps two variables.
class ActionMyValueAreverseValueB : public NumberStep {
public:
    NumberSource Avar, Bvar;
    VariableRef goVarA, goVarB;
    float sourceA = 0, sourceB = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// Copies a truth value into a variable.
class ActionMyBool2Bool : public NumberStep {
public:
    BoolSource A;
    VariableRef B;
    bool mybool = false;

protected:
    void run(ObjectRef invoker) override;
};

/// Writes whether every truth value of a list holds, reading no further than the first that does not.
/// An empty list writes nothing and costs a frame.
class ActionMyBoolcheck : public ScriptAction {
public:
    std::vector<BoolSource> BoolAllList;
    VariableRef goThisBool;
    bool myBoolAllis = false;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Sets every variable of a list to a number, first to last. No variables cost a frame.
class ActionMyVarsTo0 : public ScriptAction {
public:
    std::vector<VariableRef> Vars;
    float zero = 0;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Empties every variable of a list, first to last: an object variable holds no object afterwards, a number
/// variable 0, a text variable no text. No variables cost a frame.
class ActionMyOBJToNull : public ScriptAction {
public:
    std::vector<VariableRef> objs;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// Copies a local variable found on an object or below it into a variable of the invoker.
class ActionCopyLocalVariable : public NumberStep {
public:
    TargetObject from;
    std::string searchVariable = "my-variable";
    VariableRef to = VariableRef::local({});

protected:
    void run(ObjectRef invoker) override;
};

/// What the checks of two numbers share: the numbers and the kind of comparison.
class TwoNumbersCheck : public ScriptCondition {
public:
    NumberSource VariableA, VariableB;
    CompareKind comparison = CompareKind::Equals;
};

/// Compares A with one constant and B with another by the same kind: both must hold, or either.
class Condition2Var : public TwoNumbersCheck {
public:
    float checkVarA = 0, checkVarB = 0;
    bool both = false;

    bool Test(ObjectRef target) override;
};

/// Compares A + B with a constant.
class ConditionVarVar : public TwoNumbersCheck {
public:
    float checkV = 0;

    bool Test(ObjectRef target) override;
};

/// What the checks of one floored number share: the number.
class NumberCheck : public ScriptCondition {
public:
    NumberSource Variables;
};

/// Whether the floored number is even.
class ConditionEvenNumber : public NumberCheck {
public:
    bool Test(ObjectRef target) override;
};

/// Whether the floored number is odd; negative odd numbers are odd too.
class ConditionOddNumber : public NumberCheck {
public:
    bool Test(ObjectRef target) override;
};

/// Whether the floored number is a multiple of `Multiple`: of 0 only 0 is, and every number is of -1.
class ConditionMultipleNumber : public NumberCheck {
public:
    int Multiple = 9;
    bool Test(ObjectRef target) override;
};

/// Whether an object, or one below it, holds a local variable of a name. No object fails.
class ConditionHasLocalVariable : public ScriptCondition {
public:
    TargetObject object = TargetObject::invoker();
    std::string variableName = "my-variable";
    bool Test(ObjectRef target) override;
};

}  // namespace felumora
