/*
 * Plays through the item shop: choosing a row and a quantity, the question or refusal, the
 * purchase, and the ways out. While a question is open, sel holds the answer and selItem keeps the
 * row, and afterwards sel goes back to that row. Some actions lock the input or finish only after
 * a delay, so the tests let steps pass before they go on. The expected times are worked out from
 * the fixed step or bracketed by step counts, and the money and stock are checked in the engine's
 * variables.
 */
#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace felumora {
namespace {

using input::KeyCode;
using testing::ShopField;

/// Walks the row cursor down to a row of the goods with single presses.
void toRow(ShopField& shop, int row) {
    while (shop.player->sel < row) shop.push(KeyCode::down);
}

// The limit is 99 of an item: 95 owned plus 5 makes 100 and is refused, 95 plus 4 makes 99 and is
// asked about. Money equal to the price is enough, while 250 for a price of 300 is not.
TEST(ItemShop, PurchasesAreRefusedForWantOfMoneyOrRoomAndMadeOtherwise) {
    struct Case {
        const char* what;
        float money, owned;
        int row;
        float quantity;
        std::string line;  // what O types: the question, or a refusal
    } cases[] = {
        {"250 for the 300 item", 250, 0, 0, 1, "No money"},
        {"owning 95, five more", 10000, 95, 0, 5, "Too many"},
        {"owning 95, four more", 10000, 95, 0, 4, "Buy?"},
        {"exactly the price", 1500, 0, 3, 1, "Buy?"},
    };
    for (const auto& c : cases) {
        ShopField shop;
        shop.openItemShop(c.money);
        // Written before the confirm, which weighs the stock already owned together with the
        // chosen quantity.
        shop.set("item" + std::to_string(c.row), c.owned);
        toRow(shop, c.row);
        shop.quantityTo(c.quantity);
        shop.o();
        EXPECT_EQ(shop.window(), c.line) << c.what;
        // The question takes the row cursor away and shows the yes/no box, and a refusal does the
        // opposite, so the two checks mirror each other.
        EXPECT_EQ(shop.cursorShown(), c.line != "Buy?") << c.what;
        EXPECT_EQ(shop.player->msgSelObj->activeSelf(), c.line == "Buy?") << c.what;
        // Accepted cases end at the question. The rest shows that a refusal costs nothing and
        // brings the greeting back.
        if (c.line == "Buy?") continue;
        // The next confirm only takes the refusal away.
        shop.o();
        EXPECT_EQ(shop.window(), "Welcome") << c.what;
        EXPECT_FALSE(shop.player->msgSelObj->activeSelf()) << c.what;
        EXPECT_EQ(shop.value("kane"), c.money) << c.what;
        EXPECT_EQ(shop.value("item" + std::to_string(c.row)), c.owned) << c.what;
    }
}

// Three of the 400 item cost 1200, so 2000 becomes 800 and the stock goes from 2 to 5. The
// quantity stays at 3 after the purchase, which is why itemmaxCheck ends at 5 + 3 = 8.
TEST(ItemShop, YesBuysTheQuantityAfterTheThanksAndKeepsIt) {
    ShopField shop;
    shop.openItemShop(2000);
    shop.set("item1", 2);
    toRow(shop, 1);
    shop.quantityTo(3);
    EXPECT_EQ(shop.texts->item_nedan[1], 1200);
    shop.o();
    ASSERT_EQ(shop.window(), "Buy?");
    EXPECT_EQ(shop.player->selItem, 1);
    EXPECT_FALSE(shop.locked());  // the question is typed: yes and no may be given

    shop.tap(KeyCode::z);  // yes
    EXPECT_TRUE(shop.locked());
    EXPECT_TRUE(shop.cursorShown());
    EXPECT_FALSE(shop.player->msgSelObj->activeSelf());
    // Back on the row that was bought: the yes was given at answer 0, so the row has to come from
    // what was remembered.
    EXPECT_EQ(shop.player->sel, 1);
    // Nothing changes hands until the thanks have stood for 0.3 s.
    shop.steps(13);
    EXPECT_EQ(shop.value("kane"), 2000);
    EXPECT_EQ(shop.plays(4), 0);
    shop.steps(3);
    EXPECT_EQ(shop.value("kane"), 800);
    EXPECT_EQ(shop.value("item1"), 5);
    EXPECT_EQ(shop.plays(4), 1);
    EXPECT_EQ(shop.count("icon anim"), 1);
    EXPECT_EQ(shop.texts->my_item_x[1], 3);
    EXPECT_EQ(shop.texts->itemmaxCheck, 8);
    shop.settle();
    EXPECT_EQ(shop.window(), "Thanks");
    shop.o();
    EXPECT_EQ(shop.window(), "Welcome");
    EXPECT_EQ(shop.value("kane"), 800);
}

// The three ways to say no must end in the same state, so one set of checks serves them all, each
// on a new shop.
TEST(ItemShop, NoBuysNothingAndPutsTheCursorBack) {
    enum How { triangle, start, twoTapsOnNo };
    for (How how : {triangle, start, twoTapsOnNo}) {
        ShopField shop;
        shop.openItemShop(5000);
        toRow(shop, 2);
        shop.o();
        ASSERT_EQ(shop.window(), "Buy?");
        if (how == triangle) shop.tap(KeyCode::x);
        if (how == start) shop.tap(KeyCode::tab);
        if (how == twoTapsOnNo) {
            shop.player->TouchSel2();
            // Here sel is 1 because it counts answers, not rows. After the second tap it must be 2
            // again, the row the question was asked from.
            EXPECT_EQ(shop.player->sel, 1);
            shop.player->TouchSel2();
        }
        EXPECT_EQ(shop.plays(1), 1) << how;
        EXPECT_TRUE(shop.cursorShown()) << how;
        EXPECT_FALSE(shop.player->msgSelObj->activeSelf()) << how;
        EXPECT_EQ(shop.player->sel, 2) << how;
        EXPECT_EQ(shop.window(), "Welcome") << how;
        // Longer than a yes needs to take the money, so a purchase started by mistake would show
        // up here.
        shop.steps(30);
        EXPECT_EQ(shop.value("kane"), 5000) << how;
        EXPECT_EQ(shop.value("item2"), 0) << how;
    }
}

// With the surcharge the 400 item is shown as K500 and 1000 becomes 500; when free it stays K400
// and 600 is left. The surcharge must not reach item_nedan_default, or it would pile up with later
// visits.
TEST(ItemShop, TheOrderServiceChargesAHundredMoreUnlessFreeAndLeavesThePricesAsTheyWere) {
    for (bool free : {false, true}) {
        ShopField shop;
        shop.player->free = free;
        shop.set("kane", 1000);
        // Yes to the menu's order-service question.
        ShopField::show(shop.player->MenuOBJ);
        ShopField::show(shop.player->msgSelObj);
        // The value 1 makes the yes run selYES_menuShop, the order service, out of the questions
        // the menu can ask.
        shop.player->Menu_SEL_event = 1;
        shop.tap(KeyCode::z);
        EXPECT_EQ(shop.count("selYES_menuShop"), 1);
        EXPECT_EQ(shop.window(), "Welcome");
        EXPECT_EQ(shop.prices[1]->text, free ? "K400" : "K500");
        // The test swaps the screens by hand, as the row keys need the shop open and the menu out
        // of the way.
        ShopField::show(shop.player->MenuOBJ, false);
        ShopField::show(shop.player->SHOP_OBJ);
        toRow(shop, 1);
        shop.buy();
        EXPECT_EQ(shop.value("kane"), free ? 600 : 500) << free;

        shop.o();  // the thanks away
        // From row 1 the three presses go to 2, 3 and 5: the exit row has number 5, and 4 is
        // skipped.
        shop.push(KeyCode::down);
        shop.push(KeyCode::down);
        shop.push(KeyCode::down);
        ASSERT_EQ(shop.player->sel, 5);
        shop.o();
        // Leaving the order service runs its own list and resets Menu_SEL_event; shopXact belongs
        // to the keeper's shop, and X_GameButtonEvent stays false here, while it becomes true
        // there.
        EXPECT_EQ(shop.count("shopMenuXact"), 1);
        EXPECT_EQ(shop.count("shopXact"), 0);
        EXPECT_EQ(shop.player->Menu_SEL_event, 0);
        EXPECT_FALSE(shop.story->X_GameButtonEvent);
        EXPECT_EQ(shop.texts->item_nedan_default, (std::vector<float>{300, 400, 500, 1000}));
    }
}

TEST(ItemShop, TheExitRowLeavesTheKeepersShop) {
    ShopField shop;
    shop.openItemShop(0);
    toRow(shop, 3);
    shop.push(KeyCode::down);
    ASSERT_EQ(shop.player->sel, 5);
    EXPECT_TRUE(shop.exitMarker->activeSelf());
    EXPECT_EQ(asText(*shop.engine.variables().read("shop hint")), "other3");
    shop.o();
    EXPECT_EQ(shop.count("shopXact"), 1);
    EXPECT_EQ(shop.player->sel, 0);
    // Leaving takes away both moving and O, and nothing in this test gives them back.
    EXPECT_FALSE(shop.player->canmove);
    EXPECT_FALSE(shop.player->canO);
    EXPECT_TRUE(shop.story->X_GameButtonEvent);
}

/// The step on which each change of the watched value came, while a direction is held.
std::vector<int> changes(ShopField& shop, KeyCode direction, int steps, const std::function<float()>& watch) {
    // Steps count from 1, so a value that changes on the first step after the press is recorded as
    // 1. The value is compared after every step and changes in both directions are recorded. The
    // key is let go at the end without a further step, so the release takes effect only when the
    // caller steps again.
    std::vector<int> at;
    float last = watch();
    shop.key(direction, true);
    for (int step = 1; step <= steps; ++step) {
        shop.steps(1);
        if (watch() != last) at.push_back(step);
        last = watch();
    }
    shop.key(direction, false);
    return at;
}

// The rows lie 5.5 apart at 32.5, 27 and 21.5, with the exit row at 13. Holding on does not wrap
// to the top: the row stays at 5 and the cursor blinks instead.
TEST(ItemShop, HoldingDownWalksTheRowsAndBlinksOnTheExitRow) {
    ShopField shop;
    shop.openItemShop(0);
    std::vector<int> rows;
    std::vector<float> heights;
    int blinks = 0;
    bool wasShown = true;
    shop.key(KeyCode::down, true);
    for (int step = 1; step <= 100; ++step) {
        const int before = shop.player->sel;
        shop.steps(1);
        if (shop.player->sel != before) {
            rows.push_back(shop.player->sel);
            heights.push_back(shop.cursorY());
        }
        // Counts the change from shown to hidden, so a blink that lasts several steps counts once.
        if (wasShown && !shop.cursorShown()) ++blinks;
        wasShown = shop.cursorShown();
    }
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(heights, (std::vector<float>{32.5f, 27, 21.5f, 13}));
    EXPECT_GE(blinks, 2);
    EXPECT_EQ(shop.window(), "Welcome");
}

TEST(ItemShop, HeldKeysRepeatAtTheShopsIntervals) {
    const float step = Clock::fixedDeltaTime;
    // A row move locks the input for 0.125 s, during which the clock stands; then 0.125 s more are counted.
    {
        ShopField shop;
        shop.openItemShop(0);
        const auto at = changes(shop, KeyCode::down, 40, [&] { return float(shop.player->sel); });
        ASSERT_EQ(at.size(), 3u);
        // The small amount taken off keeps a quotient that should be whole from being rounded up
        // by float error. With a step of 0.02, for example, 0.125 / 0.02 = 6.25 gives 7 steps for
        // the pause and 7 for the repeat, 14 between two moves.
        const int pause = int(std::ceil(0.125f / step)), repeat = int(std::ceil(0.125f / step - 1e-4f));
        EXPECT_EQ(at[0], 1);  // at once: the clock starts full
        EXPECT_EQ(at[1] - at[0], pause + repeat);
        EXPECT_EQ(at[2] - at[1], pause + repeat);
    }
    // Quantities change every 0.25 s and stop at 99 without wrapping.
    {
        ShopField shop;
        shop.openItemShop(0);
        const auto at = changes(shop, KeyCode::right, 40, [&] { return shop.texts->my_item_x[0]; });
        ASSERT_GE(at.size(), 3u);
        EXPECT_EQ(at[1] - at[0], int(std::ceil(0.25f / step)));
        EXPECT_EQ(at[2] - at[1], int(std::ceil(0.25f / step)));
        // The quantity starts at 1, so n changes leave n + 1. Four changes, for instance, would
        // read FAKx5 and K1500.
        EXPECT_EQ(shop.names[0]->text, "FAKx" + std::to_string(at.size() + 1));
        EXPECT_EQ(shop.prices[0]->text, "K" + std::to_string(300 * (at.size() + 1)));
    }
    // Left at 1 blinks, every 0.225 s counted while the cursor is lit, and never wraps to 99.
    {
        ShopField shop;
        shop.openItemShop(0);
        std::vector<int> dark;
        bool lit = true;
        shop.key(KeyCode::left, true);
        // Not done with changes(), which would also record the moments when the cursor lights up
        // again; only the steps on which it goes dark are wanted.
        for (int s = 1; s <= 60; ++s) {
            shop.steps(1);
            if (lit && !shop.cursorShown()) dark.push_back(s);
            lit = shop.cursorShown();
        }
        EXPECT_EQ(shop.texts->my_item_x[0], 1);
        ASSERT_GE(dark.size(), 3u);
        // The blink is dark for 0.05 s, which the clock does not count.
        const int darkSteps = int(std::ceil(0.05f / step)), repeat = int(std::ceil(0.225f / step));
        EXPECT_EQ(dark[0], 1);
        EXPECT_EQ(dark[1] - dark[0], darkSteps + repeat);
        EXPECT_EQ(shop.plays(0), int(dark.size()));
    }
}

// shop_L raises the quantity and shop_R lowers it. Each is called twice from one below its limit,
// so the first call moves and the second meets the limit.
TEST(ItemShop, TheQuantityButtonsStayBetweenOneAndNinetyNine) {
    ShopField shop;
    shop.openItemShop(0);
    shop.texts->my_item_x[0] = 98;
    shop.player->shop_L();
    shop.player->shop_L();
    EXPECT_EQ(shop.texts->my_item_x[0], 99);
    EXPECT_FALSE(shop.cursorShown());  // the blink at 99
    // Lets the blink end before the other limit is tried.
    shop.steps(5);
    shop.texts->my_item_x[0] = 2;
    shop.player->shop_R();
    shop.player->shop_R();
    EXPECT_EQ(shop.texts->my_item_x[0], 1);
    // Of the four calls, two change the quantity and two are stopped at a limit; the list must
    // have run twice, not four times.
    EXPECT_EQ(shop.count("cursor anim"), 2);
}

TEST(ItemShop, ATapSelectsARowAndASecondTapConfirmsIt) {
    ShopField shop;
    shop.openItemShop(1000);
    shop.rows[2]->TouchSel_SHOP();
    EXPECT_EQ(shop.player->sel, 2);
    EXPECT_EQ(shop.cursorY(), 27);
    EXPECT_EQ(shop.card->sprite, shop.pictures[2]);
    EXPECT_TRUE(shop.texts->itemOBJ_list[2]->activeSelf());
    // None owned plus a chosen quantity of 1.
    EXPECT_EQ(shop.texts->itemmaxCheck, 1);
    EXPECT_TRUE(shop.locked());
    EXPECT_FALSE(shop.player->msgSelObj->activeSelf());
    // The first tap leaves the input locked, so the lock has to run out before the second tap can
    // count as a confirm.
    shop.settle();
    shop.rows[2]->TouchSel_SHOP();
    shop.settle();
    EXPECT_EQ(shop.window(), "Buy?");
    EXPECT_EQ(shop.player->selItem, 2);

    // Taps on the exit row select it without leaving.
    ShopField other;
    other.openItemShop(0);
    // The fifth entry of rows stands for the exit, whose sel is 5 and not its index 4. It has no
    // goods to show, so the details background is hidden and the card has no picture.
    other.rows[4]->TouchSel_SHOP();
    EXPECT_EQ(other.player->sel, 5);
    EXPECT_TRUE(other.exitMarker->activeSelf());
    EXPECT_FALSE(other.detailsBG->activeSelf());
    EXPECT_EQ(other.card->sprite, nullptr);
    EXPECT_EQ(other.count("shopXact"), 0);
}

}  // namespace
}  // namespace felumora
