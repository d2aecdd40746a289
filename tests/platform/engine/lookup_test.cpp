/*
 * Checks finding components by the name of their type, and references that notice when their
 * target goes. Both work on live objects of an Engine, and removal shows in the references at
 * once, without a frame in between.
 */
#include "platform/engine/lookup.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace felumora {
namespace {

struct Paw : Component {};
namespace inner {
struct Tail : Component {};
template <class T>
struct Holder : Component {};
}  // namespace inner

TEST(Lookup, ComponentsAreFoundByTheirOwnTypeName) {
    Engine engine;
    Object& cat = engine.scene().create("cat");
    auto& paw = cat.add<Paw>();
    auto& tail = cat.add<inner::Tail>();
    cat.add<inner::Holder<inner::Tail>>();
    EXPECT_EQ(typeName(paw), "Paw");
    EXPECT_EQ(typeName(tail), "Tail");
    EXPECT_EQ(findComponent(cat, "Tail"), &tail);
    // Namespaces are dropped from the type's own name but kept in its template arguments. Cutting
    // at the last "::" would leave only "Tail>".
    EXPECT_EQ(typeName(*cat.components().back()), "Holder<felumora::(anonymous namespace)::inner::Tail>");
    EXPECT_EQ(findComponent(cat, "Component"), nullptr);  // the base type is not the own type
    EXPECT_EQ(findComponent(cat, ""), nullptr);
}

TEST(Lookup, AComponentRefReadsAsNothingOnceItsComponentOrObjectGoes) {
    Engine engine;
    Object& cat = engine.scene().create("cat");
    auto& paw = cat.add<Paw>();
    auto& tail = cat.add<inner::Tail>();
    ComponentRef<Paw> toPaw = &paw;
    ComponentRef<inner::Tail> toTail = &tail;
    EXPECT_EQ(toPaw.get(), &paw);
    EXPECT_FALSE(ComponentRef<Paw>());
    // Removing one component empties only the references to it; the other goes empty when the
    // object is destroyed.
    cat.removeComponent(&paw);
    EXPECT_FALSE(toPaw);
    EXPECT_TRUE(toTail);
    engine.scene().destroy(cat.ref());
    EXPECT_FALSE(toTail);
}

}  // namespace
}  // namespace felumora
