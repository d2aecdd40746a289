#pragma once

#include "script_ext/instant_step.h"

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/script/action.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

/// Steps and checks with which the scenes cut, search, change, combine, count and convert texts. Every step is
/// done at once. Positions count UTF-16 units from 0, as everywhere in the scripts. Inputs are read for the
/// invoking object and results written for it. Where a step "keeps the previous result", an unusable input
/// writes its `result` of the last good run again (empty, or 0, before the first).
namespace felumora {

using TextStep = InstantStep;

/// What the replacement and the removal share: the source, the part, its three case forms (`sub1` to `sub3`),
/// whether case counts, and the result.
class SubStringStep : public TextStep {
public:
    TextSource sourceString, subStringToRemove;
    BoolSource isCaseSensitive;
    VariableRef resultString;
    std::string source, sub, sub1, sub2, sub3;
    bool sensitive = false;
    std::string result;

protected:
    /// Reads the inputs and writes the source with `repl` put in for the part.
    void putIn(const std::string& repl, ObjectRef invoker);
};

/// Every `sub` replaced by `repl`; without case sensitivity its upper-case, lower-case and title-case forms are
/// replaced as well, one after the other. Other mixtures of case stay.
class ActionReplaceSubString : public SubStringStep {
public:
    TextSource replacementSubString;
    std::string repl;

protected:
    void run(ObjectRef invoker) override;
};

/// As the replacement, with nothing put in.
class ActionRemoveSubString : public SubStringStep {
protected:
    void run(ObjectRef invoker) override;
};

/// What the steps that cut a text share: the source, and the result written into `resultantString`.
class TextCutStep : public TextStep {
public:
    TextSource sourceString;
    VariableRef resultantString;
    std::string source;
    std::string result;
};

/// The first n units; a count outside the text keeps the previous result.
class ActionLeftString : public TextCutStep {
public:
    NumberSource charsTakenFromLeft;
    int chars = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// The last n units; a count outside the text keeps the previous result.
class ActionRightString : public TextCutStep {
public:
    NumberSource charsTakenFromRight;
    int chars = 0;
    int left = 0, right = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// n units from position p; a span that does not lie within the text keeps the previous result.
class ActionMidString : public TextCutStep {
public:
    NumberSource startingPosFromZero, charsToGrab;
    int posn = 0, chars = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// The first n units; a count outside the text writes nothing.
class ActionMySubString : public TextCutStep {
public:
    IntSource subString;
    int sub = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// Puts a text in before the unit at p. Only a p before the last unit inserts: the last unit, the end and
/// anything else write the source unchanged, which scenes built on it expect.
class ActionInsertSubString : public TextCutStep {
public:
    TextSource subStringToInsert;
    NumberSource startingZeroPositionToInsert;
    std::string sub;
    int posn = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// What the two searches share: where the part is found, -1 when it is not.
class TextFindStep : public TextStep {
public:
    TextSource sourceString, subStringToFind;
    BoolSource searchIsCaseSensitive;
    VariableRef positionInString;
    std::string source, sub;
    int posn = -1;
    bool sensitive = false;

protected:
    /// Reads the inputs, finds the part from the start or from the end (both in lower case when case does not
    /// count) and writes where.
    void find(bool fromTheEnd, ObjectRef invoker);
};

/// Where a text is first found.
class ActionInstrOfString : public TextFindStep {
protected:
    void run(ObjectRef invoker) override;
};

/// Where a text is last found.
class ActionRevInstrOfString : public TextFindStep {
protected:
    void run(ObjectRef invoker) override;
};

/// How often a pattern matches, left to right without overlap. Scenes and players supply the pattern, so it is
/// matched within bounds; an invalid pattern, or one that exceeds them, writes nothing.
class ActionSubStringCount : public TextStep {
public:
    TextSource sourceString, subStringToCountInSource;
    BoolSource isCaseSensitive;
    VariableRef countOfSubStringsInSourceString;
    int count = 0;
    std::string source, sub;
    bool sensitive = false;

protected:
    void run(ObjectRef invoker) override;
};

/// A field string is a text of pieces between delimiters; only the first character of the delimiter text
/// counts. An empty delimiter writes nothing.
class FieldString {
public:
    int max = 0;
    TextSource sourceFieldString, delimiterString;

    std::string source, delim;
    std::vector<std::string> words;
    /// The delimiter: one character, which may take two units.
    std::string ch;

