#pragma once

#include <string>
#include <vector>

#include "platform/script/action.h"
#include "platform/script/refs.h"

// Steps that find scene objects by name or tag, count them, walk the hierarchy and read an object's name,
// tag or layer into a variable. None waits: each is done in the frame it runs, and none stops its list.

namespace felumora {

/// The live children of an object, in order.
std::vector<Object*> childrenOf(const Object& object);

/// The list variable that an object holds as its own: the first list of its first variables component that
/// holds one. Nothing when it holds none.
ListVariable* ownListVariable(const Object& object);

/// The objects that a list holds, from its last entry to its first; entries that hold none are left out.
/// Taken before any of them is touched, so a list that changes on the way is walked as it was.
std::vector<ObjectRef> objectsLastToFirst(const ListVariable& list);

/// What the name and tag searches share: how a text is matched, and the scan over every loaded object,
/// shown or hidden, templates included, in the engine's order.
class ObjectSearch : public ScriptAction {
public:
    enum class ContainsOrEquals { Equals, Contains };
    enum class CaseSensitive { SearchIsCaseSensitive, SearchIsCaseInsensitive };

protected:
    enum class Key { name, tag };
    /// Every loaded object whose name or tag matches; an empty text matches nothing.
    std::vector<ObjectRef> matches(Key key, const std::string& text, ContainsOrEquals how,
                                   CaseSensitive letterCase) const;
};

/// A search that hands one of its matches to a variable and remembers it: a search that finds nothing
/// hands on the object of its last success (nothing before the first).
class RememberingSearch : public ObjectSearch {
public:
    std::string nameToCheck, nameToCheck1;  // this run's text and its upper-case form
    int counter = 0;                        // matches of this run
    std::vector<ObjectRef> foundGOs;        // this run's matches, in the engine's order
    ObjectRef foundGO;                      // the remembered result
    int indexa = 0;                         // the 0-based position used by this run

protected:
    enum class Pick { first, last, indexed };
    /// `position` counts from 1; below 1 is the first match, past the end the last.
    void search(ObjectRef invoker, Key key, const TextSource& text, ContainsOrEquals how, CaseSensitive letterCase,
                Pick pick, int position, const VariableRef& result);
};

#define FELUMORA_SEARCH_STEP(Class, Text, How, KeyKind, PickKind, Result)                   \
    class Class : public RememberingSearch {                                                \
    public:                                                                                 \
        TextSource Text;                                                                    \
        ContainsOrEquals How = ContainsOrEquals::Equals;                                    \
        CaseSensitive searchCase = CaseSensitive::SearchIsCaseSensitive;                    \
        VariableRef Result;                                                                 \
        bool RunInstant(ObjectRef target, ActionList&, int) override {                      \
            search(target, Key::KeyKind, Text, How, searchCase, Pick::PickKind, 1, Result); \
            return true;                                                                    \
        }                                                                                   \
    };

FELUMORA_SEARCH_STEP(ActionFindFirstGameObjectWithName, gameObjectsNameToCheck, GONamesMustEqualOrContain, name, first,
                     firstGameObjectFound)
FELUMORA_SEARCH_STEP(ActionFindFirstGameObjectWithTag, gameObjectsTagToCheck, GOTagsMustEqualOrContain, tag, first,
                     firstGameObjectFound)
FELUMORA_SEARCH_STEP(ActionFindLastGameObjectWithName, gameObjectsNameToCheck, GONamesMustEqualOrContain, name, last,
                     LastGameObjectFound)
FELUMORA_SEARCH_STEP(ActionFindLastGameObjectWithTag, gameObjectsTagToCheck, GOTagsMustEqualOrContain, tag, last,
                     LastGameObjectFound)
#undef FELUMORA_SEARCH_STEP

#define FELUMORA_INDEXED_SEARCH_STEP(Class, Text, How, KeyKind)                                                   \
    class Class : public RememberingSearch {                                                                      \
    public:                                                                                                       \
        TextSource Text;                                                                                          \
        NumberSource indexOfGameObjectWithinSearch;                                                               \
        ContainsOrEquals How = ContainsOrEquals::Equals;                                                          \
        CaseSensitive searchCase = CaseSensitive::SearchIsCaseSensitive;                                          \
        VariableRef indexedGameObjectFound;                                                                       \
        bool RunInstant(ObjectRef target, ActionList&, int) override {                                            \
            const int position = floorToInt(indexOfGameObjectWithinSearch.get(engine(), target));                 \
            search(target, Key::KeyKind, Text, How, searchCase, Pick::indexed, position, indexedGameObjectFound); \
            return true;                                                                                          \
        }                                                                                                         \
    };

FELUMORA_INDEXED_SEARCH_STEP(ActionFindIndexedGameObjectWithName, gameObjectsNameToCheck, GONamesMustEqualOrContain,
                             name)
FELUMORA_INDEXED_SEARCH_STEP(ActionFindIndexedGameObjectWithTag, gameObjectstagToCheck, GOTagsMustEqualOrContain, tag)
#undef FELUMORA_INDEXED_SEARCH_STEP

/// Writes how many loaded objects match, 0 included. Remembers nothing.
#define FELUMORA_COUNT_STEP(Class, Text, How, KeyKind)                                               \
    class Class : public ObjectSearch {                                                              \
    public:                                                                                          \
        TextSource Text;                                                                             \
        ContainsOrEquals How = ContainsOrEquals::Equals;                                             \
        CaseSensitive searchCase = CaseSensitive::SearchIsCaseSensitive;                             \
        VariableRef countOfGameObjectsFound;                                                         \
        bool RunInstant(ObjectRef target, ActionList&, int) override {                               \
            const auto found = matches(Key::KeyKind, Text.get(engine(), target), How, searchCase);   \
            countOfGameObjectsFound.Write(engine(), number(static_cast<int>(found.size())), target); \
            return true;                                                                             \
        }                                                                                            \
    };

FELUMORA_COUNT_STEP(ActionCountOfGameObjectsWithName, gameObjectsNameToCheck, GONamesMustEqualOrContain, name)
FELUMORA_COUNT_STEP(ActionCountOfGameObjectsWithTag, gameObjectsTagToCheck, GOTagsMustEqualOrContain, tag)
#undef FELUMORA_COUNT_STEP

/// The shown object carrying exactly the tag that stands nearest the reference object. The earlier object in
/// the engine's order wins a tie. Without a reference object or a tag it hands on its last result.
class ActionFindClosestGameObjectWithTag : public ScriptAction {
public:
    ObjectSource yourGameObject;
    TextSource tagToLookFor;
    VariableRef closestGameObjectWithTagFound;
    bool RunInstant(ObjectRef target, ActionList&, int) override;

private:
    ObjectRef closest_;
};

/// The engine's own lookup of one shown object by name or "/"-separated path.
class ActionFindGameObjectByName : public ScriptAction {
public:
    TextSource gameObjectNameToCheck;
    VariableRef firstGameObjectFound;
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// The engine's own lookup of one shown object with the tag.
class ActionFindGameObjectByTag : public ScriptAction {
public:
    TextSource gameObjectTagToCheck;
    VariableRef firstGameObjectFound;
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

/// What the hierarchy getters share: a missing object leaves the result alone.
class HierarchyStep : public ScriptAction {
public:
    ObjectSource gameObjectToCheck;

protected:
    enum class Ask { childCount, firstChild, lastChild, indexedChild, parent, root, depth };
    void answer(ObjectRef invoker, Ask ask, int position, const VariableRef& result);
};

class ActionGetChildCount : public HierarchyStep {
public:
    VariableRef countOfChildGameObjects;
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        answer(target, Ask::childCount, 0, countOfChildGameObjects);
        return true;
    }
};

/// The first child; the object itself when it has none.
class ActionGetFirstChild : public HierarchyStep {
public:
    VariableRef childGameObject;
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        answer(target, Ask::firstChild, 0, childGameObject);
        return true;
    }
};

/// The last child; the object itself when it has none.
class ActionGetLastChild : public HierarchyStep {
public:
    VariableRef childGameObject;
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        answer(target, Ask::lastChild, 0, childGameObject);
        return true;
    }
};

