/*
 * Fills, compares, shuffles and clears the list variables of the scenes, and tests what they hold.
 * Steps and conditions look their lists up anew on each run, for the invoking object or through an
 * object that carries them, and keep no list pointer afterwards. The private helpers supply the
 * shared rules: what counts as held, and which distinct values remain once other lists are taken
 * out. A list that is not found ends most steps quietly, but the conditions differ in whether it
 * makes them true or false.
 */
#include "script_ext/list_actions.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/script/variables.h"

namespace felumora {

// Takes the first list of the first `LocalVariables` component that has one; components without
// lists are passed over. Null when the object carries none.
ListVariable* listOn(const Object& object) {
    for (auto* locals : object.getAll<LocalVariables>())
        if (!locals->allLists().empty()) return locals->findList(locals->allLists().begin()->first);
    return nullptr;
}

namespace {

// A null list holds nothing, so an exclusion list that was not found excludes nothing.
bool holdsValue(const ListVariable* list, const Value& value) {
    return list && std::find(list->items().begin(), list->items().end(), value) != list->items().end();
}

/// The distinct values of `from` in order, leaving out what any of `excluded` holds.
std::vector<Value> distinctNotIn(const ListVariable& from, std::initializer_list<const ListVariable*> excluded) {
    std::vector<Value> kept;
    for (const Value& item : from.items()) {
        const bool left = std::any_of(excluded.begin(), excluded.end(),
                                      [&](const ListVariable* list) { return holdsValue(list, item); });
        // Checking `kept` as well drops repeats: 1, 2, 2, 3 with 3 excluded gives 1, 2.
        if (!left && std::find(kept.begin(), kept.end(), item) == kept.end()) kept.push_back(item);
    }
    return kept;
}

/// Empties B directly, then fills it from A: the order matters when one list is named twice.
void fillWithDifference(ListVariable* a, ListVariable* b, std::initializer_list<const ListVariable*> excluded) {
    if (!a || !b) return;
    // For A = 1, 2 and C = 2, B receives 1. If B is C itself, the exclusions are already gone and
    // B receives 1, 2; if B is A, it ends up empty.
    b->clearSilently();
    // The values are gathered in full in a separate vector before the first insertion, so filling
    // B cannot disturb the reading.
    for (Value& item : distinctNotIn(*a, excluded)) b->Insert(std::move(item), ListPosition::Last);
}

// The kind is tested before `std::get`, which would throw on an item of another kind. Numbers
// match on exact equality.
bool holdsNumber(const ListVariable& list, float wanted) {
    return std::any_of(list.items().begin(), list.items().end(), [&](const Value& item) {
        return kindOf(item) == ValueKind::number && std::get<float>(item) == wanted;
    });
}

}  // namespace

void ActionlistA2listBNotInlistC::run(ObjectRef invoker) {
    ListVariable* a = listA.find(engine(), invoker);
    const ListVariable* c = notINlistC.find(engine(), invoker);
    // A missing C is accepted and excludes nothing, while a missing A or B leaves everything as it
    // was.
    fillWithDifference(a, listB.find(engine(), invoker), {c});
}

void ActionlistA2listBNotInlistCD::run(ObjectRef invoker) {
    ListVariable* a = listA.find(engine(), invoker);
    const ListVariable* c = notINlistC.find(engine(), invoker);
    const ListVariable* d = notINlistD.find(engine(), invoker);
    fillWithDifference(a, listB.find(engine(), invoker), {c, d});
}

void ActionAddNumbersNotInLists::run(ObjectRef invoker) {
    const ListVariable* a = listAVariables.find(engine(), invoker);
    const ListVariable* b = listBVariables.find(engine(), invoker);
    const ListVariable* c = listCVariables.find(engine(), invoker);
    ListVariable* d = listDVariables.find(engine(), invoker);
    // Here all four lists are required, unlike in the two steps above, where a missing exclusion
    // list is ignored.
    if (!a || !b || !c || !d) return;
    const std::vector<Value> numbers = a->items();  // D may be A itself, and D grows as we go
    for (const Value& item : numbers) {
        const float value = asNumber(item);
        // D is searched afresh for each item, so a number repeated in A goes in once: A = 4, 4, 5
        // with 5 in B adds a single 4.
        if (holdsNumber(*b, value) || holdsNumber(*c, value) || holdsNumber(*d, value)) continue;
        d->Insert(value, listDVariables.position, listDVariables.index);
    }
}

void ActionMyListAddNumber::run(ObjectRef invoker) {
    ListVariable* list = listVariables.find(engine(), invoker);
    const float value = item.get(engine(), invoker);
    // Zero counts as no number and is not added. `ConditionVariableInList` treats it the same way.
    if (list && value != 0) list->Insert(value, listVariables.position, listVariables.index);
}

void ActionMylist2list::run(ObjectRef invoker) {
    const ListVariable* from = listFrom.find(engine(), invoker);
    ListVariable* to = listTo.find(engine(), invoker);
    // The same list on both sides has to be refused: each insertion would raise the count that the
    // loop below runs to, and it would never end.
    if (!from || !to || from == to) return;
    // Inserting at the item's own index puts the copies in front, in source order: 1, 2 copied
    // into a list holding 9 gives 1, 2, 9.
    for (int i = 0; i < from->count(); ++i) to->Insert(from->items()[i], ListPosition::Index, i);
}

void ActionMyShuffleHelperList::run(ObjectRef invoker) {
    ListVariable* list = listToShuffle.find(engine(), invoker);
    if (!list) return;
    // Each round swaps a drawn position with the last one not yet settled. Three items take two
    // rounds, settling position 2 and then 1; lists of none or one take no round.
    for (int n = list->count(); n >= 2; --n) list->swapSilently(engine().random().range(0, n), n - 1);
}

void ActionMyListVariableClear::run(ObjectRef invoker) {
    ListVariable* list = listVariables.find(engine(), invoker);
    if (!list || clear != ListClearing::ClearAll) return;
    // Goes from the end so that the indices still to come stay valid. The items leave one by one
    // through `RemoveAt`, whereas `ActionMyClearListVariable` empties its lists with
    // `clearSilently`.
    for (int i = list->count() - 1; i >= 0; --i) list->RemoveAt(ListPosition::Index, i);
}

// Works from the last reference to the first; one that finds no list is skipped and the others are
// still cleared.
void ActionMyClearListVariable::run(ObjectRef invoker) {
    for (auto at = Clearlist.rbegin(); at != Clearlist.rend(); ++at)
        if (ListVariable* list = at->find(engine(), invoker)) list->clearSilently();
}

void ActionMyListVariableRemove::run(ObjectRef invoker) {
    ListVariable* list = listVariables.find(engine(), invoker);
    const ObjectRef object = obj.resolve(engine(), invoker);
    if (!list || !object) return;
    const Value wanted(object);
    // Removes all occurrences. Going backwards matters with neighbours: in x, x, y a forward loop
    // would remove the first x and step over the second, which has moved into its place.
    for (int i = list->count() - 1; i >= 0; --i)
        if (list->items()[i] == wanted) list->RemoveAt(ListPosition::Index, i);
}

void ActionMyListIterator::run(ObjectRef invoker) {
    ListVariable* list = listVariables.find(engine(), invoker);
    const ObjectRef object = obj.resolve(engine(), invoker);
    if (list && object) list->SetCursor(Value(object));
}

void ActionMyGetListCount::run(ObjectRef invoker) {
    const ListVariable* list = mylistVariables.find(engine(), invoker);
    // -1 tells a missing list from an empty one, which gives 0.
    count = list ? list->count() : -1;
    myVariable.Write(engine(), number(count), invoker);
}

// Resolves the carrier without the invoker, unlike the lookups above, and leaves it in `GO`. Null
// both without a carrier and with one that has no list.
const ListVariable* CarriedListStep::carriedList() {
    GO = gameObjectContainingListVariables.get(engine());
    return GO ? listOn(*GO) : nullptr;
}

void ActionGetListVariablesCount::run(ObjectRef invoker) {
    const ListVariable* list = carriedList();
    count = list ? list->count() : -1;
    countOfItemsInListVariables.Write(engine(), number(count), invoker);
}

void ActionGetListVariablesIterator::run(ObjectRef invoker) {
    const ListVariable* list = carriedList();
    iterator = list ? list->cursor() : -1;
    listVariablesIterator.Write(engine(), number(iterator), invoker);
}

bool ActionMyBoollist::RunInstant(ObjectRef target, ActionList&, int) {
    if (bolls.empty()) return false;
    for (const auto& variable : bolls) variable.Write(engine(), mybool, target);
    return true;
}

// A wanted number of 0 is never found, even in a list that holds 0.
bool ConditionVariableInList::Test(ObjectRef target) {
    const float wanted = containsVariable.get(engine(), target);
    const ListVariable* list = listVariables.find(engine(), target);
    return wanted != 0 && list && list->kind() == ValueKind::number && holdsNumber(*list, wanted);
}

// Not the plain opposite of `ConditionVariableInList`: a missing list or one of another kind gives
// true here, and 0 is looked up like other numbers.
bool ConditionVariableNotInList::Test(ObjectRef target) {
    const float wanted = containsVariable.get(engine(), target);
    const ListVariable* list = listVariables.find(engine(), target);
    return !list || list->kind() != ValueKind::number || !holdsNumber(*list, wanted);
}

namespace {

// Unlike the number test above, a missing list, a missing object or a list of another kind gives
// false.
bool objectNotIn(const ListVariable* list, ObjectRef object) {
    if (!list || !object || list->kind() != ValueKind::object) return false;
    return !holdsValue(list, Value(object));
}

}  // namespace

bool ConditionGameObjectNotInList::Test(ObjectRef target) {
    return objectNotIn(listVariables.find(engine(), target), containsObject.resolve(engine(), target));
}

bool ConditionObjectNotInMYList::Test(ObjectRef target) {
    const ObjectRef carrier = listVariables.resolve(engine(), target);
    return objectNotIn(carrier ? listOn(*carrier) : nullptr, containsObject.resolve(engine(), target));
}

bool ConditionListListCount::Test(ObjectRef target) {
    const ListVariable* a = listVariableA.find(engine(), target);
    const ListVariable* b = listVariableB.find(engine(), target);
    // Compares the combined length, so lists of 2 and 3 items are tested as 5. If either list is
    // missing the answer is false, whatever the comparison.
    return a && b && holds(comparison, a->count() + b->count(), count);
}

bool ConditionMyListVariableCountEquals::Test(ObjectRef target) {
    const ListVariable* a = listVariable.find(engine(), target);
    const ListVariable* b = listVariable2.find(engine(), target);
    return a && b && holds(comparison, a->count(), b->count());
}

bool ConditionListACountNotInListB::Test(ObjectRef target) {
    const ListVariable* a = listVarA.find(engine(), target);
    const ListVariable* b = listVarB.find(engine(), target);
    if (!a || !b) return false;
    // Counts distinct values, not items: A = 1, 1, 2, 3 with B = 3 compares 2 with `count`.
    return holds(comparison, static_cast<int>(distinctNotIn(*a, {b}).size()), count);
}

// Lists are equal only with the same numbers in the same order: 1, 2 against 2, 1 is unequal. An
// unnamed or missing list also counts as unequal.
bool ConditionListNotEqualList::Test(ObjectRef target) {
    if (listA.name.empty() || listB.name.empty()) return true;
    const ListVariable* a = listA.find(engine(), target);
    const ListVariable* b = listB.find(engine(), target);
    if (!a || !b || a->kind() != b->kind() || a->count() != b->count()) return true;
    for (int i = 0; i < a->count(); ++i) {
        const Value &x = a->items()[i], &y = b->items()[i];
        // A pair that is not two numbers counts as unequal even when both items are the same, so
        // only number lists, or empty lists of one kind, can come out equal.
        if (kindOf(x) != ValueKind::number || kindOf(y) != ValueKind::number) return true;
        if (std::get<float>(x) != std::get<float>(y)) return true;
    }
    return false;
}

bool ConditionNumberListNotEqualNumberList::Test(ObjectRef target) {
    // Equal sizes must be settled first, as the loop indexes B by the size of A. Two empty lists
    // are equal and give false.
    if (A.size() != B.size()) return true;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (A[i].get(engine(), target) != B[i].get(engine(), target)) return true;
    return false;
}

}  // namespace felumora
