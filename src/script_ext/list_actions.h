#pragma once

#include "script_ext/instant_step.h"

#include <vector>

#include "platform/script/action.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"
#include "script_ext/number_actions.h"

/// Steps and checks on list variables, for decks, rosters and card lists: set differences, filling, copying,
/// clearing, removing, shuffling, counting, the cursor, and tests of membership, counts and equality. Card lists
/// mark an empty entry with 0, which is why some steps here never add or match 0. Values are equal when numbers
/// are the same float, texts the same text and objects the same object.
///
/// Who watches a list sees the difference between the two ways of changing it: inserts and removals tell the
/// watchers once per item, while emptying or shuffling it directly tells no one. Each step says which it uses.
namespace felumora {

class Object;

/// The list variable that an object carries: the first one on it.
ListVariable* listOn(const Object& object);

using ListStep = InstantStep;

/// B becomes the distinct values of A, in A's order, that are in none of the other lists. B is emptied directly
/// first and then filled by inserts at its end; so naming one list as A and B empties it.
class ActionlistA2listBNotInlistC : public ListStep {
public:
    ListVariableRef listA, listB, notINlistC;

protected:
    void run(ObjectRef invoker) override;
};

class ActionlistA2listBNotInlistCD : public ListStep {
public:
    ListVariableRef listA, listB, notINlistC, notINlistD;

protected:
    void run(ObjectRef invoker) override;
};

/// Adds to D, at its own place, each number of A that none of B, C and D holds yet, so a number repeated in A
/// is added once. Nothing happens unless all four lists exist.
class ActionAddNumbersNotInLists : public ListStep {
public:
    ListItemRef listAVariables, listBVariables, listCVariables, listDVariables;

protected:
    void run(ObjectRef invoker) override;
};

/// Inserts a number at the list's place, unless it is 0: the empty entry of a card list is never added.
class ActionMyListAddNumber : public ListStep {
public:
    ListItemRef listVariables;
    NumberSource item;

protected:
    void run(ObjectRef invoker) override;
};

/// Puts From's items at the front of To, in From's order.
class ActionMylist2list : public ListStep {
public:
    ListVariableRef listFrom, listTo;

protected:
    void run(ObjectRef invoker) override;
};

/// Shuffles a list in place, each order as likely as any other. The items move directly: no one is told.
class ActionMyShuffleHelperList : public ListStep {
public:
    ListVariableRef listToShuffle;

protected:
    void run(ObjectRef invoker) override;
};

enum class ListClearing { ClearAll };

/// Removes every item, from the last to the first, telling the watchers each time.
class ActionMyListVariableClear : public ListStep {
public:
    ListClearing clear = ListClearing::ClearAll;
    ListVariableRef listVariables;

protected:
    void run(ObjectRef invoker) override;
};

/// Empties several lists directly, from the last to the first, telling no one.
class ActionMyClearListVariable : public ListStep {
public:
    std::vector<ListVariableRef> Clearlist;

protected:
    void run(ObjectRef invoker) override;
};

/// Removes every item that holds the object, from the last to the first.
class ActionMyListVariableRemove : public ListStep {
public:
    TargetObject obj;
    ListVariableRef listVariables;

protected:
    void run(ObjectRef invoker) override;
};

/// Puts the list's cursor on the first item that holds the object.
class ActionMyListIterator : public ListStep {
public:
    ListVariableRef listVariables;
    TargetObject obj;

protected:
    void run(ObjectRef invoker) override;
};

/// The item count of a list, -1 when there is none.
class ActionMyGetListCount : public ListStep {
public:
    ListVariableRef mylistVariables;
    VariableRef myVariable;
    int count = -1;

protected:
    void run(ObjectRef invoker) override;
};

/// What the steps that read the list on an object share: the object, read with no invoker, and the one found.
class CarriedListStep : public ListStep {
public:
    ObjectSource gameObjectContainingListVariables;
    ObjectRef GO;

protected:
    /// The list on the object, kept in `GO`; nothing when there is no object or it carries no list.
    const ListVariable* carriedList();
};

/// The item count of the list on an object, -1 when it carries none.
class ActionGetListVariablesCount : public CarriedListStep {
public:
    VariableRef countOfItemsInListVariables;
    int count = -1;

protected:
    void run(ObjectRef invoker) override;
};

/// The cursor of the list on an object, -1 when it carries none.
class ActionGetListVariablesIterator : public CarriedListStep {
public:
    VariableRef listVariablesIterator;
    int iterator = -1;

protected:
    void run(ObjectRef invoker) override;
};

/// Writes one truth value into several variables, first to last. No variables cost a frame.
class ActionMyBoollist : public ScriptAction {
public:
    std::vector<VariableRef> bolls;
    bool mybool = false;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// What the checks of a number in a list share: the list and the number.
class NumberInListCheck : public ScriptCondition {
public:
    ListVariableRef listVariables;
    NumberSource containsVariable;
};

/// Whether a list of numbers holds a number other than 0.
class ConditionVariableInList : public NumberInListCheck {
public:
    bool Test(ObjectRef target) override;
};

/// Whether a list of numbers lacks a number, 0 included; a missing list, or one of another kind, lacks it.
class ConditionVariableNotInList : public NumberInListCheck {
public:
    bool Test(ObjectRef target) override;
};

/// Whether a list of objects lacks an object. A missing object or list, or a list of another kind, fails.
class ConditionGameObjectNotInList : public ScriptCondition {
public:
    ListVariableRef listVariables;
    TargetObject containsObject;
    bool Test(ObjectRef target) override;
};

/// As ConditionGameObjectNotInList, with the list that an object carries.
class ConditionObjectNotInMYList : public ScriptCondition {
public:
    TargetObject listVariables;
    TargetObject containsObject;
    bool Test(ObjectRef target) override;
};

/// The two lists' counts together compared with a count; a missing list fails.
class ConditionListListCount : public ScriptCondition {
public:
    ListVariableRef listVariableA, listVariableB;
    CompareKind comparison = CompareKind::Equals;
    int count = 0;
    bool Test(ObjectRef target) override;
};

/// The first list's count compared with the second's; a missing list fails.
class ConditionMyListVariableCountEquals : public ScriptCondition {
public:
    ListVariableRef listVariable, listVariable2;
    CompareKind comparison = CompareKind::Equals;
    bool Test(ObjectRef target) override;
};

/// How many distinct values of A are not in B, compared with a count; a missing list fails.
class ConditionListACountNotInListB : public ScriptCondition {
public:
    ListVariableRef listVarA, listVarB;
    CompareKind comparison = CompareKind::Equals;
    int count = 0;
    bool Test(ObjectRef target) override;
};

/// Whether two lists differ: only two bound lists of one kind holding the same numbers in the same order are
/// equal. Items that are not numbers count as different.
class ConditionListNotEqualList : public ScriptCondition {
public:
    ListVariableRef listA, listB;
    bool Test(ObjectRef target) override;
};

/// Whether two lists of numbers differ in count or in the number at some place; two empty lists are equal.
class ConditionNumberListNotEqualNumberList : public ScriptCondition {
public:
    std::vector<NumberSource> A, B;
    bool Test(ObjectRef target) override;
};

}  // namespace felumora
