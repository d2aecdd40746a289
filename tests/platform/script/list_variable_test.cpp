#include <gtest/gtest.h>

#include "platform/script/variables.h"

namespace felumora {
namespace {

TEST(ListVariable, ASilentSwapMovesItemsWithoutTellingAnyone) {
    ListVariable list;
    for (float x : {1.0f, 2.0f, 3.0f}) list.Insert(x, ListPosition::Last);
    int notices = 0;
    list.watch([&] { ++notices; });
    list.swapSilently(0, 2);
    list.swapSilently(1, 3);   // outside the list
    list.swapSilently(-1, 0);  // likewise
    EXPECT_EQ(list.items(), (std::vector<Value>{3.0f, 2.0f, 1.0f}));
    EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace felumora

namespace felumora {
namespace {

// A fresh start of the game finds every global at the value it was last declared with and every list empty,
// whatever was written since.
TEST(VariableStore, RestartingPutsBackTheDeclaredValuesAndEmptiesTheLists) {
    VariableStore store;
    store.declare("money", number(100));
    store.declare("name", std::string("Gen"));
    store.declare("name", std::string("Ana"));  // declared again: this is where it starts from now
    store.declareList("deck", ValueKind::number).Insert(number(3), ListPosition::Last);
    store.write("money", number(7));
    store.write("name", std::string("Bia"));
    int heard = 0;
    store.global("money")->watch([&heard](const Value&) { ++heard; });
    store.restartAll();
    EXPECT_EQ(asNumber(*store.read("money")), 100);
    EXPECT_EQ(asText(*store.read("name")), "Ana");
    EXPECT_EQ(store.list("deck")->count(), 0);
    EXPECT_EQ(heard, 1) << "a watcher hears the value come back";
}

}  // namespace
}  // namespace felumora
