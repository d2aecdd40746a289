/*
 * Starts action lists on objects picked by list variable, tag, matching pair or condition. The two
 * list-variable steps share one backward walk and differ only in the filter they pass to it; the
 * others resolve a single object and start lists on that. Returning false, as two steps do when
 * they lack what they need, keeps the step waiting.
 */
#include "script_ext/run_lists.h"

#include "platform/engine/engine.h"
#include "script_ext/object_queries.h"

namespace felumora {

namespace {

// Each object of the list, last to first, that `wanted` lets through gets a start of `list`.
template <class Wanted>
void runOnListed(Engine& engine, const ListVariableRef& from, ObjectRef invoker, ActionList* list, Wanted&& wanted) {
    const ListVariable* objects = from.name.empty() ? nullptr : from.find(engine, invoker);
    if (!objects || !list) return;
    // The filter is asked just before each start, not for all entries up front, so a tag changed
    // during an earlier start counts for the entries still to come.
    for (const ObjectRef& entry : objectsLastToFirst(*objects))
        if (const Object* object = entry.get(); object && wanted(*object)) list->Run(entry, {});
}

}  // namespace

bool ActionOBJNotTagExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    runOnListed(engine(), OBJlist, target, exact.get(), [&](const Object& object) {
        return !object.compareTag(Tag) && !object.compareTag(Tag2) && !object.compareTag(Tag3);
    });
    return true;
}

bool ActionOBJlistExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    runOnListed(engine(), OBJlist, target, exact.get(), [](const Object&) { return true; });
    return true;
}

bool ActionOBJExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef chosen = obj.resolve(engine(), target);
    if (ActionList* list = exact.get(); list && chosen) list->Run(chosen, {});
    return true;
}

bool ActionOBJExecuteVarAction::RunInstant(ObjectRef target, ActionList&, int) {
    const Object* holder = asObject(variable.Read(engine(), target).value_or(Value{})).get();
    ActionList* list = holder ? holder->get<ActionList>() : nullptr;
    const ObjectRef chosen = obj.resolve(engine(), target);
    if (!list || !chosen) return false;
    list->Run(chosen, {});
    return true;
}

bool ActionIsListVarOBJExecuteAction::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef chosen = myOBJ.resolve(engine(), target);
    if (!chosen || OBJlist.empty() || OBJlist.size() != Actionslist.size()) return true;
    // Testing before the decrement lets the unsigned index stop after 0: three pairs run as 2, 1,
    // 0. The chosen object is known to exist here, so an entry that resolves to nothing can't
    // match it.
    for (std::size_t pair = OBJlist.size(); pair-- > 0;) {
        ActionList* list = Actionslist[pair].get();
        if (list && OBJlist[pair].resolve(engine(), target).get() == chosen.get()) list->Run(chosen, {});
    }
    return true;
}

bool ActionMyConditions::RunInstant(ObjectRef target, ActionList&, int) {
    if (conditions.empty()) return false;
    const ObjectRef chosen = tgtOBJ.resolve(engine(), target);
    if (!chosen) return true;
    const Parameters invoker{Value(target)};
    for (std::size_t at = 0; at < conditions.size(); ++at) {
        // Set before the choice runs, so lists started by it already find its position here. Every
        // choice gets its turn, even after one has passed; three choices leave 2.
        myconditionsToExecute = static_cast<int>(at);
        RunFirstPassing(conditions[at].clauses, conditions[at].otherwise, chosen, invoker);
    }
    return true;
}

}  // namespace felumora
