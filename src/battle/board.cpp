/*
 * Converts slot codes into list places, rows and columns, and gives scene objects numbers so that
 * the rules can compare plain integers. A Board keeps its cards at the places slotIndex gives, and
 * BoardObjects fills one from the scene. slotIndex, Board::at and Board::put take any number, but
 * boardRow and boardColumn expect a real slot, which sameRow and sameColumn check before they ask.
 */
#include "battle/board.h"

#include <algorithm>

#include "battle/card_model.h"
#include "platform/engine/engine.h"

namespace felumora {

int slotIndex(int slot) {
    if (!isSlot(slot)) return -1;
    // Slot 24 gives (2 - 1) * 6 + 4 - 1 = 9, its place in slotCodes.
    return (sideOf(slot) - 1) * 6 + slot % 10 - 1;
}

std::optional<int> slotBehind(int slot) {
    if (!isFrontSlot(slot)) return std::nullopt;
    return slot + 3;
}

std::optional<int> slotInFront(int slot) {
    if (!isBackSlot(slot)) return std::nullopt;
    return slot - 3;
}

int boardRow(int slot) {
    const bool back = isBackSlot(slot);
    if (sideOf(slot) == 2) return back ? 0 : 1;
    return back ? 3 : 2;
}

int boardColumn(int slot) {
    // A back slot shares the column of the slot before it: 24 becomes 21, and then 4 - 1 = column
    // 3.
    const int front = isBackSlot(slot) ? slot - 3 : slot;
    // Player 2 sits across the table, so its side runs the other way.
    return sideOf(slot) == 1 ? front % 10 : 4 - front % 10;
}

bool sameRow(int a, int b) {
    return isSlot(a) && isSlot(b) && boardRow(a) == boardRow(b);
}

bool sameColumn(int a, int b) {
    return isSlot(a) && isSlot(b) && boardColumn(a) == boardColumn(b);
}

int Board::at(int slot) const {
    const int index = slotIndex(slot);
    return index < 0 ? 0 : cards[index];
}

void Board::put(int slot, int card) {
    if (const int index = slotIndex(slot); index >= 0) cards[index] = card;
}

std::optional<int> Board::slotOf(int card) const {
    for (int slot : slotCodes)
        if (holds(slot, card)) return slot;
    return std::nullopt;
}

BoardObjects::BoardObjects(const std::array<ObjectRef, 12>& slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) board_.cards[i] = card(slots[i]);
}

int BoardObjects::card(ObjectRef object) {
    if (!object) return 0;
    const auto found = std::find(known_.begin(), known_.end(), object);
    if (found != known_.end()) return static_cast<int>(found - known_.begin()) + 1;
    // Objects are only ever appended, so a number once given stays valid. The number is the place
    // plus one, which keeps 0 free for an empty slot.
    known_.push_back(object);
    return static_cast<int>(known_.size());
}

std::optional<int> direction(glm::vec3 from, glm::vec3 to) {
    // The comparison is exact, so the smallest offset counts as a side. From (0, 0, 0) to (1, 0,
    // 1), across is 2 and along is 0, which gives 9.
    const int across = to.x < from.x ? 0 : to.x == from.x ? 1 : 2;
    const int along = to.z > from.z ? 0 : to.z == from.z ? 1 : 2;
    if (across == 1 && along == 1) return std::nullopt;
    static constexpr int keypad[3][3] = {{7, 8, 9}, {4, 0, 6}, {1, 2, 3}};
    return keypad[along][across];
}

bool ActionRefreshTableCards::RunInstant(ObjectRef invoker, ActionList&, int) {
    Engine& game = engine();
    const ObjectRef resolved = card.resolve(game, invoker);
    if (!resolved) return true;
    // Read before looking for the slot, so the copy is of one moment.
    std::array<std::optional<Value>, cardStatNames.size()> stats;
    if (const Object* from = invoker.get())
        for (std::size_t s = 0; s < stats.size(); ++s)
            if (const Variable* stat = VariableStore::local(*from, cardStatNames[s], true)) stats[s] = stat->value();
    std::size_t slot = 0;
    while (slot < cards.size() && cards[slot].get(game, invoker) != resolved) ++slot;
    if (slot == cards.size()) return false;
    // Paired with the stats by position, so this order must follow cardStatNames.
    const std::array<const std::vector<VariableRef>*, cardStatNames.size()> lists{&type, &type2, &life, &mood,
                                                                                  &Zzz,  &Xsee,  &lifeM};
    // A stat the invoker lacks leaves its entry as it was.
    for (std::size_t s = 0; s < lists.size(); ++s)
        if (stats[s] && slot < lists[s]->size()) (*lists[s])[slot].Write(game, *stats[s], invoker);
    return true;
}

}  // namespace felumora
