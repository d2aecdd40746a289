/*
 * Runs number-handling script steps on named local variables and checks what they leave there,
 * then asks number conditions directly for their answers. A test adds steps to a game, binds
 * inputs and results to variables by name, calls run() and reads the variables back. run() works
 * through the steps added so far in the order they were added, and a later call runs them again.
 * Tables that use steps therefore build a fresh NumberGame for each row, while conditions are
 * reused with new field values.
 */
#include "script_ext/number_actions.h"

#include "script_ext/variable_steps.h"

namespace felumora {
namespace {

using testing::Fixture;
using testing::StepGame;

// Declares the four names as numbers so that a test can bind them at once. A write to an
// undeclared name creates nothing, so a test that needs another result variable has to declare it
// first.
struct NumberGame : StepGame {
    NumberGame() {
        for (const char* name : {"r", "a", "b", "c"}) locals.declare(name, 0.0f);
    }
    float get(std::string_view name) { return asNumber(local(name)); }
};
using NumberSteps = Fixture<NumberGame>;

VariableRef var(const char* name) {
    return VariableRef::local(name);
}

TEST(FormulaText, PlaceholdersTakeNumbersInTheirDefaultOrGivenForm) {
    const float values[] = {3, 0.5f, -1234.5f, 1e8f, 1.0f / 3};
    struct Case {
        const char* format;
        std::optional<std::string> expected;
    };
    // A width of 3 pads on the left and -3 on the right, and a doubled brace stands for one
    // literal brace. N0 turns -1234.5 into -1,234, not -1,235. One bad placeholder or lone brace
    // makes the whole result nullopt instead of partly filled text.
    const Case cases[] = {
        {"{0} + {1}", "3 + 0.5"},
        {"{3} {4}", "1E+08 0.3333333"},
        {"{2:F1}|{2:N0}|{1:E2}|{0:G3}", "-1234.5|-1,234|5.00E-01|3"},
        {"[{0,3}][{0,-3}]", "[  3][3  ]"},
        {"{{0}} }}", "{0} }"},
        {"{5}", std::nullopt},
        {"{0:Q}", std::nullopt},
        {"{0", std::nullopt},
        {"0}", std::nullopt},
        {"{x}", std::nullopt},
    };
    for (const auto& one : cases) EXPECT_EQ(formula::compose(one.format, values), one.expected) << one.format;
}

TEST_F(NumberSteps, TheFormulaStepAddsOneByDefaultAndReadsItsResultAsPlaceholderZero) {
    locals.declare("r", 41.0f);
    // No expression is set, so the default one runs: it takes the 41 in r as {0} and writes 42
    // back to the same variable.
    auto& plus = step<ActionMyVariableMath4>();
    plus.result = var("r");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(get("r"), 42);

    struct Case {
        std::string expression;
        Value r, a, b;
        float expected;
    };
    // {0} is the old value of r, so the first row gives 3 * 4 - 2 = 10. In the fourth row a
    // negative number follows a minus sign, and 2 - -3 must give 5. F0 rounds 2.4 to 2 before the
    // sum, which gives 3 and not 3.4. The rows that expect 7 show that a formula without a finite
    // result leaves r alone.
    const Case cases[] = {
        {"{1} * {2} - {0}", 2.0f, 3.0f, 4.0f, 10},
        {"{1} * {2} - {0}", std::string("x"), 3.0f, 4.0f, 12},  // no number counts as 0
        {"({1} + {2}) / 2", 0.0f, 1e8f, 1e8f, 1e8f},
        {"{0} - {1}", 2.0f, -3.0f, 0.0f, 5},
        {"{1:F0} + 1", 0.0f, 2.4f, 0.0f, 3},
        {"{0} + {5}", 7.0f, 0.0f, 0.0f, 7},  // no such placeholder: unchanged
        {"{0} +", 7.0f, 0.0f, 0.0f, 7},      // unreadable
        {"{1} / {2}", 7.0f, 1.0f, 0.0f, 7},  // no finite value
        {"{1} + 1", 7.0f, NAN, 0.0f, 7},
    };
    for (const auto& one : cases) {
        // In one shared game the formulas of earlier rows would run again and change r before this
        // row's step reads it.
        NumberGame t;
        t.locals.declare("r", one.r), t.locals.declare("a", one.a), t.locals.declare("b", one.b);
        auto& s = t.step<ActionMyVariableMath4>();
        s.expression = one.expression, s.result = var("r"), s.variable1 = var("a"), s.variable2 = var("b");
        EXPECT_EQ(t.run(), 0);
        EXPECT_EQ(asNumber(t.local("r")), one.expected) << one.expression;
    }
}

TEST_F(NumberSteps, TheLongFormulaReachesSixteenPlaceholdersAndAMissingResultStaysMissing) {
    auto& s = step<ActionMyVariableMath16>();
    // With a = 1 and b = 20 this is 20 * 2 + 1 = 41. Variables 2 to 15 stay unbound, which does no
    // harm because the formula does not name them.
    s.expression = "{16} * 2 + {1}";
    s.result = var("r");
    s.variable1 = var("a");
    s.variable16 = var("b");
    locals.declare("a", 1.0f), locals.declare("b", 20.0f);
    run();
    EXPECT_EQ(get("r"), 41);

    s.result = var("missing");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(locals.find("missing"), nullptr);
}

TEST_F(NumberSteps, ExtremesAndAveragesOfFlooredNumbers) {
    struct Case {
        float x, y, z;
        float max2, min2, max3, min3, mean2, mean3;
    };
    // Inputs are floored first: 1.9, 1.9 and -0.5 become 1, 1 and -1. An average of those whole
    // numbers then loses its fraction toward zero, so -1 and -2 give -1.5 and then -1, not -2. NAN
    // counts as 0, so with 4 and 4 the average is 8 / 3, cut to 2. 3e9 is held at the largest int,
    // and a sum of such values no longer fits in 32 bits, so the adding needs a wider type.
    const Case cases[] = {
        {1, 3, 3, 3, 1, 3, 1, 2, 2},
        {5, 2, 2, 5, 2, 5, 2, 3, 3},
        {1, 2, 0, 2, 1, 2, 0, 1, 1},
        {-1, -2, -4, -1, -2, -1, -4, -1, -2},
        {1.9f, 1.9f, -0.5f, 1, 1, 1, -1, 1, 0},
        {3e9f, 3e9f, 3e9f, 2147483647.0f, 2147483647.0f, 2147483647.0f, 2147483647.0f, 2147483647.0f, 2147483647.0f},
        {NAN, 4, 4, 4, 0, 4, 0, 2, 2},
    };
    for (const auto& one : cases) {
        NumberGame t;
        for (const char* name : {"max2", "min2", "max3", "min3", "mean2", "mean3"}) t.locals.declare(name, -99.0f);
        // The minimum and maximum steps name their inputs alike but their results differently.
        // This fills the shared inputs and returns the binding for the caller to store in the
        // right field.
        const auto two = [&](auto& s, const char* into) {
            s.firstNumberToCompare = one.x, s.secondNumberToCompare = one.y;
            return var(into);
        };
        auto& max2 = t.step<ActionMaximumOfTwoNumbers>();
        max2.comparisonMaximumNumber = two(max2, "max2");
        auto& min2 = t.step<ActionMinimumOfTwoNumbers>();
        min2.comparisonMinimumNumber = two(min2, "min2");
        auto& max3 = t.step<ActionMaximumOfThreeNumbers>();
        max3.comparisonMaximumNumber = two(max3, "max3"), max3.thirdNumberToCompare = one.z;
        auto& min3 = t.step<ActionMinimumOfThreeNumbers>();
        min3.comparisonMinimumNumber = two(min3, "min3"), min3.thirdNumberToCompare = one.z;
        auto& mean2 = t.step<ActionAverageOfTwoNumbers>();
        mean2.firstNumber = one.x, mean2.secondNumber = one.y, mean2.resultantAverageNumber = var("mean2");
        auto& mean3 = t.step<ActionGetAverageOfThreeNumbers>();
        mean3.firstNumber = one.x, mean3.secondNumber = one.y, mean3.thirdNumber = one.z;
        mean3.resultantAverageNumber = var("mean3");
        EXPECT_EQ(t.run(), 0);
        const auto at = [&](const char* name) { return t.get(name); };
        EXPECT_EQ(at("max2"), one.max2) << one.x << " " << one.y << " " << one.z;
        EXPECT_EQ(at("min2"), one.min2) << one.x << " " << one.y << " " << one.z;
        EXPECT_EQ(at("max3"), one.max3) << one.x << " " << one.y << " " << one.z;
        EXPECT_EQ(at("min3"), one.min3) << one.x << " " << one.y << " " << one.z;
        EXPECT_EQ(at("mean2"), one.mean2) << one.x << " " << one.y << " " << one.z;
        EXPECT_EQ(at("mean3"), one.mean3) << one.x << " " << one.y << " " << one.z;
    }
}

TEST_F(NumberSteps, Rounding) {
    struct Case {
        float value, down, up, nearest, mathf;
    };
    // Down and up are floor and ceiling: -1.2 gives -2 and -1. The other two send a half to the
    // even neighbour, so 2.5 gives 2 but 3.5 gives 4. For 1e20 the first three stop at the largest
    // int, while the last keeps the float as it is.
    const Case cases[] = {
        {2.5f, 2, 3, 2, 2},      {3.5f, 3, 4, 4, 4}, {-2.5f, -3, -2, -2, -2},
        {-1.2f, -2, -1, -1, -1}, {NAN, 0, 0, 0, 0},  {1e20f, 2147483647.0f, 2147483647.0f, 2147483647.0f, 1e20f},
    };
    for (const auto& one : cases) {
        NumberGame t;
        t.locals.declare("d", 0.0f);
        auto& down = t.step<ActionRoundDownNumber>();
        down.numberToRoundDown = one.value, down.resultantRoundedNumber = var("a");
        auto& up = t.step<ActionRoundUpNumber>();
        up.numberToRoundUp = one.value, up.resultantRoundedNumber = var("b");
        auto& nearest = t.step<ActionRoundNumberToNearest>();
        nearest.numberToRoundToNearest = one.value, nearest.resultantRoundedNumber = var("c");
        auto& mathf = t.step<ActionMyMathfRound>();
        mathf.Float = one.value, mathf.GO = var("d");
        t.run();
        EXPECT_EQ(t.get("a"), one.down) << one.value;
        EXPECT_EQ(t.get("b"), one.up) << one.value;
        EXPECT_EQ(t.get("c"), one.nearest) << one.value;
        EXPECT_EQ(t.get("d"), one.mathf) << one.value;
    }
}

TEST_F(NumberSteps, CopiesPassValuesAlongAndTheCrosswiseCopySwaps) {
    locals.declare("a", 1.5f), locals.declare("b", 2.0f);
    auto& chain = step<ActionMyValue2Value16>();
    chain.AFloat1 = NumberSource::local("a"), chain.BFloat1 = var("c");
    chain.AFloat2 = NumberSource::local("c"), chain.BFloat2 = var("r");  // reads what the first copy wrote
    auto& swap = step<ActionMyValueAreverseValueB>();
    // Both sources must be read before either result is written. With a = 1.5 and b = 2, writing a
    // first and then reading it for b would leave 2 in both.
    swap.Avar = NumberSource::local("b"), swap.Bvar = NumberSource::local("a");
    swap.goVarA = var("a"), swap.goVarB = var("b");
    locals.declare("flag", false);
    auto& flag = step<ActionMyBool2Bool>();
    flag.A = true, flag.B = var("flag");
    auto& copy = step<ActionMyValue2Value>();
    copy.AFloat = -7, copy.BFloat = var("missing");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(get("c"), 1.5f);
    EXPECT_EQ(get("r"), 1.5f);
    EXPECT_EQ(get("a"), 2);
    EXPECT_EQ(get("b"), 1.5f);
    EXPECT_EQ(local("flag"), Value(true));
}

TEST_F(NumberSteps, TheTruthCheckStopsAtTheFirstFalse) {
    // A read of a random list entry draws from the game's chance, which shows whether it was read.
    auto& flags = globalList("flags", ValueKind::boolean, {Value(true)});
    (void)flags;
    locals.declare("all", Value(true));
    auto& check = step<ActionMyBoolcheck>();
    check.BoolAllList = {BoolSource(true), BoolSource(false), BoolSource::list("flags", ListPosition::Random)};
    check.goThisBool = var("all");
    // This generator has to start in the same state as the game's own. Reading the random entry
    // would put the game's one draw ahead, and the next() values below would no longer agree.
    Random untouched(7);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(local("all"), Value(false));
    EXPECT_EQ(engine.random().next(), untouched.next());

    check.BoolAllList = {BoolSource(true), BoolSource::list("flags", ListPosition::Random)};
    run();
    EXPECT_EQ(local("all"), Value(true));

    // An empty list does not count as all true: the variable keeps its false, and run() returns 1
    // instead of 0.
    check.BoolAllList.clear();
    locals.declare("all", Value(false));
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(local("all"), Value(false));
}

TEST_F(NumberSteps, ZeroingAndEmptyingGroupsOfVariables) {
    Object& cat = engine.scene().create("cat");
    locals.declare("a", 5.0f), locals.declare("who", cat.ref()), locals.declare("name", std::string("Tama"));
    auto& zero = step<ActionMyVarsTo0>();
    zero.Vars = {var("a"), var("missing")};
    zero.zero = 3;
    auto& empty = step<ActionMyOBJToNull>();
    // Each variable is emptied within its own kind: an object becomes an empty reference, text
    // becomes empty text and a number becomes 0.
    empty.objs = {var("who"), var("name"), var("b")};
    locals.declare("b", 8.0f);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(get("a"), 3);
    EXPECT_EQ(local("who"), Value(ObjectRef{}));
    EXPECT_EQ(local("name"), Value(std::string()));
    EXPECT_EQ(local("b"), Value(0.0f));

    NumberGame t;
    t.step<ActionMyVarsTo0>();
    EXPECT_EQ(t.run(), 1);
    NumberGame u;
    u.step<ActionMyOBJToNull>();
    EXPECT_EQ(u.run(), 1);
}

TEST_F(NumberSteps, CopyingALocalVariableFromBelowAnObject) {
    Object& box = engine.scene().create("box");
    Object& inner = engine.scene().create("inner", box.ref());
    inner.add<LocalVariables>().declare("my-variable", 12.0f);
    // searchVariable keeps its default for the first run, and that matches my-variable. The
    // variable sits on the child, so the search has to go below the object given in from.
    auto& s = step<ActionCopyLocalVariable>();
    s.from = box.ref();
    s.to = var("r");
    run();
    EXPECT_EQ(get("r"), 12);
    s.searchVariable = "other";
    locals.declare("r", 1.0f);
    run();
    EXPECT_EQ(get("r"), 1);
    s.from = TargetObject();
    EXPECT_EQ(run(), 0);
}

TEST_F(NumberSteps, TwoVariableChecks) {
    auto& pair = holder.add<Condition2Var>();
    // By default the test is for equality and one match is enough: 1 equals 1, though 2 does not
    // equal 5. Under LessThan the variable stands on the left, so 1 < 2 and 2 < 5 satisfy both.
    pair.VariableA = 1, pair.VariableB = 2, pair.checkVarA = 1, pair.checkVarB = 5;
    EXPECT_TRUE(pair.Test(invoker.ref()));
    pair.both = true;
    EXPECT_FALSE(pair.Test(invoker.ref()));
    pair.comparison = CompareKind::LessThan, pair.checkVarA = 2;
    EXPECT_TRUE(pair.Test(invoker.ref()));
    // A value outside the enum must match nothing, even in the looser form where one match would
    // do.
    pair.comparison = static_cast<CompareKind>(9);
    pair.both = false;
    EXPECT_FALSE(pair.Test(invoker.ref()));

    auto& sum = holder.add<ConditionVarVar>();
    sum.VariableA = 1.5f, sum.VariableB = 2, sum.checkV = 3.5f;
    EXPECT_TRUE(sum.Test(invoker.ref()));
    sum.comparison = CompareKind::GreaterThan;
    EXPECT_FALSE(sum.Test(invoker.ref()));
    sum.comparison = CompareKind::Different;
    EXPECT_FALSE(sum.Test(invoker.ref()));
}

TEST_F(NumberSteps, ParityAndMultiples) {
    auto& even = holder.add<ConditionEvenNumber>();
    auto& odd = holder.add<ConditionOddNumber>();
    auto& multiple = holder.add<ConditionMultipleNumber>();
    struct Case {
        float value;
        int of;
        bool even, odd, multiple;
    };
    // The number is made whole first, so 2.9 counts as 2, and NAN counts as 0. -3 must be odd
    // although -3 % 2 is -1 in C++. Only 0 is a multiple of 0, which cannot be left to %, as a
    // zero divisor is undefined. -3e9 is held at the smallest int, where dividing by -1 would
    // overflow.
    const Case cases[] = {
        {-3, 3, false, true, true},     {0, 7, true, false, true},   {18, 9, true, false, true},
        {2.9f, 2, true, false, true},   {5, 0, false, true, false},  {0, 0, true, false, true},
        {-3e9f, -1, true, false, true}, {NAN, 4, true, false, true}, {7, -1, false, true, true},
    };
    for (const auto& one : cases) {
        even.Variables = odd.Variables = multiple.Variables = one.value;
        multiple.Multiple = one.of;
        EXPECT_EQ(even.Test(invoker.ref()), one.even) << one.value;
        EXPECT_EQ(odd.Test(invoker.ref()), one.odd) << one.value;
        EXPECT_EQ(multiple.Test(invoker.ref()), one.multiple) << one.value << " of " << one.of;
    }
    EXPECT_EQ(ConditionMultipleNumber().Multiple, 9);
}

TEST_F(NumberSteps, HasALocalVariable) {
    auto& has = holder.add<ConditionHasLocalVariable>();
    has.variableName = "a";
    EXPECT_TRUE(has.Test(invoker.ref()));
    EXPECT_FALSE(has.Test(ObjectRef{}));
    Object& parent = engine.scene().create("parent");
    // The invoker now lies below parent, so a search that starts at parent finds the variable on
    // its child, without any invoker being passed.
    invoker.setParent(parent.ref());
    has.object = parent.ref();
    EXPECT_TRUE(has.Test({}));
    has.variableName = "zzz";
    EXPECT_FALSE(has.Test({}));
}

}  // namespace
}  // namespace felumora
