/*
 * Counts a newly gained card in its kind and works out which type stickers that makes complete.
 * The action first reads every counter and sticker into a tally, lets addFriend decide on that
 * snapshot alone, and only then writes the results back to the scene's variables. The rules
 * therefore touch no engine state, and the action holds no rules of its own. Tables in FriendKind
 * order tie the two halves together, with one index meaning the same kind in each of them.
 */
#include "battle/collection.h"

#include <cmath>

#include "battle/card_model.h"
#include "platform/engine/engine.h"

namespace felumora {
namespace {

// setSize equals the count of numbers in the kind's own range in the card table, such as 16 for E
// with 32 to 47. A change to one needs the same change to the other.
struct KindRow {
    CardType type;
    int setSize;
    std::optional<FriendKind> mainKind;  // the kind whose full set an offshoot waits for
};

// Rows must follow the order of FriendKind, because the enum value is the index here.
constexpr std::array<KindRow, friendKindCount> kindRows{{
    {CardType::E, 16, {}},
    {CardType::A, 12, {}},
    {CardType::Ar, 4, FriendKind::A},
    {CardType::R, 16, {}},
    {CardType::S, 12, {}},
    {CardType::Sfat, 4, FriendKind::S},
    {CardType::F, 16, {}},
    {CardType::D, 16, {}},
    {CardType::ESP, 16, {}},
    {CardType::STR, 12, {}},
    {CardType::MSTa, 8, {}},
    {CardType::MSTf, 3, FriendKind::MST},
    {CardType::MSTd, 3, FriendKind::MST},
    {CardType::MSTesp, 2, FriendKind::MST},
    {CardType::Rob, 4, FriendKind::STR},
}};

constexpr int at(FriendKind kind) {
    return static_cast<int>(kind);
}

// The match is exact: an A counter of 12 is full, while 13, which a duplicate can cause, is not.
bool full(const FriendTally& tally, FriendKind kind) {
    return tally.counters[at(kind)] == static_cast<float>(setSize(kind));
}

// Expects that this addition brings `kind` to its set size. `before` still shows it one short, so
// the kind itself must not be tested with full().
void complete(const FriendTally& before, FriendKind kind, AddedFriend& added) {
    const KindRow& row = kindRows[at(kind)];
    if (row.mainKind) {
        // If the main kind is not full, the offshoot's sticker stays as it is. With A at 11, a
        // fourth Ar completes nothing; it is caught up later, when A goes from 11 to 12.
        if (full(before, *row.mainKind)) added.completed[at(kind)] = true;
        return;
    }
    added.completed[at(kind)] = true;
    for (int other = 0; other < friendKindCount; ++other) {
        const auto offshoot = static_cast<FriendKind>(other);
        // An empty mainKind never equals `kind`, so kinds without a main kind drop out here.
        // Offshoots whose sticker is already complete are left out of the result.
        if (kindRows[other].mainKind == kind && before.stickers[other] != completeSticker && full(before, offshoot))
            added.completed[other] = true;
    }
}

float readNumber(Engine& engine, const VariableRef& ref, ObjectRef invoker) {
    return asNumber(ref.Read(engine, invoker).value_or(Value{}));
}

}  // namespace

std::optional<FriendKind> friendKind(float number) {
    // Fractions are refused before the conversion could cut them down to a valid card, so 12.5
    // does not count as 12. NaN fails this test too, as it is unequal to everything.
    if (number != std::floor(number)) return std::nullopt;
    const auto type = collectionType(toInt(number));
    if (!type) return std::nullopt;
    for (int kind = 0; kind < friendKindCount; ++kind)
        if (kindRows[kind].type == *type) return static_cast<FriendKind>(kind);
    return std::nullopt;
}

int setSize(FriendKind kind) {
    return kindRows[at(kind)].setSize;
}

AddedFriend addFriend(const FriendTally& before, float number) {
    AddedFriend added;
    // The total is worked out before the kind is known, so a number that counts in no kind still
    // gives the sum plus one.
    for (float counter : before.counters) added.total += counter;
    added.total += 1;
    added.counted = friendKind(number);
    if (!added.counted) return added;
    const FriendKind kind = *added.counted;
    // Only the step from one below triggers completion. For E that is 15 to 16; a counter already
    // at 16 goes to 17 and changes no sticker.
    if (before.counters[at(kind)] == static_cast<float>(setSize(kind) - 1)) complete(before, kind, added);
    return added;
}

namespace {

using Counter = VariableRef ActionAddpawo::*;
using Copy = float ActionAddpawo::*;

// The four tables below share the order of FriendKind. Entries within a table have the same type,
// so a swapped pair would still compile and would mix up the variables of two kinds.
constexpr std::array<Counter, friendKindCount> counterRefs{
    &ActionAddpawo::pawo_E,    &ActionAddpawo::pawo_A,      &ActionAddpawo::pawo_Ar,  &ActionAddpawo::pawo_R,
    &ActionAddpawo::pawo_S,    &ActionAddpawo::pawo_Sf,     &ActionAddpawo::pawo_F,   &ActionAddpawo::pawo_D,
    &ActionAddpawo::pawo_ESP,  &ActionAddpawo::pawo_STR,    &ActionAddpawo::pawo_MST, &ActionAddpawo::pawo_MSTf,
    &ActionAddpawo::pawo_MSTd, &ActionAddpawo::pawo_MSTesp, &ActionAddpawo::pawo_Rob,
};
constexpr std::array<Counter, friendKindCount> stickerRefs{
    &ActionAddpawo::typesticker_E,    &ActionAddpawo::typesticker_A,      &ActionAddpawo::typesticker_Ar,
    &ActionAddpawo::typesticker_R,    &ActionAddpawo::typesticker_S,      &ActionAddpawo::typesticker_Sf,
    &ActionAddpawo::typesticker_F,    &ActionAddpawo::typesticker_D,      &ActionAddpawo::typesticker_ESP,
    &ActionAddpawo::typesticker_STR,  &ActionAddpawo::typesticker_MST,    &ActionAddpawo::typesticker_MSTf,
    &ActionAddpawo::typesticker_MSTd, &ActionAddpawo::typesticker_MSTesp, &ActionAddpawo::typesticker_Rob,
};
constexpr std::array<Copy, friendKindCount> counterCopies{
    &ActionAddpawo::has_E,    &ActionAddpawo::has_A,      &ActionAddpawo::has_Ar,  &ActionAddpawo::has_R,
    &ActionAddpawo::has_S,    &ActionAddpawo::has_Sf,     &ActionAddpawo::has_F,   &ActionAddpawo::has_D,
    &ActionAddpawo::has_ESP,  &ActionAddpawo::has_STR,    &ActionAddpawo::has_MST, &ActionAddpawo::has_MSTf,
    &ActionAddpawo::has_MSTd, &ActionAddpawo::has_MSTesp, &ActionAddpawo::has_Rob,
};
constexpr std::array<Copy, friendKindCount> stickerCopies{
    &ActionAddpawo::hasts_E,    &ActionAddpawo::hasts_A,      &ActionAddpawo::hasts_Ar,  &ActionAddpawo::hasts_R,
    &ActionAddpawo::hasts_S,    &ActionAddpawo::hasts_Sf,     &ActionAddpawo::hasts_F,   &ActionAddpawo::hasts_D,
    &ActionAddpawo::hasts_ESP,  &ActionAddpawo::hasts_STR,    &ActionAddpawo::hasts_MST, &ActionAddpawo::hasts_MSTf,
    &ActionAddpawo::hasts_MSTd, &ActionAddpawo::hasts_MSTesp, &ActionAddpawo::hasts_Rob,
};

}  // namespace

// Each value goes into the tally and into its public copy in one assignment. The copies only
// mirror it; addFriend works from the tally.
FriendTally ActionAddpawo::read(ObjectRef target) {
    FriendTally tally;
    for (int kind = 0; kind < friendKindCount; ++kind) {
        tally.counters[kind] = this->*counterCopies[kind] = readNumber(engine(), this->*counterRefs[kind], target);
        tally.stickers[kind] = this->*stickerCopies[kind] = readNumber(engine(), this->*stickerRefs[kind], target);
    }
    return tally;
}

// The whole tally must be read before the first write, since addFriend needs the old state. For
// card 14 with Ar at 3 and A at 12, this writes 4 to the Ar counter, 10 to its sticker and the old
// sum plus one to pawoALL.
bool ActionAddpawo::RunInstant(ObjectRef target, ActionList&, int) {
    addpawo = mypawo.get(engine(), target);
    const FriendTally before = read(target);
    const AddedFriend added = addFriend(before, addpawo);
    if (added.counted) {
        const int kind = at(*added.counted);
        (this->*counterRefs[kind]).Write(engine(), Value(before.counters[kind] + 1), target);
    }
    for (int kind = 0; kind < friendKindCount; ++kind)
        if (added.completed[kind]) (this->*stickerRefs[kind]).Write(engine(), Value(completeSticker), target);
    pawoALL.Write(engine(), Value(added.total), target);
    return true;
}

}  // namespace felumora
