#pragma once

#include <optional>
#include <vector>

namespace felumora {

/// The move code: one battle move of an online battle as a six-digit number, the sender's side, the first object,
/// the command digit and the second object. Objects are named by their index in the sync object list plus 10,
/// seats also by their slot code. Both peers read and write the same format, so it never changes.
namespace moves {

constexpr int idleCode = 99999;
constexpr int highestCode = 299999;

/// A number that the decoder acts on: the idle code or a code of either side.
constexpr bool inRange(int code) {
    return code >= idleCode && code <= highestCode;
}
/// The side (1 or 2) that sent a code; 0 for the idle code, the two boundaries and anything else.
constexpr int senderOf(int code) {
    if (code > idleCode && code < 199999) return 1;
    if (code > 199999 && code < highestCode) return 2;
    return 0;
}

/// What the encoder knows of a move: the looked-up indexes in the sync object list (nothing when the object is
/// not in it) and the skill values.
struct MoveInput {
    int command = 0;
    bool player2 = false;
    bool petting = false;
    float selectedSkill = 0;
    float laserUser = 0;
    std::optional<int> selected, target, handCard, tableCard, seat;
};

/// The code of a move; nothing when no code can be written: a negative command, the laser pointer with no one
/// holding it, an object that is not in the list, or a value that does not fit its two digits.
std::optional<int> encode(const MoveInput& move);

/// The decoder's work for one code: the variables to write, in this order, and the list to replay.
struct MovePlan {
    enum class Field { whoUSElaser, nade2, SELobj, TGTobj, SelSkill, WHOselSkill, moveGobj, moveTobj, SeatObj };
    struct Write {
        Field field;
        int value;  // a sync list index for the object fields, 0 or 1 for nade2
        bool operator==(const Write&) const = default;
    };
    int side = 0;
    int command = 0;  // the command digit
    std::vector<Write> writes;
    /// Whose card the selected object is decides the Hand Pawo skill.
    bool ownershipCheck = false;
    bool angelEvent = false;  // replay through the event lists, not the command lists
    int list = 0;             // index into the command or the event lists
    int on = 0;               // the sync list index of the object the list runs on
};

/// The plan of a code that the other side sent; nothing for the idle code and numbers out of range.
std::optional<MovePlan> plan(int code);

/// The sync list index of the seat at a position (1 to 6) of a side.
constexpr int seatIndex(int side, int position) {
    return position + (side == 2 ? 30 : 20);
}
/// Whether a sync list index is one of that side's seats.
constexpr bool isSeatOf(int side, int index) {
    const int first = seatIndex(side, 1);
    return index >= first && index < first + 6;
}

}  // namespace moves
}  // namespace felumora
