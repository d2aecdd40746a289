/*
 * Carries battle moves between two peers. The sending action turns the chosen objects into list
 * indexes, has them encoded and writes the number into a variable. The receiving action takes a
 * number from the room's queue, or else from the peer's property, and decodes it. It then checks
 * that the indexes fit, waits for running lists, checks side, turn and ownership, writes the
 * variables, asks the rules and starts the list. That order matters: later steps index the object
 * list without checking, and the rules read what was just written.
 */
#include "online/move_steps.h"

#include <algorithm>

#include "common/log.h"
#include "platform/engine/engine.h"
#include "platform/net/multiplayer.h"

namespace felumora {

using moves::MovePlan;
using Field = MovePlan::Field;

std::optional<int> syncIndex(const SyncObjects& list, ObjectRef object) {
    // An empty reference must not match an empty slot in the list, which would give it a valid
    // index.
    if (!object) return std::nullopt;
    const auto found = std::find(list.begin(), list.end(), object);
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

// ---- Sending ----

bool ActionSynSelTgt::RunInstant(ObjectRef target, ActionList&, int) {
    if (MyCommand < 0) return false;
    Engine& engine = this->engine();
    moves::MoveInput move;
    move.command = MyCommand;
    move.player2 = checkIMP2.get(engine, target);
    move.petting = nade2.get(engine, target);
    move.selectedSkill = SelSkill.get(engine, target);
    move.laserUser = whoUSElaser.get(engine, target);
    const auto lookup = [&](const TargetObject& object) {
        return syncIndex(SynOBJList, object.resolve(engine, target));
    };
    // Only what the command names is looked up.
    switch (MyCommand) {
        case 2:
        case 8:
        case 10:
            move.target = lookup(TGTobj);
            break;
        case 3:
            move.handCard = lookup(moveObjG);
            move.seat = lookup(SeatObj);
            break;
        case 7:
            move.tableCard = lookup(moveObjT);
            move.seat = lookup(SeatObj);
            break;
        // Indexes that are not looked up stay empty. The encoder refuses a move when one it needs
        // is empty, so a command added to the encoder needs its lookups here as well.
        default:
            move.selected = lookup(SELobj);
            move.target = lookup(TGTobj);
    }
    const auto code = moves::encode(move);
    // On failure the code variable keeps its earlier value.
    if (!code) return false;
    SynSelTgtCODE.Write(engine, number(*code), target);
    log::info("{}", *code);
    return true;
}

// ---- Receiving ----

bool ActionSyncGO::RunInstant(ObjectRef invoker, ActionList&, int) {
    const net::Peer* peer = target.resolve(engine(), invoker);
    if (!peer) return false;
    // Codes that arrived one after another are replayed one after another; the property itself holds only
    // the latest.
    OnlineRoom* room = onlineRoom(engine());
    const OnlineRoom::HeardCode* heard = room ? room->waiting(syncodepropertyName) : nullptr;
    // A code heard from another actor is left in the queue for whoever listens to that actor, and
    // this run falls back to the peer's property.
    if (heard && heard->actor != peer->actor) heard = nullptr;
    // The number is copied out because taking the code removes the entry that heard points to. The
    // default 0 is out of range, so a peer without the property ends in a quiet false.
    const int code = heard ? heard->code : peer->readInt(syncodepropertyName, 0);
    // Call this at most once per run: heard is not cleared, so a second call could remove the same
    // actor's next code. A code read from the property has nothing to take.
    const auto consume = [&] {
        if (heard) room->take(syncodepropertyName, peer->actor);
    };
    if (!moves::inRange(code)) {
        consume();
        return false;
    }
    if (code == moves::idleCode) {
        consume();
        return true;
    }
    const auto plan = moves::plan(code);
    // usable has to pass before anything below, since the list lookup, the refusal checks and the
    // writes all index without a bounds check.
    if (!plan || !usable(*plan)) {
        consume();
        log::warning("Move {} names nothing on this board", code);
        return false;
    }
    ActionList* list = plan->angelEvent ? AngelEvent[plan->list] : Command[plan->list];
    // A list that still plays the previous move would ignore this one: the code waits for the next run.
    const ActionList* previous = replaying_.get();
    // Both are checked because the last replay may have used a different list from the one this
    // code wants. Returning before consume keeps a queued code at the front.
    if (list->running() || (previous && previous->running())) return false;
    consume();
    // Has to come before write, which reads isel. The code is already consumed here, so a refused
    // move from the queue is not tried again.
    remember(code, *plan);
    // These checks need only the plan and the current state, so a move refused here leaves the
    // battle's variables unchanged.
    if (const auto refused = refusal(*plan, invoker)) {
        log::warning("Move {} refused: {}", code, *refused);
        return false;
    }
    write(*plan, invoker);
    replayed = SynOBJList[plan->on];
    const Parameters parameters{Value(invoker)};
    // The rules can judge the move only once its variables are written; a refusal at this point
    // keeps those values but starts no list.
    if (!Rules.TestAll(replayed, parameters)) {
        log::warning("Move {} refused: against the rules", code);
        return false;
    }
    replaying_ = list;
    list->Run(replayed, parameters);
    return true;
}

// Object digits of "05" decode to index -5 and fail here. A missing or empty list entry fails as
// well, so the caller can use the list pointer directly.
bool ActionSyncGO::usable(const MovePlan& plan) const {
    const auto listed = [&](int index) { return index >= 0 && index < static_cast<int>(SynOBJList.size()); };
    for (const auto& [field, value] : plan.writes)
        if (field == Field::SELobj || field == Field::TGTobj || field == Field::moveGobj || field == Field::moveTobj ||
            field == Field::SeatObj)
            if (!listed(value)) return false;
    const auto& lists = plan.angelEvent ? AngelEvent : Command;
    return listed(plan.on) && plan.list >= 0 && plan.list < static_cast<int>(lists.size()) && lists[plan.list];
}

// Expects a code that plan accepted, and so six digits. 214143 gives side "2", first "14", command
// "1" and second "43", split into "4" and "3"; isel is 4, itgt 33 and ic 8.
void ActionSyncGO::remember(int code, const MovePlan& plan) {
    lastCode = code;
    const std::string digits = std::to_string(code);
    sideText = digits.substr(0, 1);
    firstText = digits.substr(1, 2);
    commandText = digits.substr(3, 1);
    secondText = digits.substr(4, 2);
    secondLeadText = digits.substr(4, 1);
    itemText = digits.substr(5, 1);
    isel = std::stoi(firstText) - 10;
    itgt = std::stoi(secondText) - 10;
    ic = plan.list;
}

namespace {

// Empty when the plan does not write the field, which lets the refusal checks skip objects that a
// move does not have.
std::optional<int> written(const MovePlan& plan, Field field) {
    for (const auto& write : plan.writes)
        if (write.field == field) return write.value;
    return std::nullopt;
}

}  // namespace

bool ActionSyncGO::onTurn(int side, ObjectRef invoker) {
    return toInt(turnSide.get(engine(), invoker)) == side;
}

// A list that cannot be found counts as holding nothing, and an empty object belongs to nobody.
int ActionSyncGO::ownerOf(ObjectRef object, ObjectRef invoker) {
    int owner = 0;
    const auto holds = [&](const ListVariableRef& ref) {
        const ListVariable* list = ref.find(engine(), invoker);
        if (!list || !object) return false;
        return std::any_of(list->items().begin(), list->items().end(), [&](const Value& item) {
            const ObjectRef card = asObject(item);
            return card && card == object;
        });
    };
    if (holds(card_P1)) owner = 1;
    if (holds(card_P2)) owner = 2;
    return owner;
}

std::optional<std::string> ActionSyncGO::refusal(const MovePlan& plan, ObjectRef invoker) {
    const int localSide = IMP2.get(engine(), invoker) ? 2 : 1;
    if (plan.side == localSide) return "it is this side's own move";
    if (!onTurn(plan.side, invoker)) return "out of turn";
    // The sender is known not to be the local side by now, so the other side is the local one: 3 -
    // 1 is 2 and 3 - 2 is 1.
    const int otherSide = 3 - plan.side;
    // Only a card found in the other side's list counts; an object in neither list passes. The
    // index must already have been checked against the object list.
    const auto theirs = [&](Field field) {
        const auto index = written(plan, field);
        return index && ownerOf(SynOBJList[*index], invoker) == otherSide;
    };
    const auto seatElsewhere = [&] {
        const auto seat = written(plan, Field::SeatObj);
        // Side 1 may use seat indexes 21 to 26 and side 2 indexes 31 to 36.
        return seat && !moves::isSeatOf(plan.side, *seat);
    };
    switch (plan.command) {
        case 0:
            // With ownershipCheck set, a card of the other side is no reason to refuse: write
            // picks the skill from its owner instead.
            if (!plan.ownershipCheck && theirs(Field::SELobj)) return "it acts with a card of this side";
            break;
        case 1:
            // Skill 1 marks the plain form of this command. Items write no selected object, and
            // events write a seat there instead of a card.
            if (written(plan, Field::SelSkill) == 1 && theirs(Field::SELobj)) return "it acts with a card of this side";
            break;
        case 4:
            if (theirs(Field::SELobj)) return "it acts with a card of this side";
            break;
        case 3:
            if (theirs(Field::moveGobj)) return "it moves a card of this side";
            if (seatElsewhere()) return "it moves onto a seat of this side";
            break;
        case 7:
            if (theirs(Field::moveTobj)) return "it moves a card of this side";
            if (seatElsewhere()) return "it moves onto a seat of this side";
            break;
    }
    return std::nullopt;
}

const VariableRef& ActionSyncGO::variableFor(Field field) const {
    switch (field) {
        case Field::whoUSElaser:
            return whoUSElaser;
        case Field::nade2:
            return nade2;
        case Field::SELobj:
            return SELobj;
        case Field::TGTobj:
            return TGTobj;
        case Field::SelSkill:
            return SelSkill;
        case Field::WHOselSkill:
            return WHOselSkill;
        case Field::moveGobj:
            return moveGobj;
        case Field::moveTobj:
            return moveTobj;
        case Field::SeatObj:
            return SeatObj;
    }
    // Each field returns above; this only gives the function a result for a value outside the
    // enum.
    return SelSkill;
}

void ActionSyncGO::write(const MovePlan& plan, ObjectRef invoker) {
    Engine& engine = this->engine();
    for (const auto& [field, value] : plan.writes) {
        Value written;
        // Values take three forms: a flag, an object looked up by index, or a plain number. A new
        // object field must be added here and in usable, or its index would be written as a
        // number.
        if (field == Field::nade2)
            written = value != 0;
        else if (field == Field::SELobj || field == Field::TGTobj || field == Field::moveGobj ||
                 field == Field::moveTobj || field == Field::SeatObj)
            written = SynOBJList[value];
        else
            written = number(value);
        variableFor(field).Write(engine, std::move(written), invoker);
    }
    if (!plan.ownershipCheck) return;
    selCard_whoscard = ownerOf(SynOBJList[isel], invoker);
    // The plan itself writes no skill for these moves. If player 1 sends the move and the selected
    // card is in card_P2, the owner is 2 and the skill becomes 4; otherwise SelSkill stays as it
    // was.
    if (selCard_whoscard == 3 - plan.side) SelSkill.Write(engine, number(4), invoker);
}

}  // namespace felumora
