#pragma once

#include <string>
#include <vector>

#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/condition.h"
#include "platform/script/refs.h"

// Steps that start other lists on chosen objects: one object, every object of a list variable, the object
// of a matching pair, or the list that an object held in a variable carries. A started list runs on by
// itself; the usual rules of lists decide whether a start takes: a list that still runs ignores it.
// So one list reaches every object of a walk only when it is done within its start.

namespace felumora {

/// Runs a list on every object of a list variable whose tag is none of three, from the last entry to the
/// first. An excluded tag left empty excludes nothing, since every object carries a tag.
class ActionOBJNotTagExecuteAction : public ScriptAction {
public:
    ListVariableRef OBJlist;
    ComponentRef<ActionList> exact;
    std::string Tag, Tag2, Tag3;
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// Runs a list on every object of a list variable, from the last entry to the first.
class ActionOBJlistExecuteAction : public ScriptAction {
public:
    ListVariableRef OBJlist;
    ComponentRef<ActionList> exact;
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// Runs a list on one object.
class ActionOBJExecuteAction : public ScriptAction {
public:
    TargetObject obj;
    ComponentRef<ActionList> exact;
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// Runs the list carried by the object held in a variable, on another object. When either is missing it
/// waits a frame instead and starts nothing.
class ActionOBJExecuteVarAction : public ScriptAction {
public:
    TargetObject obj;
    VariableRef variable = VariableRef::local({});
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// A table of objects and lists: every pair whose object is the chosen one runs its list on it, from the
/// last pair to the first. Tables of unequal length run nothing.
class ActionIsListVarOBJExecuteAction : public ScriptAction {
public:
    TargetObject myOBJ;
    std::vector<TargetObject> OBJlist;
    std::vector<ComponentRef<ActionList>> Actionslist;
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// Clauses of conditions with a list each, and a list for when none passes.
struct ConditionChoice {
    std::vector<ConditionClause> clauses;
    ActionList* otherwise = nullptr;
};

/// Runs the first passing clause of each choice in turn on one object, handing the invoker on as the one
/// parameter. With no choices it waits a frame instead.
class ActionMyConditions : public ScriptAction {
public:
    TargetObject tgtOBJ;
    std::vector<ConditionChoice> conditions;
    int myconditionsToExecute = -1;  // the choice run last, by position
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

}  // namespace felumora
