/*
 * Carries out three studio steps: one writes a picture into the variable of a DIY slot, and two
 * turn a dream level into a card added to a list or a sticker object written to a variable. The
 * two level steps share dreamUnlock, so card and sticker come from the same table row. RunInstant
 * returns true on every path, so input that a step passes over does not hold the list up.
 */
#include "diy/studio_steps.h"

#include <cmath>

#include "common/log.h"
#include "diy/picture_code.h"
#include "platform/engine/engine.h"

namespace felumora::diy {

namespace {

constexpr std::array<int, 13> unlockingLevels{5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 99};
constexpr int firstDreamCard = 1004;

}  // namespace

std::optional<DreamUnlock> dreamUnlock(float level) {
    // The row gives both results: level 40 matches row 6, so the card is 1010 and the sticker 6.
    // The comparison is exact, so 40.5 unlocks nothing.
    for (int row = 0; row < static_cast<int>(unlockingLevels.size()); ++row)
        if (level == static_cast<float>(unlockingLevels[row])) return DreamUnlock{firstDreamCard + row, row};
    return std::nullopt;
}

// Precondition: slot is 0 to 15, which the caller meets by passing only an index that diySlotIndex
// returned.
const VariableRef& pawoCodeGOvarDIYcode::slotVariable(int slot) const {
    static constexpr std::array<VariableRef pawoCodeGOvarDIYcode::*, diySlotCount> slots{
        &pawoCodeGOvarDIYcode::VarDIY_1,  &pawoCodeGOvarDIYcode::VarDIY_2,  &pawoCodeGOvarDIYcode::VarDIY_3,
        &pawoCodeGOvarDIYcode::VarDIY_4,  &pawoCodeGOvarDIYcode::VarDIY_5,  &pawoCodeGOvarDIYcode::VarDIY_6,
        &pawoCodeGOvarDIYcode::VarDIY_7,  &pawoCodeGOvarDIYcode::VarDIY_8,  &pawoCodeGOvarDIYcode::VarDIY_9,
        &pawoCodeGOvarDIYcode::VarDIY_10, &pawoCodeGOvarDIYcode::VarDIY_11, &pawoCodeGOvarDIYcode::VarDIY_12,
        &pawoCodeGOvarDIYcode::VarDIY_13, &pawoCodeGOvarDIYcode::VarDIY_14, &pawoCodeGOvarDIYcode::VarDIY_15,
        &pawoCodeGOvarDIYcode::VarDIY_16,
    };
    return this->*slots[slot];
}

bool pawoCodeGOvarDIYcode::RunInstant(ObjectRef target, ActionList&, int) {
    const auto picture = picturePart(myDIYcode.get(engine(), target));
    if (!picture) return true;
    log::info("{}", *picture);
    // Only a whole card number names a slot: 1004.5 is no card.
    const float card = DIYpawo.get(engine(), target);
    if (card != std::floor(card)) return true;
    if (const auto slot = diySlotIndex(toInt(card))) slotVariable(*slot).Write(engine(), Value(*picture), target);
    return true;
}

bool ActionDreamLevelunLockDIY::RunInstant(ObjectRef target, ActionList&, int) {
    ListVariable* list = haspawolist.list.name.empty() ? nullptr : haspawolist.list.find(engine(), target);
    const auto unlock = dreamUnlock(DreamLevel.get(engine(), target));
    if (list && unlock) list->Insert(number(unlock->card), haspawolist.position, haspawolist.index);
    return true;
}

bool ActionDreamLevelunLockDIYnowSTK::RunInstant(ObjectRef target, ActionList&, int) {
    const auto unlock = dreamUnlock(DreamLevel.get(engine(), target));
    if (unlock && validIndex(STKobjs, unlock->sticker)) nowSTK.Write(engine(), Value(STKobjs[unlock->sticker]));
    return true;
}

}  // namespace felumora::diy