    /// The count of pieces of the last run.
    int numberOfSubStringsInFieldString() const { return max; }
    void numberOfSubStringsInFieldString(int pieces) { max = pieces; }

protected:
    /// Splits the text into `words` and counts them in `max`; false for an empty delimiter.
    bool split(Engine& engine, ObjectRef invoker);
};

/// The number of pieces of a field string.
class ActionCountOfSubStringsInFieldString : public TextStep, public FieldString {
public:
    VariableRef CountOfSubStringsInFieldString;
    int count = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// The k-th piece of a field string, counted from 1; k is kept within the pieces.
class ActionGetSubStringInFieldString : public TextStep, public FieldString {
public:
    NumberSource whichSubStringInSequence;
    VariableRef foundSubString;
    std::string result;
    int count = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// The text without white space at either end.
class ActionTrimString : public TextCutStep {
public:
    std::string sub;

protected:
    void run(ObjectRef invoker) override;
};

enum class LetterCase { ToUpperCase, ToLowerCase, ToTitleCase };

/// The text in upper, lower or title case.
class ActionChangeStringCase : public TextStep {
public:
    TextSource sourceString;
    LetterCase applyWhichCase = LetterCase::ToUpperCase;
    VariableRef resultString;
    std::string newValue;

protected:
    void run(ObjectRef invoker) override;
};

enum class SpaceBetween { No, Yes };

/// Two texts one after the other, with a space between them when asked.
class ActionCombineStrings : public TextStep {
public:
    TextSource sourceString1, sourceString2;
    SpaceBetween spaceBetweenStrings = SpaceBetween::No;
    VariableRef combinedResultString;
    std::string newValue, newValue1, newValue2;

protected:
    void run(ObjectRef invoker) override;
};

/// The base-2 digits of a number; a negative one keeps the previous result.
class ActionCreateBinaryString : public TextStep {
public:
    NumberSource sourceNumber;
    VariableRef resultantBinaryString;
    int sourceInt = 0;
    std::string result;

protected:
    void run(ObjectRef invoker) override;
};

/// The value of up to 32 binary digits, which may be dressed in "#", "!", "&" and "B"; anything else keeps the
/// previous result.
class ActionReturnValueOfBinaryString : public TextStep {
public:
    TextSource sourceBinaryString;
    VariableRef valueOfBinaryString;
    std::string source;
    int result = 0;

protected:
    void run(ObjectRef invoker) override;
};

/// What the readings of numbers share: the text read, the number (0 for a text that holds none) and whether the
/// text held one.
template <class Number>
class NumberOfTextStep : public TextStep {
public:
    std::string source;
    Number result = 0;
    bool num = false;
};

/// A whole decimal number read from a text; any other text gives 0.
class ActionValueOfStringAsInt : public NumberOfTextStep<int> {
public:
    TextSource stringToValueAsInteger;
    VariableRef resultantNumber;

protected:
    void run(ObjectRef invoker) override;
};

/// A decimal number read the same on every device ("." as the point, "," skipped as a thousands separator);
/// any other text, and one too large for a float, gives 0.
class ActionValueOfStringAsFloat : public NumberOfTextStep<float> {
public:
    TextSource stringToValueAsFloat;
    VariableRef resultantFloatNumber;

protected:
    void run(ObjectRef invoker) override;
};

/// The type digit and the two digits after it in the header of a card code: type1 is the digit at 1537 and
/// type2 the digits at 1538 and 1539 as one number. A short code or a non-digit changes neither variable.
class ActionMyStringToFloat : public TextStep {
public:
    TextSource CODE;
    VariableRef type1, type2;
    std::string allcode;

protected:
    void run(ObjectRef invoker) override;
};

/// A random text of letters and digits that cannot be mistaken for one another: no O, o or 0. It is written
/// with no invoker.
class ActionStringRandom : public TextStep {
public:
    VariableRef Rstring;
    int stringLength = 9;

    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789abcdefghijklmnpqrstvuwxyz";

protected:
    void run(ObjectRef invoker) override;
};

/// Copies the picture code at the start of a text to the system's copy buffer; a text too short to hold one
/// copies nothing.
class ActionStringToCopyBuffer : public TextStep {
public:
    VariableRef mystring;
    static constexpr int pictureCodeLength = 1536;

protected:
    void run(ObjectRef invoker) override;
};

/// Which text field a step works on: the one on a target object, an input field or a text.
struct TextRef {
    TargetObject object;
    /// The text it shows; nothing when the object has no text field.
    std::optional<std::string> read(Engine& engine, ObjectRef invoker) const;
};

/// Takes what the player typed into a text field; an empty field writes nothing. Written with no invoker.
class ActionInputString : public TextStep {
public:
    VariableRef inputstring;
    TextRef inputstr;

protected:
    void run(ObjectRef invoker) override;
};

/// Fills an input field from a variable through a format text, "{0}" standing for the value.
class ActionChangeInputFieldText : public TextStep {
public:
    /// The object that carries the input field.
    ObjectRef inputFieldtext;
    std::string content = "{0}";
    VariableRef variable;

protected:
    void run(ObjectRef invoker) override;
};

/// What the checks for parts of a text share: the text, whether case counts, and the last outcome.
class TextContainsCheck : public ScriptCondition {
public:
    TextSource doesSourceString;
    BoolSource isSearchCaseSensitive;
    std::string source;
    bool sensitive = false;
    bool satisfied = true;
};

/// Whether a text contains a part; the empty part is always contained.
class ConditionStringContainsSubString : public TextContainsCheck {
public:
    TextSource containSubString;
    std::string sub;

    bool Test(ObjectRef target) override;
};

/// Whether a text contains either of two parts: either suffices, as the scenes rely on.
class ConditionStringContainsSubStrings : public TextContainsCheck {
public:
    TextSource containsSubString1, andContainsSubString2;
    std::string sub1, sub2;

    bool Test(ObjectRef target) override;
};

/// Compares the length of a variable's text with a number; a variable without text has length 0.
class ConditionStringLength : public VariableCondition {
public:
    NumberSource compareTo;

    bool Test(ObjectRef target) override;
};

/// Whether a list of texts lacks a text. A missing text, a missing list and a list of another kind all pass.
class ConditionStringNotInList : public ScriptCondition {
public:
    ListVariableRef listVariables;
    TextSource containsString;

    bool Test(ObjectRef target) override;
};

/// Whether a variable's text differs from a text; a variable without text differs from every one.
class ConditionVariableStringUnequalString : public VariableCondition {
public:
    TextSource compareTo;

    bool Test(ObjectRef target) override;
};

}  // namespace felumora
