/*
 * Decides which sticker kind opens, what the sticker screen and count labels show, and when the
 * deck editor marks a friend as at its limit. The rules at the top work on plain numbers; the
 * component and the two actions below read script variables, ask those rules and put the answer on
 * the scene. The screen knows a kind by its position, so its value, list, sprite and code arrays
 * have to keep one order. Opening a kind and using a sticker up both start from the asked type
 * code, which has to be set before either runs.
 */
#include "battle/stickers.h"

#include <fmt/format.h>

#include "battle/collection.h"
#include "common/log.h"
#include "platform/engine/engine.h"

namespace felumora {
namespace {

// Counted from the code table, so a code added there also raises the all-complete sum below.
constexpr int stickerKinds = static_cast<int>(stickerTypeCodes.size());
// Fifteen complete stickers: every kind was collected.
constexpr float everyStickerComplete = stickerKinds * completeSticker;
// The pictures that the two slots show once every kind is complete.
constexpr int allCompleteFirst = 3, allCompleteSecond = 2;

// An unreadable variable goes through asNumber as an empty Value. The sticker screen leaves the
// invoker out because its variables are global; the label action passes its target.
float readNumber(Engine& engine, const VariableRef& ref, ObjectRef invoker = {}) {
    return asNumber(ref.Read(engine, invoker).value_or(Value{}));
}

}  // namespace

std::optional<int> stickerIndex(std::string_view typeCode) {
    for (int index = 0; index < stickerKinds; ++index)
        if (stickerTypeCodes[index] == typeCode) return index;
    return std::nullopt;
}

std::optional<int> stickerToOpen(std::span<const float> values, int asked) {
    const int count = static_cast<int>(values.size());
    // This also turns down an empty list, where count is 0, so the modulo below never divides by
    // zero.
    if (asked < 0 || asked >= count) return std::nullopt;
    // Counting tries ends the search after one full round when nothing is held. With values {2, 0,
    // 0} and asked 1 it looks at 1, 2, then 0, and gives 0.
    for (int tries = 0, index = asked; tries < count; ++tries, index = (index + 1) % count)
        if (values[index] > 0) return index;
    return std::nullopt;
}

std::string stickerLabel(float value) {
    // The complete test comes first, so a complete sticker never shows its number.
    if (value >= completeSticker) return "M";
    return fmt::format("{}", toInt(value));
}

bool sameTypeLimitReached(const DeckTypeCounts& counts, float type, float type2, float kind) {
    // The rows are tested independently and one reached limit is enough. Type 5 with second type
    // 10 and F at 1 passes its own row, yet is refused once MST is 2. The pair 2 and 22 skips the
    // A row but answers to both RoB and STR. The thresholds 2.5 and 1.5 matter because those
    // counts can hold halves: S at 2.5 already closes a plain type 4, while the pair 4 and 5 waits
    // for S to reach 3 unless SFat or F reaches 2 first.
    const bool plain = type2 == 0;
    // Every limit this card falls under, as (applies, reached); a Mecha cat falls under two, a Cursed one too.
    const std::array<std::pair<bool, bool>, 12> limits{{
        {kind != 0, counts.RAT >= 4},
        {type == 2 && type2 == 22, counts.RoB > 0},
        {type == 1 && plain, counts.E >= 3},
        {type == 2 && type2 != 2 && type2 != 22, counts.A >= 3},
        {type == 3 && plain, counts.R >= 3},
        {type == 4 && plain, counts.S >= 2.5f},
        {type == 4 && type2 == 5, counts.SFat >= 2 || counts.S >= 3 || counts.F >= 2},
        {type == 5, counts.F >= 1.5f},
        {type == 6, counts.D >= 2},
        {type == 7, counts.ESP >= 2},
        {type == 2 && type2 >= 2 && type2 != 10, counts.STR >= 2},
        {type2 == 10, counts.MST >= 2},
    }};
    for (const auto& [applies, reached] : limits)
        if (applies && reached) return true;
    return false;
}

bool relaxLimitReached(const DeckTypeCounts& counts, float type, float type2) {
    // Same test as the plain type 3 row of sameTypeLimitReached; the two thresholds have to change
    // together.
    return type == 3 && type2 == 0 && counts.R >= 3;
}

// The sticker screen.

DIYtypestickerHas::DIYtypestickerHas() : mytypesCODE(stickerTypeCodes.begin(), stickerTypeCodes.end()) {
    // The scripts reach these handlers by name, so the strings must stay as they are. The lambdas
    // capture this and are valid only as long as the component lives.
    method("DIYtypestickerHas_check", [this] { DIYtypestickerHas_check(); });
    method("DIYtypesticker_X_Has", [this] { DIYtypesticker_X_Has(); });
    method("DIYtypestickerHas_var", [this] { DIYtypestickerHas_var(); });
}

float DIYtypestickerHas::SumArray(std::span<const VariableRef> refs) {
    float sum = 0;
    for (const VariableRef& ref : refs) sum += readNumber(engine(), ref);
    return sum;
}

int DIYtypestickerHas::CountGreaterThanZero(std::span<const VariableRef> refs) {
    int count = 0;
    for (const VariableRef& ref : refs)
        if (readNumber(engine(), ref) > 0) ++count;
    return count;
}

// Gives one number per reference and skips none, so a position here is still a position in type
// code order.
std::vector<float> DIYtypestickerHas::values() {
    std::vector<float> read;
    for (const VariableRef& ref : myDIYtshas) read.push_back(readNumber(engine(), ref));
    return read;
}

// An unknown code gives nothing, and both handlers that ask then return without any effect.
std::optional<int> DIYtypestickerHas::asked() {
    const std::string code = asText(DIYtsOPEN_type.Read(engine()).value_or(Value{}));
    for (int index = 0; index < static_cast<int>(mytypesCODE.size()); ++index)
        if (mytypesCODE[index] == code) return index;
    return std::nullopt;
}

void DIYtypestickerHas::DIYtypestickerHas_check() {
    const auto code = asked();
    if (!code) return;
    // The kind opened may differ from the one asked, since the search moves on past empty kinds.
    // The range and null tests below allow for a list array that is shorter or has gaps.
    const auto open = stickerToOpen(values(), *code);
    if (open && validIndex(DIYtsOPEN, *open) && DIYtsOPEN[*open]) DIYtsOPEN[*open]->Run();
}

void DIYtypestickerHas::DIYtypesticker_X_Has() {
    const auto code = asked();
    if (!code || !validIndex(myDIYtshas, *code)) return;
    // Works on exactly the asked kind, without the search round that opening does.
    const VariableRef& sticker = myDIYtshas[*code];
    const float value = readNumber(engine(), sticker);
    // No sticker to use is no sticker used: the count never goes below 0.
    if (value < completeSticker && value > 0) sticker.Write(engine(), Value(value - 1));
}

void DIYtypestickerHas::showSlot(const ComponentRef<SpriteRenderer>& slot, ObjectRef object,
                                 std::optional<int> sprite) {
    // An index outside the sprite list keeps the slot's present picture, though the object is
    // still switched on. With no sprite the object is hidden and its picture left alone.
    if (sprite && slot && validIndex(ts_sprite_list, *sprite)) slot->sprite = ts_sprite_list[*sprite];
    if (object) object->setActive(sprite.has_value());
}

void DIYtypestickerHas::DIYtypestickerHas_var() {
    const std::vector<float> held = values();
    const float sum = SumArray(myDIYtshas);
    myAllhasDIYtypets = sum;
    AllhasDIYtypetsVar.Write(engine(), Value(sum));
    const int kinds = CountGreaterThanZero(myDIYtshas);
    log::info("{}", kinds);
    // The sum stands in for a test of each kind, which holds as long as no single value exceeds
    // completeSticker.
    if (sum >= everyStickerComplete) {
        showSlot(tsOBJ_1, mytsOBJ_1, allCompleteFirst);
        showSlot(tsOBJ_2, mytsOBJ_2, allCompleteSecond);
        return;
    }
    // The two highest kinds that hold a sticker.
    std::optional<int> first, second;
    // Runs from the top down and stops once both are set. With stickers held at 2, 5 and 9, first
    // becomes 9 and second 5; with only one kind held, second stays empty and its slot is hidden.
    for (int index = static_cast<int>(held.size()) - 1; index >= 0 && !second; --index)
        if (held[index] > 0) (first ? second : first) = index;
    showSlot(tsOBJ_1, mytsOBJ_1, first);
    showSlot(tsOBJ_2, mytsOBJ_2, second);
}

// The count labels.

namespace {

using Label = ComponentRef<ui::Text> ActionTypestickerText::*;
using Sticker = VariableRef ActionTypestickerText::*;
using Copy = float ActionTypestickerText::*;
using A = ActionTypestickerText;

// The three tables are read with the same index, so a kind must stand at the same place in each. A
// table with too few entries would still compile and end in null member pointers.
constexpr std::array<Label, friendKindCount> labels{
    &A::HasTypesticker_E,    &A::HasTypesticker_A,      &A::HasTypesticker_Ar,  &A::HasTypesticker_R,
    &A::HasTypesticker_S,    &A::HasTypesticker_Sf,     &A::HasTypesticker_F,   &A::HasTypesticker_D,
    &A::HasTypesticker_ESP,  &A::HasTypesticker_STR,    &A::HasTypesticker_MST, &A::HasTypesticker_MSTf,
    &A::HasTypesticker_MSTd, &A::HasTypesticker_MSTesp, &A::HasTypesticker_Rob,
};
constexpr std::array<Sticker, friendKindCount> stickers{
    &A::typesticker_E,   &A::typesticker_A,    &A::typesticker_Ar,   &A::typesticker_R,      &A::typesticker_S,
    &A::typesticker_Sf,  &A::typesticker_F,    &A::typesticker_D,    &A::typesticker_ESP,    &A::typesticker_STR,
    &A::typesticker_MST, &A::typesticker_MSTf, &A::typesticker_MSTd, &A::typesticker_MSTesp, &A::typesticker_Rob,
};
constexpr std::array<Copy, friendKindCount> copies{
    &A::hasts_E,   &A::hasts_A,    &A::hasts_Ar,   &A::hasts_R,      &A::hasts_S,
    &A::hasts_Sf,  &A::hasts_F,    &A::hasts_D,    &A::hasts_ESP,    &A::hasts_STR,
    &A::hasts_MST, &A::hasts_MSTf, &A::hasts_MSTd, &A::hasts_MSTesp, &A::hasts_Rob,
};

}  // namespace

bool ActionTypestickerText::RunInstant(ObjectRef target, ActionList&, int) {
    // All values are copied before any label is written, so the copies are up to date even for
    // kinds that have no label.
    for (int kind = 0; kind < friendKindCount; ++kind)
        this->*copies[kind] = readNumber(engine(), this->*stickers[kind], target);
    for (int kind = 0; kind < friendKindCount; ++kind)
        if (ui::Text* label = (this->*labels[kind]).get()) label->text = stickerLabel(this->*copies[kind]);
    return true;
}

// The deck editor's marker.

bool ActionMyCheckstickerON::listed(float card, ObjectRef target) {
    // Without a list nothing counts as listed, so the marker stays off.
    const ListVariable* list = listVariables.find(engine(), target);
    if (!list) return false;
    for (const Value& entry : list->items())
        if (asNumber(entry) == card) return true;
    return false;
}

bool ActionMyCheckstickerON::limitReached(ObjectRef target) {
    Engine& e = engine();
    // Filled by position, so the order must follow the fields of DeckTypeCounts; two swapped
    // sources would compile and test the wrong limit.
    const DeckTypeCounts counts{
        HasTypeCheck_E.get(e, target),   HasTypeCheck_A.get(e, target),    HasTypeCheck_R.get(e, target),
        HasTypeCheck_S.get(e, target),   HasTypeCheck_SFat.get(e, target), HasTypeCheck_F.get(e, target),
        HasTypeCheck_D.get(e, target),   HasTypeCheck_ESP.get(e, target),  HasTypeCheck_STR.get(e, target),
        HasTypeCheck_RoB.get(e, target), HasTypeCheck_MST.get(e, target),  HasTypeCheck_RAT.get(e, target)};
    const float type = mystickerType1.get(e, target), type2 = mystickerType2.get(e, target);
    // With the same-type limit off, the Relax cats still keep theirs, as when player 2's deck is built.
    if (NOlimit.get(e, target)) return relaxLimitReached(counts, type, type2);
    return sameTypeLimitReached(counts, type, type2, mystickerNEKO.get(e, target));
}

bool ActionMyCheckstickerON::RunInstant(ObjectRef target, ActionList&, int) {
    // The marker is switched off before any test, so each early return leaves it hidden and only a
    // reached limit brings it back. The action reports true on every path.
    const ObjectRef marker = myobjsetONOFF.resolve(engine(), target);
    if (marker) marker->setActive(false);
    const float card = mystickerpawo.get(engine(), target);
    if (card == 0 || card >= 1001 || !listed(card, target)) return true;
    // Deck edit mode 3, sticker page 10 and a full deck never show the marker.
    if (DeckEditmode.get(engine(), target) == 3 || mystickerNOWtype.get(engine(), target) == 10 ||
        cardsINdeck.get(engine(), target) >= 9)
        return true;
    if (marker && limitReached(target)) marker->setActive(true);
    return true;
}

}  // namespace felumora
