/*
 * Turns stored variables into collection percentages, shiny flags, battle item limits and
 * pictures. The free functions hold the arithmetic and the text rules and touch no engine state;
 * the script steps read variables, pass them through those functions and write the results back or
 * switch sprites and icons. The step that edits the shiny code and the condition that tests it
 * rely on the same nine-character form, in which character i belongs to deck position i + 1.
 * Missing pictures or icons are skipped, so a step still handles the rest of its entries.
 */
#include "battle/progress.h"

#include "common/text.h"
#include "platform/engine/engine.h"

namespace felumora {
namespace {

float readNumber(Engine& engine, const VariableRef& ref, ObjectRef invoker = {}) {
    return asNumber(ref.Read(engine, invoker).value_or(Value{}));
}

std::string readText(Engine& engine, const VariableRef& ref, ObjectRef invoker = {}) {
    return asText(ref.Read(engine, invoker).value_or(Value{}));
}

/// The decimal digit that ends an object's name; nothing for no object or any other last character.
std::optional<int> lastDigit(ObjectRef object) {
    if (!object) return std::nullopt;
    const std::string& name = object->name();
    const auto last = text::charAt(name, text::length(name) - 1);
    if (!last || *last < u'0' || *last > u'9') return std::nullopt;
    return *last - u'0';
}

}  // namespace

// The cast comes before the division because whole-number division would drop the fraction: 3 of 8
// gives 37.5, not 0.
float percentage(int count, int whole) {
    if (whole <= 0) return 0;
    return static_cast<float>(count) / static_cast<float>(whole) * 100;
}

// Only the upper end is capped: 88 gives 50, and 180 is cut to 176 and gives 100.
float friendsPercentage(float owned) {
    if (owned > allFriends) owned = allFriends;
    return owned / allFriends * 100;
}

// Position counts from 1 while text indexes count from 0, so position 3 keeps characters 0 and 1,
// places the flag, and resumes at index 3: "000000000" with flag "1" becomes "001000000". The flag
// must be one character, or the result is no longer nine long and the next call starts again from
// no shiny cards.
std::optional<std::string> withShinyFlag(std::string_view code, int position, std::string_view flag) {
    if (position < 1 || position > shinyCodeLength) return std::nullopt;
    const std::string_view base = text::length(code) == shinyCodeLength ? code : noShinyCards;
    return text::substring(base, 0, position - 1) + std::string(flag) + text::substring(base, position);
}

// With the deck 5, 12, 7 and the code "010000000", card 12 is found at index 1 and is shiny. The
// search ends at the first match, so the flag of a later copy of the same number is not consulted.
bool isShinyCard(std::string_view code, std::span<const Value> deck, float card) {
    if (text::length(code) != shinyCodeLength || card == 0) return false;
    for (int index = 0; index < static_cast<int>(deck.size()); ++index)
        if (asNumber(deck[index]) == card) return index < shinyCodeLength && text::charAt(code, index) == u'1';
    return false;
}

float usableItems(float held, bool revive) {
    if (revive) return held >= 1 ? 1 : 0;
    return held >= 3 ? 3 : held;
}

// Progress.

float ActionMyProgress::CalculatePercentage(std::span<const VariableRef> refs) {
    // A variable that cannot be read does not equal true, so it counts as not owned yet still
    // belongs to the whole.
    int owned = 0;
    for (const VariableRef& ref : refs)
        if (ref.Read(engine()) == Value(true)) ++owned;
    return percentage(owned, static_cast<int>(refs.size()));
}

// The cap applies to the sum of the three kinds, not to each kind.
float ActionMyProgress::CalculatePawosPercentage() {
    return friendsPercentage(readNumber(engine(), has_cat) + readNumber(engine(), has_dog) +
                             readNumber(engine(), has_rat));
}

bool ActionMyProgress::RunInstant(ObjectRef, ActionList&, int) {
    const float backgrounds = CalculatePercentage(vsbgONOFF);
    const float skills = CalculatePercentage(skillONOFF);
    const float friends = CalculatePawosPercentage();
    Progress_vsbg.Write(engine(), number(roundToInt(backgrounds)));
    Progress_skill.Write(engine(), number(roundToInt(skills)));
    Progress_pawo.Write(engine(), number(roundToInt(friends)));
    return true;
}

bool ActionMyBadgesProgress::RunInstant(ObjectRef, ActionList&, int) {
    BadgesCODE_GO = readText(engine(), BadgesCODE);
    // A character that is not "1" hides its icon, so icons shown earlier are switched off again.
    for (int badge = 0; badge < static_cast<int>(Badges_ok.size()) && badge < 8; ++badge)
        if (Object* icon = Badges_ok[badge].get()) icon->setActive(text::charAt(BadgesCODE_GO, badge) == u'1');
    return true;
}

// The shiny code.

bool ActionPikaCardsCode::RunInstant(ObjectRef target, ActionList&, int) {
    if (ISpika != "0" && ISpika != "1") return false;
    pikacardobj = CheckIsPikaPikaCard.resolve(engine(), target);
    if (!pikacardobj) return false;
    const std::string& name = pikacardobj->name();
    iscard1_9 = text::substring(name, text::length(name) - 1);
    pikacardscode = readText(engine(), myPikaPikaCardsCODE);
    const auto position = lastDigit(pikacardobj);
    // The working copy shows 0 when the name does not end in a digit; the step then stops before
    // it touches the stored code.
    iscard_int = position.value_or(0);
    if (!position) return false;
    // A name ending in 0 gets past the digit check but is refused here, since positions start at
    // 1. A name ending in 12 counts as position 2.
    if (const auto code = withShinyFlag(pikacardscode, *position, ISpika)) {
        newPikacardscode = *code;
        myPikaPikaCardsCODE.Write(engine(), Value(newPikacardscode));
    }
    return false;
}

// Needs a code of nine characters, which Test checks before calling.
void ConditionPikaPikaCard::keepFlags(std::string_view code) {
    std::string* flags[] = {&checkPikaCard_1, &checkPikaCard_2, &checkPikaCard_3, &checkPikaCard_4, &checkPikaCard_5,
                            &checkPikaCard_6, &checkPikaCard_7, &checkPikaCard_8, &checkPikaCard_9};
    for (int index = 0; index < shinyCodeLength; ++index) *flags[index] = text::substring(code, index, 1);
}

bool ConditionPikaPikaCard::Test(ObjectRef target) {
    const auto code = PikaCODE.Read(engine(), target);
    if (!code || kindOf(*code) != ValueKind::text) return false;
    PikaCODE_check = asText(*code);
    if (text::length(PikaCODE_check) != shinyCodeLength) return false;
    keepFlags(PikaCODE_check);
    const float card = checkPika_pawo.get(engine(), target);
    const ListVariable* deck = checkPika_CardslistVar.find(engine(), target);
    // Card 0 stands for no card, and a deck list that does not hold numbers cannot be compared.
    if (card == 0 || !deck || deck->kind() != ValueKind::number) return false;
    return isShinyCard(PikaCODE_check, deck->items(), card);
}

// Items and the card group.

bool ActionMyItemCANuseCheck::RunInstant(ObjectRef target, ActionList&, int) {
    // The revive item is found by the length of Item_has. If Item_CanUse is shorter, the loop ends
    // before that item and the entries written all get the limit of three.
    const int items = static_cast<int>(Item_has.size());
    for (int item = 0; item < items && item < static_cast<int>(Item_CanUse.size()); ++item) {
        const float held = readNumber(engine(), Item_has[item]);
        Item_CanUse[item].Write(engine(), Value(usableItems(held, item == items - 1)), target);
    }
    return true;
}

bool ActionMyItemHAS::RunInstant(ObjectRef target, ActionList&, int) {
    for (int item = 0; item < static_cast<int>(myItemsprite.size()); ++item) {
        SpriteRenderer* picture = myItemsprite[item].get();
        if (!picture || !validIndex(Itemhas, item)) continue;
        const bool has = toInt(Itemhas[item].get(engine(), target)) >= 1;
        const auto& pictures = has ? HasItem : NoHasItem;
        if (validIndex(pictures, item)) picture->sprite = pictures[item];
    }
    return true;
}

bool ActionMycardgroupHAS::RunInstant(ObjectRef target, ActionList&, int) {
    myCG = toInt(CGhas.get(engine(), target));
    // A negative count is pictured as 0 while myCG keeps the value read. A count beyond the last
    // picture leaves the sprite as it was.
    const int shown = myCG < 0 ? 0 : myCG;
    if (mysprite && validIndex(List_number, shown)) mysprite->sprite = List_number[shown];
    return true;
}

}  // namespace felumora