/// Child k, counted from 1 and kept within the children; the object itself when it has none.
class ActionGetIndexedChild : public HierarchyStep {
public:
    NumberSource indexOfChild;
    VariableRef childGameObject;
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        answer(target, Ask::indexedChild, floorToInt(indexOfChild.get(engine(), target)), childGameObject);
        return true;
    }
};

/// The parent; the object itself at the top.
class ActionGetParentGameObject : public HierarchyStep {
public:
    VariableRef parentGameObject;
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        answer(target, Ask::parent, 0, parentGameObject);
        return true;
    }
};

/// The top-most ancestor; the object itself at the top.
class ActionGetRootGameObject : public HierarchyStep {
public:
    VariableRef rootGameObject;
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        answer(target, Ask::root, 0, rootGameObject);
        return true;
    }
};

/// 0 for an object without children; otherwise its level, 1 at the top, up to 6, and 0 below that.
class ActionGetGameObjectDepthInHierarchy : public HierarchyStep {
public:
    VariableRef foundGameObjectDepth;
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        answer(target, Ask::depth, 0, foundGameObjectDepth);
        return true;
    }
};

/// What the text getters share: they remember the text they read last and write it again when their object
/// is missing.
class ObjectTextStep : public ScriptAction {
protected:
    enum class Read { name, tag, layer };
    void read(ObjectRef invoker, ObjectRef object, Read what, const VariableRef& result);

private:
    std::string last_;
};

#define FELUMORA_TEXT_STEP(Class, ReadKind, Result)                                        \
    class Class : public ObjectTextStep {                                                  \
    public:                                                                                \
        ObjectSource gameObjectToCheck;                                                    \
        VariableRef Result;                                                                \
        bool RunInstant(ObjectRef target, ActionList&, int) override {                     \
            read(target, gameObjectToCheck.get(engine(), target), Read::ReadKind, Result); \
            return true;                                                                   \
        }                                                                                  \
    };

FELUMORA_TEXT_STEP(ActionGetGameObjectName, name, gameObjectName)
FELUMORA_TEXT_STEP(ActionGetGameObjectTag, tag, gameObjectTag)
/// The layer number as decimal text.
FELUMORA_TEXT_STEP(ActionGetGameObjectLayer, layer, gameObjectLayer)
#undef FELUMORA_TEXT_STEP

/// The name of the object that the target names for the invoker.
class ActionObjectName2string : public ObjectTextStep {
public:
    TargetObject MyGameObject;
    VariableRef MyGameObjectName;
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        read(target, MyGameObject.resolve(engine(), target), Read::name, MyGameObjectName);
        return true;
    }
};

/// Shows one object of the list that an object holds, picked by index, and with `setOtherLVGameObjectsInactive`
/// hides the others. Its sources are read without an invoker.
class ActionLVSetGameObjectActive : public ScriptAction {
public:
    ObjectSource gameObjectContainingListVariables;
    std::string listVariablesFound = "NO";
    NumberSource indexOfGameObjectToSetActive;
    BoolSource setOtherLVGameObjectsInactive{false};
    bool RunInstant(ObjectRef target, ActionList&, int) override;
};

}  // namespace felumora
