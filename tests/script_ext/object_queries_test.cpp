/*
 * Runs steps that search the scene, walk its hierarchy or read texts from an object, and checks
 * the global variables they write. The fixture builds four objects, and the expected answers rest
 * on their creation order, on one being hidden and on one being a template. A test binds a step's
 * result to a global, runs the step and reads the global back. Where a miss matters, the global is
 * given a known value first, which tells a step that writes nothing from one that writes an empty
 * or earlier result. The kinds of step differ on just this point.
 */
#include "script_ext/object_queries.h"

#include <cmath>
#include <limits>

#include "script_ext/object_scene.h"

namespace felumora {
namespace {

using Search = ObjectSearch;
using How = Search::ContainsOrEquals;
using Case = Search::CaseSensitive;

/// A cat in the open, a hidden big cat below it, a template cat and a dog, in this order.
struct Queries : testing::ObjectScene {
    // Members are initialised in the order they are declared, and that sets the order of matches:
    // Cat is 1, bigCAT 2 and the template 3. Moving a line would change the index, first and last
    // answers, and cat must come before bigCat, which takes it as parent.
    Object& cat = make("Cat", {}, "noraneko");
    Object& bigCat = make("bigCAT", cat.ref(), "noraneko");
    Object& templateCat = engine.scene().createTemplate("cat");
    Object& dog = make("Dog", {}, "inu");
    /// Binds a step's result field to a global variable and hands the step back.
    template <class Step>
    Step& with(Step& step, VariableRef Step::*result, const char* name = "found") {
        // The result fields have different names from step to step, so the caller passes the field
        // as a member pointer.
        step.*result = VariableRef::global(name);
        return step;
    }
    Queries() {
        bigCat.setActive(false);
        global("found");
        global("count");
        global("text", Value(std::string("before")));
    }
};

TEST_F(Queries, SearchesLookAtEveryLoadedObjectUnderTheirMatchRules) {
    struct Row {
        bool byTag;
        const char* text;
        How how;
        Case letterCase;
        int count;
    };
    const Row rows[] = {
        {false, "cat", How::Equals, Case::SearchIsCaseSensitive, 1},      // only the template is spelled so
        {false, "cat", How::Equals, Case::SearchIsCaseInsensitive, 2},    // Cat and cat
        {false, "cat", How::Contains, Case::SearchIsCaseSensitive, 1},    // bigCAT has other letters
        {false, "cat", How::Contains, Case::SearchIsCaseInsensitive, 3},  // the hidden one too
        {false, "CAT", How::Contains, Case::SearchIsCaseSensitive, 1},
        {false, "", How::Contains, Case::SearchIsCaseInsensitive, 0},  // no text finds nothing
        {true, "noraneko", How::Equals, Case::SearchIsCaseSensitive, 2},
        {true, "nora", How::Equals, Case::SearchIsCaseSensitive, 0},
        {true, "NORA", How::Contains, Case::SearchIsCaseInsensitive, 2},
        {true, "neko", How::Contains, Case::SearchIsCaseSensitive, 2},
    };
    for (const auto& row : rows) {
        // Each branch fills the fields of its own step type, and the base pointer lets one run and
        // one check serve both.
        ScriptAction* step;
        if (row.byTag) {
            // this-> is needed because the local pointer named step hides the fixture's function
            // of that name.
            auto& count = this->step<ActionCountOfGameObjectsWithTag>();
            count.gameObjectsTagToCheck = std::string(row.text);
            count.GOTagsMustEqualOrContain = row.how;
            count.searchCase = row.letterCase;
            count.countOfGameObjectsFound = VariableRef::global("count");
            step = &count;
        } else {
            auto& count = this->step<ActionCountOfGameObjectsWithName>();
            count.gameObjectsNameToCheck = std::string(row.text);
            count.GONamesMustEqualOrContain = row.how;
            count.searchCase = row.letterCase;
            count.countOfGameObjectsFound = VariableRef::global("count");
            step = &count;
        }
        // -1 cannot be a count, so a search without matches is seen to write 0 and not to skip the
        // write.
        global("count", Value(-1.0f));
        EXPECT_EQ(frames(*step), 0) << row.text;
        EXPECT_EQ(engine.variables().read("count"), number(row.count)) << row.text << " tag " << row.byTag;
    }
}

TEST_F(Queries, TheIndexCountsFromOneAndStaysWithinTheMatches) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // CAT matches three objects when case is ignored. The index is cut to a whole number, so 2.9
    // picks the second, and is held within 1 to 3, so -3 gives the first and 99 the last. 1e30
    // does not fit an int and NAN has no whole value, so converting them unchecked would be
    // undefined in C++.
    const std::pair<float, Object*> rows[] = {
        {1, &cat},       {0, &cat},         {-3, &cat},         {2, &bigCat},
        {2.9f, &bigCat}, {3, &templateCat}, {99, &templateCat}, {1e30f, &templateCat},
        {nan, &cat},
    };
    for (const auto& [index, expected] : rows) {
        auto& find = step<ActionFindIndexedGameObjectWithName>();
        find.gameObjectsNameToCheck = std::string("CAT");
        find.GONamesMustEqualOrContain = How::Contains;
        find.searchCase = Case::SearchIsCaseInsensitive;
        find.indexOfGameObjectWithinSearch = index;
        find.indexedGameObjectFound = VariableRef::global("found");
        EXPECT_TRUE(run(find));
        EXPECT_EQ(objectIn("found"), expected->ref()) << index;
        // counter holds the number of matches, whatever index was asked for.
        EXPECT_EQ(find.counter, 3);
    }
    auto& first = step<ActionFindFirstGameObjectWithTag>();
    first.gameObjectsTagToCheck = std::string("noraneko");
    first.firstGameObjectFound = VariableRef::global("found");
    run(first);
    EXPECT_EQ(objectIn("found"), cat.ref());
    auto& last = step<ActionFindLastGameObjectWithTag>();
    last.gameObjectsTagToCheck = std::string("noraneko");
    last.LastGameObjectFound = VariableRef::global("found");
    run(last);
    EXPECT_EQ(objectIn("found"), bigCat.ref());
}

TEST_F(Queries, ASearchThatFindsNothingHandsOnItsLastSuccess) {
    auto& find = step<ActionFindLastGameObjectWithName>();
    find.LastGameObjectFound = VariableRef::global("found");
    // found starts with dog, so the empty result below shows that a miss writes even when there
    // was no earlier hit.
    global("found", Value(dog.ref()));
    find.gameObjectsNameToCheck = std::string("Lion");
    run(find);
    EXPECT_FALSE(objectIn("found"));  // nothing found yet: nothing to hand on
    find.gameObjectsNameToCheck = std::string("Cat");
    run(find);
    find.gameObjectsNameToCheck = std::string("Lion");
    // Set back to dog so that cat can only come from the step's own memory of its last hit, not
    // from what the variable held.
    global("found", Value(dog.ref()));
    run(find);
    EXPECT_EQ(objectIn("found"), cat.ref());
    // The search reads its text for the invoker, so a local binding names the invoker's own variable.
    Object& asker = make("asker");
    asker.add<LocalVariables>().declare("wanted", Value(std::string("Dog")));
    find.gameObjectsNameToCheck = TextSource::local("wanted");
    run(find, asker.ref());
    EXPECT_EQ(objectIn("found"), dog.ref());
}

TEST_F(Queries, LookupsOfOneObjectSeeOnlyShownOnes) {
    Object& kitten = make("kitten", cat.ref(), "noraneko");
    auto& byName = step<ActionFindGameObjectByName>();
    byName.firstGameObjectFound = VariableRef::global("found");
    // A slash leads from parent to child. bigCAT is hidden and cat is only a template, so neither
    // is found, though the searches above count both. Cat is not taken for cat either, so letter
    // case matters.
    const std::pair<const char*, Object*> names[] = {
        {"Cat", &cat}, {"Cat/kitten", &kitten}, {"bigCAT", nullptr}, {"cat", nullptr}, {"", nullptr}};
    for (const auto& [name, expected] : names) {
        // Unlike the searches, a miss here replaces dog with an empty reference and does not hand
        // on the hit of an earlier row.
        global("found", Value(dog.ref()));
        byName.gameObjectNameToCheck = std::string(name);
        run(byName);
        EXPECT_EQ(objectIn("found"), expected ? expected->ref() : ObjectRef{}) << name;
    }
    auto& byTag = step<ActionFindGameObjectByTag>();
    byTag.gameObjectTagToCheck = std::string("inu");
    byTag.firstGameObjectFound = VariableRef::global("found");
    run(byTag);
    EXPECT_EQ(objectIn("found"), dog.ref());
}

TEST_F(Queries, TheClosestTaggedObjectIsShownAndTheEarlierWinsATie) {
    Object& me = make("me");
    me.local.position = {10, 0, 0};
    cat.local.position = {0, 0, 0};
    // left and right both end up 2 away from me, and left wins because it was created first. The
    // other shown candidate, cat, is 10 away.
    Object& left = make("left", {}, "noraneko");
    Object& right = make("right", {}, "noraneko");
    left.local.position = {8, 0, 0};
    right.local.position = {12, 0, 0};
    // Freed from cat, bigCat is hidden by its own flag alone, and its position no longer depends
    // on a parent.
    bigCat.setParent({});
    bigCat.local.position = {10, 0, 0.5f};  // nearest, but hidden
    auto& closest = step<ActionFindClosestGameObjectWithTag>();
    closest.yourGameObject = me.ref();
    closest.tagToLookFor = std::string("noraneko");
    closest.closestGameObjectWithTagFound = VariableRef::global("found");
    run(closest);
    EXPECT_EQ(objectIn("found"), left.ref());

    // Without a reference it hands on what it found; a tag nobody carries writes nothing.
    closest.yourGameObject = ObjectRef{};
    global("found");
    run(closest);
    EXPECT_EQ(objectIn("found"), left.ref());
    closest.yourGameObject = me.ref();
    closest.tagToLookFor = std::string("kitsune");
    global("found", Value(dog.ref()));
    run(closest);
    EXPECT_EQ(objectIn("found"), dog.ref());
}

TEST_F(Queries, HierarchyGettersAnswerForChildrenParentsRootsAndDepth) {
    // top > a, b, c; c > deep chain of six more levels.
    Object& top = make("top");
    Object& a = make("a", top.ref());
    make("b", top.ref());
    Object& c = make("c", top.ref());
    // chain[0] is c on level 2, so chain[n] is on level n + 2 and the last entry, chain[6], on
    // level 8. The object on level 7 thus still has a child, and its depth of 0 comes from the
    // limit and not from being a leaf.
    std::vector<Object*> chain{&c};
    for (int level = 3; level <= 8; ++level) chain.push_back(&make("level", chain.back()->ref()));
    Object& gone = make("gone", top.ref());
    engine.scene().destroy(gone.ref());  // still listed until the frame ends, but no child any more

    struct Row {
        const char* what;
        Object* object;
        float index;
        Value expected;
    };
    // An object without children answers the child getters with itself, and a top object is its
    // own parent. Indexes are held within the children: 5 gives the last, c, and -2 the first, a.
    // Depth is 1 for the top and reaches 6 in these rows for objects that have a child.
    const Row rows[] = {
        {"count", &top, 0, number(3)},
        {"count", &a, 0, number(0)},
        {"first", &top, 0, Value(a.ref())},
        {"first", &a, 0, Value(a.ref())},
        {"last", &top, 0, Value(c.ref())},
        {"indexed", &top, 5, Value(c.ref())},
        {"indexed", &top, -2, Value(a.ref())},
        {"indexed", &a, 2, Value(a.ref())},
        {"parent", &a, 0, Value(top.ref())},
        {"parent", &top, 0, Value(top.ref())},
        {"root", chain.back(), 0, Value(top.ref())},
        {"depth", &top, 0, number(1)},
        {"depth", &a, 0, number(0)},        // a leaf
        {"depth", chain[3], 0, number(5)},  // level 5 with a child
        {"depth", chain[4], 0, number(6)},
        {"depth", chain[5], 0, number(0)},  // level 7: too deep
    };
    // Returns the shared base so that the loop can set gameObjectToCheck whatever the kind. Each
    // call adds a new step, so no row starts with the answer of an earlier one. A name without a
    // branch of its own ends at the indexed getter.
    const auto getter = [&](const std::string& what, float index) -> HierarchyStep& {
        if (what == "count") return with(step<ActionGetChildCount>(), &ActionGetChildCount::countOfChildGameObjects);
        if (what == "first") return with(step<ActionGetFirstChild>(), &ActionGetFirstChild::childGameObject);
        if (what == "last") return with(step<ActionGetLastChild>(), &ActionGetLastChild::childGameObject);
        if (what == "parent")
            return with(step<ActionGetParentGameObject>(), &ActionGetParentGameObject::parentGameObject);
        if (what == "root") return with(step<ActionGetRootGameObject>(), &ActionGetRootGameObject::rootGameObject);
        if (what == "depth")
            return with(step<ActionGetGameObjectDepthInHierarchy>(),
                        &ActionGetGameObjectDepthInHierarchy::foundGameObjectDepth);
        auto& indexed = with(step<ActionGetIndexedChild>(), &ActionGetIndexedChild::childGameObject);
        indexed.indexOfChild = index;
        return indexed;
    };
    for (const auto& row : rows) {
        HierarchyStep& step = getter(row.what, row.index);
        step.gameObjectToCheck = row.object->ref();
        global("found");
        EXPECT_EQ(frames(step), 0);
        EXPECT_EQ(engine.variables().read("found"), row.expected) << row.what << " of level " << row.object->name();
        // A missing object leaves the result alone.
        step.gameObjectToCheck = ObjectRef{};
        // The step has just found an answer, so the kept text shows that it does not write that
        // answer again, as the text getters below do.
        global("found", Value(std::string("kept")));
        run(step);
        EXPECT_EQ(engine.variables().read("found"), Value(std::string("kept"))) << row.what;
    }
}

TEST_F(Queries, TextGettersWriteTheirLastTextAgainWhenTheObjectIsMissing) {
    dog.setLayer(8);
    auto& name = with(step<ActionGetGameObjectName>(), &ActionGetGameObjectName::gameObjectName, "text");
    auto& tag = with(step<ActionGetGameObjectTag>(), &ActionGetGameObjectTag::gameObjectTag, "text");
    auto& layer = with(step<ActionGetGameObjectLayer>(), &ActionGetGameObjectLayer::gameObjectLayer, "text");
    struct Row {
        ScriptAction* step;
        // Points to the field inside the step, so the loop can bind another object without knowing
        // the step's type.
        ObjectSource* source;
        const char* expected;
    };
    const Row rows[] = {{&name, &name.gameObjectToCheck, "Dog"},
                        {&tag, &tag.gameObjectToCheck, "inu"},
                        {&layer, &layer.gameObjectToCheck, "8"}};
    for (const auto& row : rows) {
        *row.source = dog.ref();
        run(*row.step);
        EXPECT_EQ(engine.variables().read("text"), Value(std::string(row.expected)));
        *row.source = ObjectRef{};
        // Cleared so that the expected text can only come from a second write and is not left over
        // from the first.
        global("text");
        run(*row.step);
        EXPECT_EQ(engine.variables().read("text"), Value(std::string(row.expected)));
    }
    // Before any object was read, a missing one writes the empty text.
    auto& fresh = with(step<ActionObjectName2string>(), &ActionObjectName2string::MyGameObjectName, "text");
    fresh.MyGameObject = TargetObject::invoker();
    // The variable still holds the layer text 8 here, so the empty text below must have been
    // written by this run.
    run(fresh);
    EXPECT_EQ(engine.variables().read("text"), Value(std::string()));
    run(fresh, cat.ref());
    EXPECT_EQ(engine.variables().read("text"), Value(std::string("Cat")));
}

TEST_F(Queries, OneObjectOfAHeldListIsShownAndTheOthersHiddenOnRequest) {
    Object& holder = make("holder");
    std::vector<Object*> entries;
    auto& list = holder.add<LocalVariables>().declareList("pets", ValueKind::object);
    for (int i = 0; i < 5; ++i) {
        entries.push_back(&make("pet" + std::to_string(i)));
        list.Insert(Value(entries.back()->ref()), ListPosition::Last);
    }
    list.Insert(Value(), ListPosition::Index, 1);  // an entry that holds no object
    // entries mirrors the list, with a null for the empty entry at position 1. Both then run pet0,
    // nothing, pet1, pet2, pet3, pet4, so entries[2] is pet1.
    entries.insert(entries.begin() + 1, nullptr);
    auto& show = step<ActionLVSetGameObjectActive>();
    show.indexOfGameObjectToSetActive = 2.9f;  // cut toward zero
    run(show);
    EXPECT_EQ(show.listVariablesFound, "NO");  // no object given yet

    show.gameObjectContainingListVariables = holder.ref();
    for (Object* entry : entries)
        if (entry) entry->setActive(false);
    // Another entry is already on. As long as hiding the others is not asked for, it has to stay
    // on.
    entries[4]->setActive(true);
    EXPECT_EQ(frames(show), 0);
    EXPECT_EQ(show.listVariablesFound, "YES");
    EXPECT_TRUE(entries[2]->activeSelf());
    EXPECT_TRUE(entries[4]->activeSelf());  // left as it was
    EXPECT_FALSE(entries[3]->activeSelf());

    show.setOtherLVGameObjectsInactive = true;
    // Positions count from zero here, unlike the search index above: -4 is held at 0, 99 at the
    // last entry, 5, and 3.5 is cut to 3.
    for (const auto& [index, shown] : {std::pair{-4.0f, 0}, {99.0f, 5}, {3.5f, 3}}) {
        show.indexOfGameObjectToSetActive = index;
        run(show);
        // The whole list is checked because the entry shown for the previous index must be off
        // again.
        for (int at = 0; at < 6; ++at)
            if (entries[at]) {
                EXPECT_EQ(entries[at]->activeSelf(), at == shown) << index << " entry " << at;
            }
    }
}

}  // namespace
}  // namespace felumora
