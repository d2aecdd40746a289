/*
 * Checks the steps and conditions that work on text: replacing, cutting, searching, splitting,
 * converting, random codes, the clipboard and text fields. Each test places steps on a game's
 * list, sets their sources, runs the list and reads the results back from variables. Many steps
 * leave the earlier result alone when the input is unusable, so tables that reuse one step depend
 * on the order of their rows, while other tests build a fresh TextGame per row. Positions and
 * lengths count UTF-16 units, so an emoji counts as two.
 */
#include "script_ext/string_actions.h"

#include "platform/device/clipboard.h"
#include "platform/ui/graphics.h"
#include "platform/ui/input_field.h"
#include "script_ext/variable_steps.h"

namespace felumora {
namespace {

using testing::Fixture;
using testing::StepGame;

// Gives the steps a source, a text output and a number output. A test that needs other starting
// values declares the same name again.
struct TextGame : StepGame {
    TextGame() {
        locals.declare("text", std::string());
        // Starts with a word that the steps are not expected to produce, so an output left
        // untouched can be told from one written as empty.
        locals.declare("out", std::string("before"));
        locals.declare("n", 0.0f);
    }
    std::string out() { return asText(local("out")); }
    float n() { return asNumber(local("n")); }
};
using TextSteps = Fixture<TextGame>;

const auto outVar = VariableRef::local("out");
const auto nVar = VariableRef::local("n");

TEST_F(TextSteps, ReplacingWithoutCaseSensitivityTriesTheThreeCaseForms) {
    struct Case {
        std::string source, sub, repl;
        bool sensitive;
        std::string expected, removed;
    };
    // Without case sensitivity the forms "cat", "Cat" and "CAT" are handled, but not the mixed
    // "cAt". Removing the three words keeps the space after each, hence the three leading spaces.
    // An empty part, or one longer than the source, leaves the text as it is.
    const Case cases[] = {
        {"cat Cat CAT cAt", "cat", "dog", false, "dog dog dog cAt", "   cAt"},
        {"cat Cat CAT cAt", "cat", "dog", true, "dog Cat CAT cAt", " Cat CAT cAt"},
        {"ca", "cat", "dog", false, "ca", "ca"},  // shorter than the part
        {"cat", "", "dog", false, "cat", "cat"},
        {"a😀b😀", "😀", "-", true, "a-b-", "ab"},
    };
    for (const auto& one : cases) {
        // Each step gets its own game, because both write to the same output variable.
        TextGame t;
        auto& s = t.step<ActionReplaceSubString>();
        s.sourceString = one.source, s.subStringToRemove = one.sub, s.replacementSubString = one.repl;
        s.isCaseSensitive = one.sensitive, s.resultString = outVar;
        EXPECT_EQ(t.run(), 0);
        EXPECT_EQ(t.out(), one.expected) << one.source << " / " << one.sub;

        TextGame r;
        auto& removal = r.step<ActionRemoveSubString>();
        removal.sourceString = one.source, removal.subStringToRemove = one.sub;
        removal.isCaseSensitive = one.sensitive, removal.resultString = outVar;
        r.run();
        EXPECT_EQ(r.out(), one.removed) << one.source;
    }
}

TEST_F(TextSteps, CutsWithinTheTextWriteTheCutAndOthersTheLastGoodOne) {
    auto& left = step<ActionLeftString>();
    left.sourceString = TextSource::local("text");
    left.charsTakenFromLeft = NumberSource::local("n");
    left.resultantString = outVar;
    struct Case {
        std::string text;
        float count;
        std::string expected;
    };
    // The rows share one step, so a bad count shows the result of the row before. A count of 1.9
    // is cut to 1; -1 and 1e30 then still give "x", while NaN counts as 0 and gives an empty text.
    // One unit of an emoji is half a pair and comes out as the replacement character; two units
    // give it whole.
    const Case cases[] = {
        {"abc", 3, "abc"},   {"abc", 4, "abc"}, {"xyz", 1.9f, "x"},  {"xyz", -1, "x"},
        {"xyz", 1e30f, "x"}, {"xyz", NAN, ""},  {"😀a", 1, "\uFFFD"}, {"😀a", 2, "😀"},
    };
    for (const auto& one : cases) {
        locals.declare("text", one.text);
        locals.declare("n", one.count);
        run();
        EXPECT_EQ(asText(local("out")), one.expected) << one.text << " " << one.count;
    }
}

TEST_F(TextSteps, RightMidAndFirstCharacters) {
    auto& right = step<ActionRightString>();
    right.sourceString = std::string("abcde"), right.charsTakenFromRight = 2, right.resultantString = outVar;
    run();
    EXPECT_EQ(asText(local("out")), "de");
    // The cut starts at 5 - 2 = 3, and the step keeps that start in a field.
    EXPECT_EQ(right.left, 3);
    // More characters than the text has, so the earlier "de" must remain.
    right.charsTakenFromRight = 6;
    run();
    EXPECT_EQ(asText(local("out")), "de");

    struct Case {
        float start, count;
        std::string expected;
    };
    TextGame t;
    auto& mid = t.step<ActionMidString>();
    mid.sourceString = std::string("abcde"), mid.resultantString = outVar;
    // Start plus count may reach the length 5 but not pass it: 4 + 2 keeps "bc", while 5 + 0 is a
    // good, empty cut. Two counts of 2e9 add up to more than a 32-bit int can hold, so that row
    // checks that the sum does not wrap round and pass as a small number.
    for (const auto& one : {Case{1, 2, "bc"}, Case{4, 2, "bc"}, Case{5, 0, ""}, Case{-1, 1, ""}, Case{2e9f, 2e9f, ""},
                            Case{0, 5, "abcde"}}) {
        mid.startingPosFromZero = one.start, mid.charsToGrab = one.count;
        t.run();
        EXPECT_EQ(t.out(), one.expected) << one.start << "+" << one.count;
    }

    TextGame f;
    auto& first = f.step<ActionMySubString>();
    first.sourceString = std::string("abc"), first.resultantString = outVar;
    // A negative count leaves the output at its starting word instead of emptying it.
    first.subString = -1;
    f.run();
    EXPECT_EQ(f.out(), "before");
    first.subString = 2;
    f.run();
    EXPECT_EQ(f.out(), "ab");
}

TEST_F(TextSteps, InsertingGoesInOnlyBeforeTheLastCharacter) {
    auto& s = step<ActionInsertSubString>();
    s.sourceString = std::string("abcd"), s.subStringToInsert = std::string("X"), s.resultantString = outVar;
    // The text has positions 0 to 3, and only 0 to 2 take the insertion; 3 and 4 do not, so
    // nothing can be appended this way. A refused position still writes the plain source, since
    // "abcd" replaces the "abXcd" of the row before. NaN counts as 0.
    for (auto [position, expected] : {std::pair<float, std::string>{0, "Xabcd"},
                                      {2, "abXcd"},
                                      {3, "abcd"},
                                      {4, "abcd"},
                                      {-1, "abcd"},
                                      {NAN, "Xabcd"}}) {
        s.startingZeroPositionToInsert = position;
        run();
        EXPECT_EQ(asText(local("out")), expected) << position;
    }
}

TEST_F(TextSteps, Searches) {
    struct Case {
        std::string source, sub;
        bool sensitive;
        int first, last;
    };
    // Not found is -1. Ignoring case, "HELLO" is found at 0 from the left and at 6 from the right;
    // with case only the second word matches, so both searches give 6. The emoji takes units 0 and
    // 1, which puts the "a" at 2.
    const Case cases[] = {
        {"Hello hello", "hello", true, 6, 6},
        {"Hello hello", "HELLO", false, 0, 6},
        {"Hello", "x", false, -1, -1},
        {"😀ab", "a", true, 2, 2},
    };
    for (const auto& one : cases) {
        TextGame t;
        // A second output, so that both searches can run on one list without overwriting each
        // other.
        t.locals.declare("m", 0.0f);
        auto& first = t.step<ActionInstrOfString>();
        first.sourceString = one.source, first.subStringToFind = one.sub, first.searchIsCaseSensitive = one.sensitive;
        first.positionInString = nVar;
        auto& last = t.step<ActionRevInstrOfString>();
        last.sourceString = one.source, last.subStringToFind = one.sub, last.searchIsCaseSensitive = one.sensitive;
        last.positionInString = VariableRef::local("m");
        EXPECT_EQ(t.run(), 0);
        EXPECT_EQ(t.n(), one.first) << one.source << " " << one.sub;
        EXPECT_EQ(asNumber(t.local("m")), one.last) << one.source << " " << one.sub;
    }
}

TEST_F(TextSteps, CountingReadsThePartAsAPatternAndIgnoresBadOnes) {
    struct Case {
        std::string source, pattern;
        bool sensitive;
        float expected;  // -5: nothing written
    };
    // The part is a regular expression, so "." matches each of the three letters. An unclosed
    // bracket or a pattern of 2000 characters writes nothing. The last pattern can divide thirty
    // letters among its nested repeats in a huge number of ways before it fails at the "b".
    const Case cases[] = {
        {"abc", ".", true, 3},
        {"aAa", "a", false, 3},
        {"aAa", "a", true, 2},
        {"abc", "(", true, -5},
        {"abc", std::string(2000, 'a'), true, -5},
        {std::string(30, 'a') + "b", "(a+)+$", true, -5},  // gives up rather than hang
    };
    for (const auto& one : cases) {
        TextGame t;
        // A count cannot be negative, so -5 still standing after the run proves that nothing was
        // written.
        t.locals.declare("n", -5.0f);
        auto& s = t.step<ActionSubStringCount>();
        s.sourceString = one.source, s.subStringToCountInSource = one.pattern, s.isCaseSensitive = one.sensitive;
        s.countOfSubStringsInSourceString = nVar;
        t.run();
        // Shortened so that a failure does not print the 2000-character pattern.
        EXPECT_EQ(t.n(), one.expected) << one.pattern.substr(0, 10);
    }
}

TEST_F(TextSteps, FieldStringsSplitAtTheDelimitersFirstCharacter) {
    auto& count = step<ActionCountOfSubStringsInFieldString>();
    // Only the comma splits; the semicolon is ignored. The pieces are "a", "b", an empty one and
    // "d", so the empty piece counts and the total is 4.
    count.sourceFieldString = std::string("a,b,,d"), count.delimiterString = std::string(",;");
    count.CountOfSubStringsInFieldString = nVar;
    run();
    EXPECT_EQ(asNumber(local("n")), 4);
    EXPECT_EQ(count.numberOfSubStringsInFieldString(), 4);

    // Pieces are numbered from 1. Numbers outside the range go to the nearest end, 0 to the first
    // and 9 to the last; 3 is the empty piece, and 2.5 is cut to 2.
    for (auto [wanted, expected] : {std::pair<float, std::string>{0, "a"}, {9, "d"}, {3, ""}, {2.5f, "b"}}) {
        TextGame t;
        auto& piece = t.step<ActionGetSubStringInFieldString>();
        piece.sourceFieldString = std::string("a,b,,d"), piece.delimiterString = std::string(",");
        piece.whichSubStringInSequence = wanted, piece.foundSubString = outVar;
        t.run();
        EXPECT_EQ(t.out(), expected) << wanted;
    }

    TextGame t;
    auto& emoji = t.step<ActionGetSubStringInFieldString>();
    // The emoji must be taken whole as the delimiter. Splitting at only part of it would leave the
    // rest in front of the "y".
    emoji.sourceFieldString = std::string("x😀y"), emoji.delimiterString = std::string("😀"),
    emoji.foundSubString = outVar;
    emoji.whichSubStringInSequence = 2;
    t.run();
    EXPECT_EQ(t.out(), "y");
    // With no delimiter there is nothing to split at, and the output keeps what it held.
    emoji.delimiterString = std::string();
    t.locals.declare("out", std::string("kept"));
    t.run();
    EXPECT_EQ(t.out(), "kept");
}

TEST_F(TextSteps, TrimCaseAndCombine) {
    // One output per step, so that all three steps can share a single run.
    locals.declare("a", std::string()), locals.declare("b", std::string()), locals.declare("c", std::string());
    auto& trim = step<ActionTrimString>();
    // Tabs and line breaks are trimmed as well as spaces, but the space inside the text stays.
    trim.sourceString = std::string(" \t hi there \n"), trim.resultantString = VariableRef::local("a");
    auto& title = step<ActionChangeStringCase>();
    // A word wholly in capitals is left alone, so "NASA" does not become "Nasa".
    title.sourceString = std::string("the NASA cat"), title.applyWhichCase = LetterCase::ToTitleCase;
    title.resultString = VariableRef::local("b");
    auto& combine = step<ActionCombineStrings>();
    combine.sourceString1 = std::string("cat"), combine.sourceString2 = std::string("nap");
    combine.spaceBetweenStrings = SpaceBetween::Yes, combine.combinedResultString = VariableRef::local("c");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(asText(local("a")), "hi there");
    EXPECT_EQ(asText(local("b")), "The NASA Cat");
    EXPECT_EQ(asText(local("c")), "cat nap");
}

TEST_F(TextSteps, BinaryTextBothWays) {
    auto& write = step<ActionCreateBinaryString>();
    write.resultantBinaryString = outVar;
    // The row for -1 shows the "101" of the row before, because a negative number writes nothing.
    // Zero gives one digit and not an empty text, and 2.9 is cut to 2, which is "10".
    for (auto [value, expected] : {std::pair<float, std::string>{5, "101"}, {-1, "101"}, {0, "0"}, {2.9f, "10"}}) {
        write.sourceNumber = value;
        run();
        EXPECT_EQ(asText(local("out")), expected) << value;
    }

    TextGame t;
    auto& read = t.step<ActionReturnValueOfBinaryString>();
    read.valueOfBinaryString = nVar;
    struct Case {
        std::string text;
        float expected;
    };
    // Signs and letters around the digits are skipped, so "#101!" is 5 and "b11&" is 3. The "12"
    // leaves the 5 standing, where skipping its 2 would have given 1, and the empty text leaves
    // the 3. A one followed by 31 zeros sets the top bit of a signed 32-bit number and reads as
    // its lowest value; 33 digits are too many and change nothing.
    for (const auto& one :
         {Case{"#101!", 5}, Case{"12", 5}, Case{"b11&", 3}, Case{"", 3},
          Case{"1" + std::string(31, '0'), -2147483648.0f}, Case{std::string(33, '1'), -2147483648.0f}}) {
        read.sourceBinaryString = one.text;
        t.run();
        EXPECT_EQ(t.n(), one.expected) << one.text;
    }
}

TEST_F(TextSteps, NumbersReadFromTextOrZero) {
    struct Case {
        std::string text;
        float asInt, asFloat;
    };
    // Spaces around a number are accepted, but trailing letters make both results 0. The
    // whole-number step also refuses a fraction, a grouping comma and a value beyond 32 bits,
    // while the other step reads all three. 1e99 is too large for a float and gives 0.
    const Case cases[] = {
        {" -7 ", -7, -7}, {"12ab", 0, 0}, {"1.5", 0, 1.5f},          {"1,234.5", 0, 1234.5f},
        {"1e99", 0, 0},   {"", 0, 0},     {"99999999999", 0, 1e11f},
    };
    for (const auto& one : cases) {
        TextGame t;
        // Starts at 9 so that an expected 0 has to be written by the step.
        t.locals.declare("m", 9.0f);
        auto& whole = t.step<ActionValueOfStringAsInt>();
        whole.stringToValueAsInteger = one.text, whole.resultantNumber = nVar;
        auto& real = t.step<ActionValueOfStringAsFloat>();
        real.stringToValueAsFloat = one.text, real.resultantFloatNumber = VariableRef::local("m");
        t.run();
        EXPECT_EQ(t.n(), one.asInt) << one.text;
        EXPECT_EQ(asNumber(t.local("m")), one.asFloat) << one.text;
    }
}

TEST_F(TextSteps, CardCodeTypeDigits) {
    const std::string picture(1536, 'A');
    struct Case {
        std::string code;
        float type1, type2;  // -1: unchanged
    };
    // In "9410" the 9 is passed over, 4 is the first number and 10 the second; text after these
    // four places is ignored. One place short, or a letter among the three that are read, changes
    // neither variable. The Arabic-Indic digit takes up a single place even though it is more than
    // one byte.
    const Case cases[] = {
        {picture + "9410", 4, 10},  {picture + "9722" + "more", 7, 22},  {picture + "941", -1, -1},
        {picture + "94S0", -1, -1}, {picture + "\u0664" + "410", 4, 10},  // only the three places after the species
                                                                          // count
    };
    for (const auto& one : cases) {
        TextGame t;
        t.locals.declare("n", -1.0f), t.locals.declare("m", -1.0f);
        auto& s = t.step<ActionMyStringToFloat>();
        s.CODE = one.code, s.type1 = nVar, s.type2 = VariableRef::local("m");
        t.run();
        EXPECT_EQ(t.n(), one.type1) << one.code.substr(1536);
        EXPECT_EQ(asNumber(t.local("m")), one.type2) << one.code.substr(1536);
    }
}

TEST_F(TextSteps, RandomTextsUseTheAlphabetWithoutLookalikes) {
    // The 26 small letters, 26 capitals and 10 digits make 62; without 0, O and o there are 59.
    EXPECT_EQ(ActionStringRandom::alphabet.size(), 59u);
    engine.variables().declare("code", std::string());
    auto& s = step<ActionStringRandom>();
    s.Rstring = VariableRef::global("code");
    std::set<char> seen;
    // 200 codes of 9 characters are 1800 draws. If the draws are even, missing even one of the 59
    // characters is so unlikely that the size check below can demand them all.
    for (int i = 0; i < 200; ++i) {
        run();
        const std::string code = asText(global("code"));
        ASSERT_EQ(code.size(), 9u);
        seen.insert(code.begin(), code.end());
    }
    EXPECT_EQ(seen.size(), 59u);
    EXPECT_FALSE(seen.contains('0') || seen.contains('O') || seen.contains('o'));
    // A negative length counts as zero: the step still writes, replacing the last code with an
    // empty text.
    s.stringLength = -3;
    run();
    EXPECT_EQ(asText(global("code")), "");
}

TEST_F(TextSteps, OnlyAWholePictureCodeIsCopied) {
    auto clipboard = std::make_shared<device::Clipboard>(false);
    engine.provide(clipboard);
    auto& s = step<ActionStringToCopyBuffer>();
    s.mystring = VariableRef::local("text");
    // One character short of a whole picture, so nothing may reach the clipboard.
    locals.declare("text", std::string(1535, 'F'));
    run();
    EXPECT_EQ(clipboard->read(), "");
    // Whatever follows the first 1536 characters is left out of the copy.
    locals.declare("text", std::string(1536, 'A') + "1234");
    run();
    EXPECT_EQ(clipboard->read(), std::string(1536, 'A'));
    locals.declare("text", 5.0f);
    // A variable that cannot be found must leave the clipboard as it was, not empty it.
    s.mystring = VariableRef::local("missing");
    run();
    EXPECT_EQ(clipboard->read(), std::string(1536, 'A'));
}

TEST_F(TextSteps, TextFieldsInAndOut) {
    engine.variables().declare("typed", std::string("old"));
    Object& form = engine.scene().create("form");
    Object& label = engine.scene().create("label", form.ref());
    auto& field = label.add<ui::Text>();
    auto& input = form.add<ui::InputField>();
    auto& take = step<ActionInputString>();
    take.inputstring = VariableRef::global("typed");
    take.inputstr.object = label.ref();
    locals.declare("n", 42.0f);
    // Added after the reading step, so in each run the fields are read first and the input field
    // is filled afterwards.
    auto& fill = step<ActionChangeInputFieldText>();
    fill.inputFieldtext = form.ref();
    fill.content = "K{0}";
    fill.variable = nVar;

    run(form.ref());  // the number variable is missing on the form, and the label is empty
    EXPECT_EQ(asText(global("typed")), "old");
    // The placeholder is replaced by nothing when its variable is missing, which leaves just the
    // "K".
    EXPECT_EQ(input.text(), "K");
    field.text = "Tama";
    run(form.ref());
    EXPECT_EQ(asText(global("typed")), "Tama");
    // Run without the form as invoker, the local number 42 is found and fills the placeholder.
    run();
    EXPECT_EQ(input.text(), "K42");
    // An input field's own text is what the player typed into it.
    take.inputstr.object = form.ref();
    // The reading step comes first, so it picks up the "K42" that the previous run left in the
    // field.
    run();
    EXPECT_EQ(asText(global("typed")), "K42");
}

TEST_F(TextSteps, ContainmentChecksFollowTheTextEachTime) {
    ConditionStringContainsSubString& has = holder.add<ConditionStringContainsSubString>();
    has.doesSourceString = TextSource::local("text");
    has.containSubString = std::string("CAT");
    locals.declare("text", std::string("a dog"));
    EXPECT_FALSE(has.Test(invoker.ref()));
    // The condition keeps its latest answer in this field as well as returning it.
    EXPECT_FALSE(has.satisfied);
    locals.declare("text", std::string("a cat"));
    EXPECT_TRUE(has.Test(invoker.ref()));
    has.isSearchCaseSensitive = true;
    EXPECT_FALSE(has.Test(invoker.ref()));
    // An empty part is found in any text, even with case sensitivity still switched on.
    has.containSubString = std::string();
    EXPECT_TRUE(has.Test(invoker.ref()));

    auto& either = holder.add<ConditionStringContainsSubStrings>();
    either.doesSourceString = std::string("tabby cat");
    either.containsSubString1 = std::string("dog");
    // One of the two parts is enough despite the field's name: "dog" is missing, and "Cat" is
    // found in "tabby cat" because case is ignored.
    either.andContainsSubString2 = std::string("Cat");
    EXPECT_TRUE(either.Test(invoker.ref()));
    either.andContainsSubString2 = std::string("mouse");
    EXPECT_FALSE(either.Test(invoker.ref()));
}

TEST_F(TextSteps, LengthChecks) {
    auto& check = holder.add<ConditionStringLength>();
    check.variable = VariableRef::local("text");
    locals.declare("text", std::string("a😀"));  // three units
    struct Case {
        Comparison kind;
        float other;
        bool expected;
    };
    // The length is 3. The number to compare with is cut to a whole one, so 3.9 equals it, but NaN
    // is not turned into a number that could match.
    const Case cases[] = {
        {Comparison::Equal, 3.9f, true},  {Comparison::EqualInteger, 3, true},
        {Comparison::Less, 4, true},      {Comparison::LessOrEqual, 2, false},
        {Comparison::Greater, 2, true},   {Comparison::GreaterOrEqual, 4, false},
        {Comparison::NotEqual, 3, false}, {Comparison::Equal, NAN, false},
    };
    for (const auto& one : cases) {
        check.comparison = one.kind, check.compareTo = one.other;
        EXPECT_EQ(check.Test(invoker.ref()), one.expected) << static_cast<int>(one.kind) << " " << one.other;
    }
    // A missing variable counts as an empty text, so its length equals 0.
    check.variable = VariableRef::local("missing");
    check.comparison = Comparison::Equal, check.compareTo = 0;
    EXPECT_TRUE(check.Test(invoker.ref()));
}

TEST_F(TextSteps, TextListAndInequalityChecks) {
    auto& names = globalList("names", ValueKind::text, {Value(std::string("Tama")), Value(std::string("Mike"))});
    globalList("counts", ValueKind::number, testing::numbers({1}));
    auto& absent = holder.add<ConditionStringNotInList>();
    absent.listVariables = ListVariableRef::global("names");
    struct Case {
        TextSource text;
        const char* list;
        bool expected;
    };
    // The match is exact, so "tama" is not in the list. A missing text and an unknown list both
    // count as not being in it. The list of numbers holds 1, which is not the same as the text
    // "1".
    const Case cases[] = {
        {std::string("Tama"), "names", false},      {std::string("tama"), "names", true},
        {TextSource::local("gone"), "names", true}, {std::string("Tama"), "nowhere", true},
        {std::string("1"), "counts", true},
    };
    for (const auto& one : cases) {
        absent.containsString = one.text, absent.listVariables = ListVariableRef::global(one.list);
        EXPECT_EQ(absent.Test(invoker.ref()), one.expected) << one.list;
    }
    (void)names;

    auto& unequal = holder.add<ConditionVariableStringUnequalString>();
    unequal.variable = VariableRef::local("text");
    locals.declare("text", std::string("Tama"));
    unequal.compareTo = std::string("Tama");
    EXPECT_FALSE(unequal.Test(invoker.ref()));
    unequal.compareTo = std::string("Mike");
    EXPECT_TRUE(unequal.Test(invoker.ref()));
    // A variable holding a number is unequal even to the empty text, so it is not simply read as
    // empty.
    locals.declare("text", 3.0f);
    unequal.compareTo = std::string();
    EXPECT_TRUE(unequal.Test(invoker.ref()));
}

}  // namespace
}  // namespace felumora
