/*
 * Reads texts and numbers for the invoking object, works on them, and hands the outcome to a
 * script variable, the copy buffer or an input field; the checks at the end return a yes or no
 * instead. Members outlive a run, so a guard that skips the assignment of `result` makes the write
 * after it repeat the earlier text or number. Other guards return before the write and leave the
 * variable alone, and scripts can tell the two apart. Replacing and removing meet in putIn, the
 * two searches in find, and the field string steps in split, which must succeed before `words` and
 * `max` are used.
 */
#include "script_ext/string_actions.h"

#include "platform/ui/graphics.h"
#include "platform/ui/input_field.h"

#include <cstdint>

#include "common/number_text.h"
#include "common/text.h"
#include "platform/device/clipboard.h"
#include "platform/engine/engine.h"
#include "platform/services/pattern.h"

namespace felumora {

namespace {

/// `sub` replaced by `repl`, and without case sensitivity its three case forms after it, in that order.
std::string replaced(const std::string& source, const std::string& sub, const std::string& repl, bool sensitive,
                     std::string& upper, std::string& lower, std::string& title) {
    // The forms are filled in before the early return, so sub1 to sub3 match the current part even
    // when nothing is replaced.
    upper = text::toUpper(sub);
    lower = text::toLower(sub);
    title = text::toTitleCase(sub);
    if (sub.empty() || source.empty() || text::length(source) < text::length(sub)) return source;
    std::string result = text::replace(source, sub, repl);
    // Each pass works on the outcome of the one before, so text put in earlier can be matched
    // again by a later form. With "cat" and "dog", "cat Cat cAt" becomes "dog dog cAt".
    if (!sensitive)
        for (const auto* form : {&upper, &lower, &title}) result = text::replace(result, *form, repl);
    return result;
}

// No unit counts as no digit, so a position past the end of a text can be passed in without a
// check of its own.
bool isDigit(std::optional<char16_t> unit) {
    return unit && *unit >= u'0' && *unit <= u'9';
}

}  // namespace

// `result` is assigned on each run, so unlike the cutting steps this one has no earlier result to
// fall back on; an empty part writes the source itself.
void SubStringStep::putIn(const std::string& repl, ObjectRef invoker) {
    source = sourceString.get(engine(), invoker);
    sub = subStringToRemove.get(engine(), invoker);
    sensitive = isCaseSensitive.get(engine(), invoker);
    result = replaced(source, sub, repl, sensitive, sub1, sub2, sub3);
    resultString.Write(engine(), result, invoker);
}

void ActionReplaceSubString::run(ObjectRef invoker) {
    repl = replacementSubString.get(engine(), invoker);
    putIn(repl, invoker);
}

void ActionRemoveSubString::run(ObjectRef invoker) {
    putIn({}, invoker);
}

void ActionLeftString::run(ObjectRef invoker) {
    source = sourceString.get(engine(), invoker);
    chars = floorToInt(charsTakenFromLeft.get(engine(), invoker));
    // The count is floored before the test: 2.7 takes two units, while -0.5 becomes -1 and leaves
    // `result` as it was.
    if (chars >= 0 && chars <= text::length(source)) result = text::substring(source, 0, chars);
    resultantString.Write(engine(), result, invoker);
}

void ActionRightString::run(ObjectRef invoker) {
    source = sourceString.get(engine(), invoker);
    chars = floorToInt(charsTakenFromRight.get(engine(), invoker));
    const int length = text::length(source);
    // For "hello" and 2, left is 3, right is 4 and the result is "lo". A count equal to the length
    // gives left 0 and so the whole text.
    if (chars >= 0 && chars <= length) {
        left = length - chars;
        right = length - 1;
        result = text::substring(source, left, chars);
    }
    resultantString.Write(engine(), result, invoker);
}

void ActionMidString::run(ObjectRef invoker) {
    source = sourceString.get(engine(), invoker);
    posn = floorToInt(startingPosFromZero.get(engine(), invoker));
    chars = floorToInt(charsToGrab.get(engine(), invoker));
    // The sum is made in 64 bits because two large ints could overflow and slip past the test. In
    // a text of five units, position 3 with 2 units fits and with 3 units does not.
    if (posn >= 0 && chars >= 0 && std::int64_t{posn} + chars <= text::length(source))
        result = text::substring(source, posn, chars);
    resultantString.Write(engine(), result, invoker);
}

void ActionMySubString::run(ObjectRef invoker) {
    source = sourceString.get(engine(), invoker);
    sub = subString.get(engine(), invoker);
    // Returns ahead of the write, so a bad count leaves the variable untouched, where
    // ActionLeftString would write its earlier result again.
    if (sub < 0 || sub > text::length(source)) return;
    result = text::substring(source, 0, sub);
    resultantString.Write(engine(), result, invoker);
}

void ActionInsertSubString::run(ObjectRef invoker) {
    source = sourceString.get(engine(), invoker);
    sub = subStringToInsert.get(engine(), invoker);
    posn = floorToInt(startingZeroPositionToInsert.get(engine(), invoker));
    // With five units, positions 0 to 3 insert and 4 does not; a text of one unit takes no
    // insertion at all. The source stands in otherwise, so an earlier result is not repeated.
    result = posn >= 0 && posn < text::length(source) - 1 ? text::insert(source, posn, sub) : source;
    resultantString.Write(engine(), result, invoker);
}

void TextFindStep::find(bool fromTheEnd, ObjectRef invoker) {
    source = sourceString.get(engine(), invoker);
    sub = subStringToFind.get(engine(), invoker);
    sensitive = searchIsCaseSensitive.get(engine(), invoker);
    const auto at = [fromTheEnd](const std::string& within, const std::string& part) {
        return fromTheEnd ? text::lastIndexOf(within, part) : text::indexOf(within, part);
    };
    // In "Banana", a search for "AN" that ignores case gives 1 from the start and 3 from the end.
    posn = sensitive ? at(source, sub) : at(text::toLower(source), text::toLower(sub));
    // A miss is written too, so -1 replaces whatever position the variable held.
    positionInString.Write(engine(), number(posn), invoker);
}

void ActionInstrOfString::run(ObjectRef invoker) {
    find(false, invoker);
}

void ActionRevInstrOfString::run(ObjectRef invoker) {
    find(true, invoker);
}

void ActionSubStringCount::run(ObjectRef invoker) {
    source = sourceString.get(engine(), invoker);
    sub = subStringToCountInSource.get(engine(), invoker);
    sensitive = isCaseSensitive.get(engine(), invoker);
    const auto matches = sensitive ? pattern::countMatches(source, sub)
                                   : pattern::countMatches(text::toLower(source), text::toLower(sub));
    // Leaves both `count` and the variable at their earlier values, so a failed match cannot be
    // mistaken for a count of 0.
    if (!matches) return;
    count = *matches;
    countOfSubStringsInSourceString.Write(engine(), number(count), invoker);
}

bool FieldString::split(Engine& engine, ObjectRef invoker) {
    source = sourceFieldString.get(engine, invoker);
    delim = delimiterString.get(engine, invoker);
    // The delimiter is one character, an emoji as much as a comma, so a pair of units is never cut.
    std::size_t end = 0;
    // `end` is moved past the first character, and a failure leaves `words` and `max` from the run
    // before. Callers must therefore stop on false.
    if (!text::nextCodePoint(delim, end)) return false;
    // With the delimiter ", " just the comma splits, so "a, b" gives "a" and " b" with its space.
    ch = delim.substr(0, end);
    words = text::split(source, ch);
    max = static_cast<int>(words.size());
    return true;
}

void ActionCountOfSubStringsInFieldString::run(ObjectRef invoker) {
    if (!split(engine(), invoker)) return;
    count = max;
    CountOfSubStringsInFieldString.Write(engine(), number(count), invoker);
}

void ActionGetSubStringInFieldString::run(ObjectRef invoker) {
    if (!split(engine(), invoker)) return;
    // Of three pieces, 0 gives the first, 2.9 the second and 7 the third. std::clamp needs its
    // upper bound to be no less than its lower one, so this relies on split yielding at least one
    // piece.
    count = std::clamp(floorToInt(whichSubStringInSequence.get(engine(), invoker)), 1, max);
    result = words[count - 1];
    foundSubString.Write(engine(), result, invoker);
}

void ActionTrimString::run(ObjectRef invoker) {
    source = sourceString.get(engine(), invoker);
    sub = source;
    result = text::trim(source);
    resultantString.Write(engine(), result, invoker);
}

void ActionChangeStringCase::run(ObjectRef invoker) {
    // The source goes into `newValue` first, so a case value outside the switch would write it
    // unchanged.
    newValue = sourceString.get(engine(), invoker);
    switch (applyWhichCase) {
        case LetterCase::ToUpperCase:
            newValue = text::toUpper(newValue);
            break;
        case LetterCase::ToLowerCase:
            newValue = text::toLower(newValue);
            break;
        case LetterCase::ToTitleCase:
            newValue = text::toTitleCase(newValue);
            break;
    }
    resultString.Write(engine(), newValue, invoker);
}

void ActionCombineStrings::run(ObjectRef invoker) {
    newValue1 = sourceString1.get(engine(), invoker);
    newValue2 = sourceString2.get(engine(), invoker);
    // The space does not depend on the texts: "a" and an empty text give "a " when it is asked
    // for.
    newValue = newValue1 + (spaceBetweenStrings == SpaceBetween::Yes ? " " : "") + newValue2;
    combinedResultString.Write(engine(), newValue, invoker);
}

void ActionCreateBinaryString::run(ObjectRef invoker) {
    sourceInt = floorToInt(sourceNumber.get(engine(), invoker));
    // 5.8 is floored to 5 and gives "101"; -0.5 is floored to -1 and so counts as negative.
    if (sourceInt >= 0) result = binaryText(sourceInt);
    resultantBinaryString.Write(engine(), result, invoker);
}

void ActionReturnValueOfBinaryString::run(ObjectRef invoker) {
    source = text::toUpper(sourceBinaryString.get(engine(), invoker));
    // Upper case comes first so that a small "b" is dropped as well. The marks go wherever they
    // stand, not just in front: "&b101" and "1#01" both leave "101" or its like, and "101" reads
    // as 5.
    std::erase_if(source, [](char c) { return c == '#' || c == '!' || c == '&' || c == 'B'; });
    if (const auto value = parseBinary(source)) result = *value;
    valueOfBinaryString.Write(engine(), number(result), invoker);
}

void ActionValueOfStringAsInt::run(ObjectRef invoker) {
    source = stringToValueAsInteger.get(engine(), invoker);
    const auto value = parseInt(source);
    // `num` tells a text that reads "0" from one that holds no number, since `result` is 0 for
    // both.
    num = value.has_value();
    result = value.value_or(0);
    resultantNumber.Write(engine(), number(result), invoker);
}

void ActionValueOfStringAsFloat::run(ObjectRef invoker) {
    source = stringToValueAsFloat.get(engine(), invoker);
    const auto value = parseFloat(source, Commas::skipped);
    // The finite test turns infinity and NaN into "no number", so neither reaches the variable.
    // "1,234.5" reads as 1234.5.
    num = value && std::isfinite(*value);
    result = num ? *value : 0;
    resultantFloatNumber.Write(engine(), result, invoker);
}

void ActionMyStringToFloat::run(ObjectRef invoker) {
    allcode = CODE.get(engine(), invoker);
    const auto type = text::charAt(allcode, 1537), tens = text::charAt(allcode, 1538),
               ones = text::charAt(allcode, 1539);
    // All three units are checked before the first write, so type1 and type2 change together or
    // not at all. The digits 2, 0 and 7 give 2 and 7.
    if (!isDigit(type) || !isDigit(tens) || !isDigit(ones)) return;
    type1.Write(engine(), number(*type - u'0'), invoker);
    type2.Write(engine(), number((*tens - u'0') * 10 + (*ones - u'0')), invoker);
}

// Units are drawn independently and may repeat. A length of 0 or less writes an empty text. The
// index relies on range leaving out its upper bound, which is one past the last letter.
void ActionStringRandom::run(ObjectRef) {
    std::string made;
    for (int i = 0; i < stringLength; ++i)
        made += alphabet[engine().random().range(0, static_cast<int>(alphabet.size()))];
    Rstring.Write(engine(), made);
}

void ActionStringToCopyBuffer::run(ObjectRef invoker) {
    const auto value = mystring.Read(engine(), invoker);
    // The kind is checked first because std::get throws when the variable holds something other
    // than text.
    if (!value || kindOf(*value) != ValueKind::text) return;
    const std::string& code = std::get<std::string>(*value);
    if (text::length(code) < pictureCodeLength) return;
    if (auto* clipboard = engine().service<device::Clipboard>())
        clipboard->write(text::substring(code, 0, pictureCodeLength));
}

std::optional<std::string> TextRef::read(Engine& engine, ObjectRef invoker) const {
    const ObjectRef found = object.resolve(engine, invoker);
    if (!found) return std::nullopt;
    // The input field is asked first, so on an object that carries both, its text wins over the
    // shown one.
    if (const auto* field = found->get<ui::InputField>()) return field->text();
    if (const auto* shown = found->get<ui::Text>()) return shown->text;
    return std::nullopt;
}

void ActionInputString::run(ObjectRef invoker) {
    const auto typed = inputstr.read(engine(), invoker);
    if (typed && !typed->empty()) inputstring.Write(engine(), *typed);
}

void ActionChangeInputFieldText::run(ObjectRef invoker) {
    auto* field = inputFieldtext ? inputFieldtext->get<ui::InputField>() : nullptr;
    if (!field) return;
    const auto value = variable.Read(engine(), invoker);
    // `content` itself stays as it is, so the placeholder is there again on the next run. A
    // variable without a value puts in an empty text.
    field->setText(text::replace(content, "{0}", value ? describe(*value) : std::string()));
}

namespace {

bool containsPart(const std::string& source, const std::string& part, bool sensitive) {
    return sensitive ? text::contains(source, part) : text::contains(text::toLower(source), text::toLower(part));
}

/// The text a variable holds; nothing when it is missing or holds another kind.
std::optional<std::string> textOf(const std::optional<Value>& value) {
    if (!value || kindOf(*value) != ValueKind::text) return std::nullopt;
    return std::get<std::string>(*value);
}

}  // namespace

bool ConditionStringContainsSubString::Test(ObjectRef target) {
    source = doesSourceString.get(engine(), target);
    sub = containSubString.get(engine(), target);
    sensitive = isSearchCaseSensitive.get(engine(), target);
    satisfied = containsPart(source, sub, sensitive);
    return satisfied;
}

bool ConditionStringContainsSubStrings::Test(ObjectRef target) {
    source = doesSourceString.get(engine(), target);
    sub1 = containsSubString1.get(engine(), target);
    sub2 = andContainsSubString2.get(engine(), target);
    sensitive = isSearchCaseSensitive.get(engine(), target);
    // An empty part counts as contained, so leaving either of the two empty makes the whole check
    // pass.
    satisfied = containsPart(source, sub1, sensitive) || containsPart(source, sub2, sensitive);
    return satisfied;
}

bool ConditionStringLength::Test(ObjectRef target) {
    const int length = text::length(textOf(variable.Read(engine(), target)).value_or(""));
    // The number is made whole before the switch, so a fraction in it plays no part in any
    // comparison.
    const int other = toInt(compareTo.get(engine(), target));
    switch (comparison) {
        case Comparison::Equal:
            return approximately(static_cast<float>(length), static_cast<float>(other));
        case Comparison::EqualInteger:
            return length == other;
        case Comparison::Less:
            return length < other;
        case Comparison::LessOrEqual:
            return length <= other;
        case Comparison::Greater:
            return length > other;
        case Comparison::GreaterOrEqual:
            return length >= other;
        case Comparison::NotEqual:
            return length != other;
    }
    return false;
}

bool ConditionStringNotInList::Test(ObjectRef target) {
    const auto wanted = textOf(containsString.raw(engine(), target));
    const ListVariable* list = listVariables.find(engine(), target);
    // The null test on the list must come before its kind is asked.
    if (!wanted || !list || list->kind() != ValueKind::text) return true;
    const Value item(*wanted);
    // Whole items are compared and case counts, so "ab" in the list does not match "a" or "AB".
    return std::find(list->items().begin(), list->items().end(), item) == list->items().end();
}

bool ConditionVariableStringUnequalString::Test(ObjectRef target) {
    const auto held = textOf(variable.Read(engine(), target));
    return !held || *held != compareTo.get(engine(), target);
}

}  // namespace felumora
