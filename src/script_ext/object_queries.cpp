/*
 * Finds scene objects by name, tag, distance or place in the hierarchy, and hands the results to
 * script variables. The steps read their inputs from sources through the engine, work out an
 * answer and write it to a variable reference. The free functions at the top turn children and
 * list entries into live objects, and the steps below build on them. Some steps keep their last
 * result in a field, so what a variable receives after a failed lookup differs from step to step.
 */
#include "script_ext/object_queries.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "common/text.h"
#include "platform/engine/engine.h"

namespace felumora {

std::vector<Object*> childrenOf(const Object& object) {
    std::vector<Object*> children;
    for (const auto& child : object.children())
        if (Object* live = child.get()) children.push_back(live);
    return children;
}

ListVariable* ownListVariable(const Object& object) {
    // Takes the first list of the first component that has one; components without lists are
    // passed over. The pointer refers to a list the component still holds, so the caller must not
    // free it.
    for (auto* locals : object.getAll<LocalVariables>())
        if (!locals->allLists().empty()) return locals->findList(locals->allLists().begin()->first);
    return nullptr;
}

std::vector<ObjectRef> objectsLastToFirst(const ListVariable& list) {
    std::vector<ObjectRef> objects;
    // Entries that give no object are skipped, so positions do not mirror the list: A, nothing, C
    // becomes C, A.
    for (auto entry = list.items().rbegin(); entry != list.items().rend(); ++entry)
        if (const ObjectRef object = asObject(*entry)) objects.push_back(object);
    return objects;
}

std::vector<ObjectRef> ObjectSearch::matches(Key key, const std::string& text, ContainsOrEquals how,
                                             CaseSensitive letterCase) const {
    std::vector<ObjectRef> found;
    // An empty text stops here, since a contains test would otherwise accept every object.
    if (text.empty()) return found;
    const bool anyCase = letterCase == CaseSensitive::SearchIsCaseInsensitive;
    // Ignoring case works by raising both sides to upper case: "door" finds "Doorway" because
    // "DOORWAY" contains "DOOR".
    const std::string wanted = anyCase ? text::toUpper(text) : text;
    for (const ObjectRef& ref : engine().scene().all()) {
        const std::string& own = key == Key::name ? ref->name() : ref->tag();
        const std::string seen = anyCase ? text::toUpper(own) : own;
        if (how == ContainsOrEquals::Equals ? seen == wanted : text::contains(seen, wanted)) found.push_back(ref);
    }
    return found;
}

void RememberingSearch::search(ObjectRef invoker, Key key, const TextSource& text, ContainsOrEquals how,
                               CaseSensitive letterCase, Pick pick, int position, const VariableRef& result) {
    nameToCheck = text.get(engine(), invoker);
    nameToCheck1 = text::toUpper(nameToCheck);
    foundGOs = matches(key, nameToCheck, how, letterCase);
    counter = static_cast<int>(foundGOs.size());
    // With no match, foundGO and indexa keep their values from an earlier search, and that older
    // object is written again. The check also keeps the index from becoming -1 on an empty result.
    if (counter > 0) {
        switch (pick) {
            case Pick::first:
                indexa = 0;
                break;
            case Pick::last:
                indexa = counter - 1;
                break;
            case Pick::indexed:
                // The position counts from 1 and is held within the matches: with three of them, 0
                // gives index 0, 2 gives index 1 and 9 gives index 2.
                indexa = std::min(std::max(position, 1), counter) - 1;
                break;
        }
        foundGO = foundGOs[indexa];
    }
    result.Write(engine(), Value(foundGO), invoker);
}

bool ActionFindClosestGameObjectWithTag::RunInstant(ObjectRef target, ActionList&, int) {
    const ObjectRef reference = yourGameObject.get(engine(), target);
    const std::string tag = tagToLookFor.get(engine(), target);
    // Without a reference object or a tag no search runs, and the result of the previous run is
    // written again.
    if (!reference || tag.empty()) {
        closestGameObjectWithTagFound.Write(engine(), Value(closest_), target);
        return true;
    }
    closest_ = {};
    float nearest = std::numeric_limits<float>::infinity();
    const glm::vec3 from = reference->position();
    for (const ObjectRef& candidate : engine().scene().findAllWithTag(tag)) {
        const glm::vec3 apart = candidate->position() - from;
        // Squared distances order the same way as real ones, so no root is needed: an offset of
        // (3, 4, 0) counts as 25. On a tie the earlier candidate stays.
        const float squared = glm::dot(apart, apart);
        if (!closest_ || squared < nearest) {
            closest_ = candidate;
            nearest = squared;
        }
    }
    // If nothing carries the tag, the variable is left as it was, though closest_ is now empty.
    if (closest_) closestGameObjectWithTagFound.Write(engine(), Value(closest_), target);
    return true;
}

bool ActionFindGameObjectByName::RunInstant(ObjectRef target, ActionList&, int) {
    const std::string name = gameObjectNameToCheck.get(engine(), target);
    // An empty name skips the search. Either way a miss writes an empty reference, so the variable
    // never keeps an older object.
    const ObjectRef found = name.empty() ? ObjectRef{} : engine().scene().find(name);
    firstGameObjectFound.Write(engine(), Value(found), target);
    return true;
}

bool ActionFindGameObjectByTag::RunInstant(ObjectRef target, ActionList&, int) {
    const std::string tag = gameObjectTagToCheck.get(engine(), target);
    const ObjectRef found = tag.empty() ? ObjectRef{} : engine().scene().findWithTag(tag);
    firstGameObjectFound.Write(engine(), Value(found), target);
    return true;
}

namespace {

// 1 at the top of the hierarchy, 2 for a child of a top object, and so on.
int levelOf(const Object& object) {
    int level = 1;
    for (const Object* at = object.parent().get(); at; at = at->parent().get()) ++level;
    return level;
}

const Object& rootOf(const Object& object) {
    const Object* at = &object;
    while (const Object* up = at->parent().get()) at = up;
    return *at;
}

}  // namespace

void HierarchyStep::answer(ObjectRef invoker, Ask ask, int position, const VariableRef& result) {
    const Object* object = gameObjectToCheck.get(engine(), invoker).get();
    // A missing object leaves the result variable untouched.
    if (!object) return;
    const std::vector<Object*> children = childrenOf(*object);
    const int count = static_cast<int>(children.size());
    // An object without children answers with itself. The count is tested before indexing, so
    // asking for the last child at -1 is harmless.
    const auto child = [&](int at) { return count > 0 ? children[at]->ref() : object->ref(); };
    constexpr int deepest = 6;
    Value value;
    switch (ask) {
        case Ask::childCount:
            value = number(count);
            break;
        case Ask::firstChild:
            value = child(0);
            break;
        case Ask::lastChild:
            value = child(count - 1);
            break;
        case Ask::indexedChild:
            // The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in
            // order. With four children, position 7 gives index 3.
            value = child(std::clamp(position, 1, std::max(count, 1)) - 1);
            break;
        case Ask::parent:
            value = object->parent() ? object->parent() : object->ref();
            break;
        case Ask::root:
            value = rootOf(*object).ref();
            break;
        case Ask::depth: {
            const int level = levelOf(*object);
            // Depth is given only for objects with children, down to level 6: a parent on level 3
            // gives 3, while one on level 7, or a childless object on any level, gives 0.
            value = number(count == 0 || level > deepest ? 0 : level);
            break;
        }
    }
    result.Write(engine(), std::move(value), invoker);
}

void ObjectTextStep::read(ObjectRef invoker, ObjectRef object, Read what, const VariableRef& result) {
    // If the object is missing, last_ still holds the text of an earlier read, and that is written
    // again.
    if (const Object* found = object.get()) {
        switch (what) {
            case Read::name:
                last_ = found->name();
                break;
            case Read::tag:
                last_ = found->tag();
                break;
            case Read::layer:
                last_ = std::to_string(found->layer());
                break;
        }
    }
    result.Write(engine(), Value(last_), invoker);
}

bool ActionLVSetGameObjectActive::RunInstant(ObjectRef, ActionList&, int) {
    const Object* holder = gameObjectContainingListVariables.get(engine()).get();
    const ListVariable* list = holder ? ownListVariable(*holder) : nullptr;
    if (!list) return true;
    listVariablesFound = "YES";
    // Shown and hidden objects may change the list; the walk goes over the entries as they were.
    const std::vector<Value> entries = list->items();
    const int count = static_cast<int>(entries.size());
    if (count == 0) return true;
    // This index counts from 0: with four entries, -1 picks the first and 9 the last. The empty
    // list has to leave earlier, or the upper bound would be -1.
    const int chosen = std::clamp(toInt(indexOfGameObjectToSetActive.get(engine())), 0, count - 1);
    const bool hideOthers = setOtherLVGameObjectsInactive.get(engine());
    for (int at = 0; at < count; ++at) {
        Object* entry = asObject(entries[at]).get();
        // An entry without an object is passed over. If it is the chosen one, nothing is shown,
        // but the others are still hidden when hideOthers is set.
        if (!entry) continue;
        if (at == chosen)
            entry->setActive(true);
        else if (hideOthers)
            entry->setActive(false);
    }
    return true;
}

}  // namespace felumora
