#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/handle.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

// The battle board: six slots a side, named by slot codes (side digit, then position 1 to 6). Positions 1 to
// 3 are a side's front row, 4 to 6 its back row, and back position k + 3 stands behind front position k.
// As player 1 sees it, the board is four rows of three:
//
//     26 25 24    player 2's back row
//     23 22 21    player 2's front row
//     11 12 13    player 1's front row
//     14 15 16    player 1's back row
//
// so the columns run {14, 11, 23, 26}, {15, 12, 22, 25} and {16, 13, 21, 24}.

namespace felumora {

/// Every per-slot set of the board is kept in this order.
inline constexpr std::array<int, 12> slotCodes{11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26};

/// The place of a slot in slot order, or -1 for a number that is no slot.
int slotIndex(int slot);
constexpr bool isSlot(int slot) {
    return (slot >= 11 && slot <= 16) || (slot >= 21 && slot <= 26);
}
constexpr int sideOf(int slot) {
    return slot / 10;
}
constexpr bool isFrontSlot(int slot) {
    return isSlot(slot) && slot % 10 <= 3;
}
constexpr bool isBackSlot(int slot) {
    return isSlot(slot) && slot % 10 >= 4;
}
/// The back slot behind a front slot; nothing for a back slot.
std::optional<int> slotBehind(int slot);
/// The front slot in front of a back slot; nothing for a front slot.
std::optional<int> slotInFront(int slot);

/// The board's row as player 1 sees it, 0 at the far end (player 2's back row) to 3 (player 1's back row).
int boardRow(int slot);
/// The board's column as player 1 sees it, 1 to 3 from the left.
int boardColumn(int slot);
bool sameRow(int a, int b);
bool sameColumn(int a, int b);

/// Which card stands on each slot, as plain numbers: 0 is an empty slot, any other number names one card.
/// The rules and the computer opponent work on this, the scene's conditions build it from their objects.
struct Board {
    std::array<int, 12> cards{};

    int at(int slot) const;
    void put(int slot, int card);
    bool empty(int slot) const { return at(slot) == 0; }
    /// Whether `card` stands on `slot`. No card (0) stands anywhere.
    bool holds(int slot, int card) const { return card != 0 && at(slot) == card; }
    /// The first slot, in slot order, that holds the card.
    std::optional<int> slotOf(int card) const;
};

/// Numbers the scene's objects for a Board: the same object always gets the same number, nothing gets 0,
/// and an object that stands on no slot gets a number of its own, so it never matches a slot.
class BoardObjects {
public:
    /// The twelve slot objects in slot order; an empty reference is an empty slot.
    explicit BoardObjects(const std::array<ObjectRef, 12>& slots);

    const Board& board() const { return board_; }
    int card(ObjectRef object);

private:
    Board board_;
    std::vector<ObjectRef> known_;
};

/// The keypad direction from `from` to `to` on the board's x/z plane (height is ignored): 8 further along z,
/// 2 nearer, 4 and 6 to lower and higher x, 7, 9, 1 and 3 between them. The same x and z give none.
std::optional<int> direction(glm::vec3 from, glm::vec3 to);
constexpr bool isDiagonal(int direction) {
    return direction % 2 == 1;
}

/// Copies a card's seven stats into the board's slot-ordered lists, at the entry of the slot it stands on.
/// The scene runs it with the card as invoker after every change of the card's stats; the stats are read from
/// the invoker. A card on no slot writes nothing and lets a frame pass.
class ActionRefreshTableCards : public ScriptAction {
public:
    TargetObject card;
    std::vector<ObjectSource> cards;
    std::vector<VariableRef> type, type2, life, mood, Zzz, Xsee, lifeM;

    bool RunInstant(ObjectRef invoker, ActionList& actions, int index) override;
};

}  // namespace felumora
