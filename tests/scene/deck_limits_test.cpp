/*
 * Each sample deck is counted with countDeck, and atLimit is asked whether one more candidate card
 * would go past a cap.
 */
#include <gtest/gtest.h>

#include "scene/deck_editor.h"

namespace felumora::scene {
namespace {

TEST(DeckLimits, EachCappedGroupStopsAtItsCount) {
    struct Case {
        const char* what;
        std::vector<int> deck;
        int candidate;
        // True when the candidate has no room left. The candidate is not part of the deck, and a
        // half-weight card fills half a place: one Fat leaves room for another, while 1 + 0.5 =
        // 1.5 does not.
        bool limited;
    };
    const Case cases[] = {
        {"two Eaters leave room for a third", {32, 33}, 34, false},
        {"three Eaters are the most", {32, 33, 34}, 35, true},
        {"the Eater limit leaves a Kenka free", {32, 33, 34}, 1, false},
        {"two Sad and a SadFat count as two and a half Sad", {64, 65, 76}, 66, true},
        {"a Fat and a SadFat count as one and a half Fat", {128, 76}, 129, true},
        {"one Fat leaves room for a second", {128}, 129, false},
        {"one Mecha Cat is the most", {188}, 189, true},
        {"a Mecha Cat counts among the Strong", {188, 176}, 177, true},
        {"four rats and dogs are the most", {48, 49, 50, 62}, 51, true},
        {"three rats and dogs leave room", {48, 49, 62}, 63, false},
        {"two cursed cards are the most", {240, 251}, 241, true},
        {"a DIY card has no limit here", {32, 33, 34}, 1001, false},
    };
    for (const Case& c : cases) EXPECT_EQ(atLimit(countDeck(c.deck), c.candidate), c.limited) << c.what;
}

}  // namespace
}  // namespace felumora::scene
