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
