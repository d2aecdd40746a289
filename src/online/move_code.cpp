/*
 * Packs a battle move into one six-digit number and unpacks such a number into variable writes
 * plus the list to replay. Encoding builds the five characters after the side digit and puts the
 * side in front; decoding slices the same fixed positions, so a change to one half must be matched
 * in the other. Nothing is stored between calls. Decoding knows only the digits, not the object
 * list, so the indexes it yields still have to be checked against that list before use.
 */
#include "online/move_code.h"

#include <string>

namespace felumora::moves {
namespace {

// An object named by its index plus 10, in two digits.
std::optional<std::string> twoDigits(std::optional<int> value) {
    // Values outside 10 to 99 would change the width of the code and shift every digit behind
    // them.
    if (!value || *value < 10 || *value > 99) return std::nullopt;
    return std::to_string(*value);
}

std::optional<std::string> listed(std::optional<int> index) {
    // Index 0 becomes "10" and index 89 becomes "99"; from index 90 on there is no code.
    return index ? twoDigits(*index + 10) : std::nullopt;
}

// The characters after the side digit, by command.
std::optional<std::string> body(const MoveInput& move) {
    const auto target = listed(move.target);
    switch (move.command) {
        case 0: {
            const auto selected = listed(move.selected);
            if (!selected || !target) return std::nullopt;
            // Skill 5 turns the command digit into 6 and takes precedence over petting. For player
            // 1, selected index 3 and target index 12 give 113022, or 113622 with the laser.
            const bool laser = move.selectedSkill == 5;
            if (laser && move.laserUser == 0) return std::nullopt;
            return *selected + (laser ? "6" : move.petting ? "9" : "0") + *target;
        }
        case 2:
        case 8:
            if (!target) return std::nullopt;
            // The zeros only fill the first object's place; plan reads nothing but the second
            // object for these two commands.
            return "00" + std::to_string(move.command) + *target;
        case 3: {
            const auto card = listed(move.handCard);
            // A seat is sent as its index minus 10, and plan adds the 10 back: seat 21 travels as
            // "11".
            const auto seat = move.seat ? twoDigits(*move.seat - 10) : std::nullopt;
            if (!card || !seat) return std::nullopt;
            return *card + "3" + *seat;
        }
        case 7: {
            const auto card = listed(move.tableCard);
            const auto seat = move.seat ? twoDigits(*move.seat - 10) : std::nullopt;
            if (!card || !seat) return std::nullopt;
            return *card + (move.selectedSkill == 5 ? "5" : "7") + *seat;
        }
        case 10: {
            const int item = static_cast<int>(move.selectedSkill);
            // The item's three digits supply the command digit 1, a lead digit 0 and the item
            // digit. Target index 4 with item 103 gives "14103", which plan tells apart by the 0.
            if (!target || item < 100 || item > 109) return std::nullopt;
            return *target + std::to_string(item);
        }
        case 11: {
            if (!target || !move.selected) return std::nullopt;
            const int index = *move.selected;
            // Seats of both sides shrink to positions 1 to 6, so 23 and 33 both become 3. The
            // seat's side is not sent; plan rebuilds it from the sender's side.
            const int position = isSeatOf(1, index) ? index - 20 : isSeatOf(2, index) ? index - 30 : index;
            if (position < 0 || position > 9) return std::nullopt;
            return *target + "14" + std::to_string(position);
        }
        case 1:
        case 4:
        case 5:
        case 6:
        case 9: {
            const auto selected = listed(move.selected);
            if (!selected || !target) return std::nullopt;
            return *selected + std::to_string(move.command) + *target;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<int> encode(const MoveInput& move) {
    if (move.command < 0) return std::nullopt;
    const auto rest = body(move);
    // Together with the side digit this guarantees six digits, the width that plan slices by
    // position.
    if (!rest || rest->size() != 5) return std::nullopt;
    return std::stoi((move.player2 ? "2" : "1") + *rest);
}

std::optional<MovePlan> plan(int code) {
    // A nonzero sender also proves that the number has six digits, which keeps the slices below in
    // bounds.
    const int side = senderOf(code);
    if (side == 0) return std::nullopt;
    const std::string digits = std::to_string(code);
    // 113022 splits into side 1, first 13, command 0 and second 22, so the objects are at indexes
    // 3 and 12. Object digits below 10 give a negative index, which the caller has to reject.
    const int first = std::stoi(digits.substr(1, 2)), second = std::stoi(digits.substr(4, 2));
    const char command = digits[3], lead = digits[4];
    const int item = digits[5] - '0';
    using F = MovePlan::Field;
    MovePlan plan;
    plan.side = side;
    plan.command = command - '0';
    auto& w = plan.writes;
    const auto replay = [&](int list, int on) { plan.list = list, plan.on = on; };
    switch (command) {
        case '0':
        case '9': {
            const bool petting = command == '9';
            w = {{F::whoUSElaser, 0}, {F::nade2, petting}, {F::SELobj, first - 10}, {F::TGTobj, second - 10}};
            plan.ownershipCheck = petting || first == second;
            replay(0, second - 10);
            break;
        }
        // Three kinds of move share this digit, and the lead digit of the second half tells them
        // apart.
        case '1':
            if (lead == '0') {  // an item on a target
                w = {{F::WHOselSkill, side}, {F::SelSkill, 100 + item}, {F::TGTobj, first - 10}};
                replay(10, first - 10);
            } else if (lead == '4') {  // an event on the sender's seat
                w = {{F::WHOselSkill, side},
                     {F::SELobj, seatIndex(side, item)},
                     {F::SelSkill, 104},
                     {F::TGTobj, first - 10}};
                plan.angelEvent = true;
                // Side 1 uses event lists 0 to 5 and side 2 lists 6 to 11: position 3 of side 2
                // picks list 8.
                replay(side == 1 ? item - 1 : item + 5, first - 10);
            } else {
                w = {{F::SelSkill, 1}, {F::SELobj, first - 10}, {F::TGTobj, second - 10}};
                replay(1, second - 10);
            }
            break;
        case '2':
        case '8':
            replay(command - '0', second - 10);
            break;
        case '3':
            w = {{F::moveGobj, first - 10}, {F::SeatObj, second + 10}};
            replay(3, first - 10);
            break;
        case '4':
            w = {{F::SelSkill, 3}, {F::SELobj, first - 10}, {F::TGTobj, second - 10}};
            replay(4, first - 10);
            break;
        case '5':
            w = {{F::whoUSElaser, side}, {F::SelSkill, 5}, {F::moveTobj, first - 10}, {F::SeatObj, second + 10}};
            replay(5, first - 10);
            break;
        case '6':
            w = {{F::nade2, 0},
                 {F::whoUSElaser, side},
                 {F::SelSkill, 5},
                 {F::SELobj, first - 10},
                 {F::TGTobj, second - 10}};
            replay(6, second - 10);
            break;
        case '7':
            w = {{F::whoUSElaser, 0}, {F::SelSkill, 0}, {F::moveTobj, first - 10}, {F::SeatObj, second + 10}};
            replay(7, first - 10);
            break;
    }
    return plan;
}

}  // namespace felumora::moves
