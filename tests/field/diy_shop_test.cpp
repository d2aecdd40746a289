/*
 * Plays the DIY shop through key presses, touches and button calls, and checks prices, locks,
 * quantities, page turns and purchases. ShopField supplies the shop: tests set ownership and tools
 * first, open the shop with an amount of money, turn to a page and then act. Results are read from
 * labels, the cursor, the number of times a sound was played and the message window, whose text
 * tells a question from a refusal. Opening fixes some facts, such as whether a fourth page exists,
 * so the order of set-up and opening matters.
 */
#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace felumora {
namespace {

using input::KeyCode;
using testing::ShopField;

// Dereferences the result, so the variable must already exist when this is called.
std::string hint(ShopField& shop) {
    return asText(*shop.engine.variables().read("shop hint"));
}

/// Turns pages with Select until the wanted one is shown.
void toPage(ShopField& shop, int page) {
    // Four presses are enough to go round even the longest shop, and the bound keeps a page that
    // cannot be reached from looping for ever.
    for (int i = 0; i < 4 && shop.player->SHOPpage != page; ++i) {
        shop.tap(KeyCode::leftShift);
        // Lets the page turn finish before the next press.
        shop.settle();
    }
    // A failed assertion leaves this helper only; the calling test still goes on.
    ASSERT_EQ(shop.player->SHOPpage, page);
}

// Row 0 has its type owned and row 1 does not, so one page shows both the priced and the locked
// form.
TEST(DiyShop, ATypeStickerOfATypeNotOwnedHasNoPriceAndCannotBeOrdered) {
    ShopField shop;
    shop.set("friend type0", 1);
    shop.openDiyShop(5000);
    toPage(shop, 1);
    EXPECT_EQ(shop.pageLabel->text, "<2/3>");
    EXPECT_EQ(shop.prices[0]->text, "K500");
    EXPECT_FALSE(shop.locks[0]->activeSelf());
    EXPECT_EQ(shop.prices[1]->text, "");
    EXPECT_TRUE(shop.locks[1]->activeSelf());

    shop.push(KeyCode::down);
    ASSERT_EQ(shop.player->sel, 1);
    // Holding the key must leave the quantity at 1; the cursor blinks in answer, and sound 0
    // counts the blinks.
    shop.key(KeyCode::right, true);
    shop.steps(30);
    shop.key(KeyCode::right, false);
    EXPECT_EQ(shop.texts->my_item_x[1], 1);
    EXPECT_GE(shop.plays(0), 2);  // the blinks
    shop.steps(5);                // the last blink over
    // The order is refused with sound 5, and the window stays on "other6" instead of asking
    // "other9".
    shop.o();
    EXPECT_EQ(shop.plays(5), 1);
    EXPECT_TRUE(shop.cursorShown());
    EXPECT_EQ(shop.window(), "other6");

    // An owned type takes a quantity and is asked about.
    shop.push(KeyCode::up);
    shop.quantityTo(3);
    shop.o();
    EXPECT_EQ(shop.window(), "other9");
}

// The palette opens the rotate and move tools together, and the fourth tool needs all three. A
// tool that cannot be bought yet has an empty price.
TEST(DiyShop, ThePainterToolsOpenOneAfterAnother) {
    struct Case {
        float palette, rotate, move;
        bool lock1, lock2;
        std::vector<std::string> labels;
    } cases[] = {
        {0, 0, 0, true, true, {"K2000", "", "", ""}},
        {1, 0, 0, false, true, {"owned", "K1500", "K1500", ""}},
        {1, 1, 0, false, true, {"owned", "owned", "K1500", ""}},
        {1, 1, 1, false, false, {"owned", "owned", "owned", "K10000"}},
    };
    for (const auto& c : cases) {
        ShopField shop;
        shop.set("tool0", c.palette);
        shop.set("tool1", c.rotate);
        shop.set("tool2", c.move);
        shop.openDiyShop(50000);
        toPage(shop, 2);
        EXPECT_EQ(shop.lock1->activeSelf(), c.lock1) << c.palette << c.rotate << c.move;
        EXPECT_EQ(shop.lock2->activeSelf(), c.lock2) << c.palette << c.rotate << c.move;
        for (std::size_t row = 0; row < 4; ++row) EXPECT_EQ(shop.prices[row]->text, c.labels[row]) << row;
        EXPECT_EQ(shop.tilted->local.eulerAngles().z, 0);
        // A locked tool answers with the refusal sound alone.
        for (int row = 0; row < 3; ++row) shop.push(KeyCode::down);
        shop.o();
        EXPECT_EQ(shop.plays(5), c.lock2 ? 1 : 0);
        // The question appears exactly when the lock is gone, even though 50000 would pay for any
        // of these tools.
        EXPECT_EQ(shop.window() == "other9", !c.lock2);
    }
}

// The first tool costs 2000, so 3000 becomes 1000. That is less than the 1500 of the next tool,
// which gives the refusal at the end its reason.
TEST(DiyShop, ABoughtToolIsOwnedOnceAndOpensTheNextLock) {
    ShopField shop;
    shop.openDiyShop(3000);
    toPage(shop, 2);
    shop.buy();
    EXPECT_EQ(shop.value("tool0"), 1);
    EXPECT_EQ(shop.value("kane"), 1000);
    EXPECT_EQ(shop.prices[0]->text, "owned");
    EXPECT_FALSE(shop.lock1->activeSelf());
    EXPECT_EQ(shop.prices[1]->text, "K1500");
    EXPECT_EQ(shop.texts->itemmaxCheck, 2);
    EXPECT_EQ(shop.plays(4), 1);
    EXPECT_EQ(shop.count("icon anim"), 0);  // tools are not animated as stickers are
    shop.o();                               // the thanks away
    shop.o();
    // A second order of the same tool ends in a message before any question, so it cannot be paid
    // for twice.
    EXPECT_EQ(shop.window(), "other4");  // already owned
    shop.o();
    EXPECT_EQ(shop.window(), "other6");

    // Not enough money for the next tool.
    shop.push(KeyCode::down);
    shop.o();
    EXPECT_EQ(shop.window(), "other8");
    EXPECT_EQ(shop.value("tool1"), 0);
}

TEST(DiyShop, StickersAreHeldNineAtMost) {
    // With 7 held, 3 more would make 10 and are refused before the question; 2 more make exactly 9
    // and are sold.
    for (float quantity : {3.0f, 2.0f}) {
        ShopField shop;
        shop.set("mood0", 7);
        shop.openDiyShop(5000);
        shop.quantityTo(quantity);
        shop.o();
        if (quantity == 3) {
            EXPECT_EQ(shop.window(), "Too many");
            shop.o();
            EXPECT_EQ(shop.window(), "other6");
            continue;
        }
        ASSERT_EQ(shop.window(), "other9");
        shop.o();
        shop.steps(20);
        EXPECT_EQ(shop.value("mood0"), 9);
        // Two stickers cost 500 together, taken from 5000.
        EXPECT_EQ(shop.value("kane"), 4500);
        EXPECT_EQ(shop.count("icon anim"), 1);
        EXPECT_EQ(shop.texts->itemmaxCheck, 11);
    }
    // The quantity itself stops at 9.
    ShopField shop;
    // Opened without money, which shows that the quantity limit does not depend on what the player
    // can pay.
    shop.openDiyShop(0);
    shop.key(KeyCode::right, true);
    shop.steps(200);
    shop.key(KeyCode::right, false);
    EXPECT_EQ(shop.texts->my_item_x[0], 9);
}

// Going past either end carries the cursor to the near end of the neighbouring page: down arrives
// on row 0, up on row 3.
TEST(DiyShop, DownAndUpTurnThePagesAtTheEnds) {
    ShopField shop;
    shop.openDiyShop(0);
    for (int row = 0; row < 3; ++row) shop.push(KeyCode::down);
    ASSERT_EQ(shop.player->sel, 3);
    shop.push(KeyCode::down);
    EXPECT_EQ(shop.player->SHOPpage, 1);
    EXPECT_EQ(shop.player->sel, 0);
    EXPECT_EQ(shop.cursorY(), 38);
    EXPECT_EQ(shop.pageLabel->text, "<2/3>");
    shop.push(KeyCode::up);
    EXPECT_EQ(shop.player->SHOPpage, 0);
    EXPECT_EQ(shop.player->sel, 3);
    // The first four rows lie 5.5 apart, so row 3 is at 38 - 3 * 5.5 = 21.5.
    EXPECT_EQ(shop.cursorY(), 21.5f);
    // The tilt belongs to the first page and must come back with it; on the tools page the same
    // object stands at 0.
    EXPECT_NEAR(shop.tilted->local.eulerAngles().z, 2.78f, 1e-4f);
    // Up on the first row of the first page only blinks.
    for (int row = 0; row < 3; ++row) shop.push(KeyCode::up);
    const int blinks = shop.plays(0);
    shop.steps(10);
    shop.key(KeyCode::up, true);
    shop.steps(1);
    shop.key(KeyCode::up, false);
    shop.settle();
    EXPECT_EQ(shop.player->SHOPpage, 0);
    // One step with the key down gives one blink, so the difference shows that this press was
    // answered without a page turn.
    EXPECT_EQ(shop.plays(0), blinks + 1);
}

// The fourth page is decided once, on opening, from the tools and animal friends owned then, so
// both must be set before openDiyShop.
TEST(DiyShop, TheAnimalsPageFollowsTheToolsOnlyWhenItWasThereOnOpening) {
    for (bool fourth : {false, true}) {
        ShopField shop;
        if (fourth) {
            shop.set("tool3", 1);
            shop.set("rat", 1);
        }
        shop.openDiyShop(0);
        EXPECT_EQ(shop.player->diyshopPage4, fourth);
        toPage(shop, 2);
        // From row 0, three presses reach row 3 and the fourth leaves the tools: to row 5 when
        // there are three pages, to the animals' page when there are four.
        for (int row = 0; row < 4; ++row) shop.push(KeyCode::down);
        if (!fourth) {
            EXPECT_EQ(shop.player->sel, 5);
            EXPECT_EQ(shop.cursorY(), 13);
            continue;
        }
        ASSERT_EQ(shop.player->SHOPpage, 3);
        EXPECT_EQ(shop.pageLabel->text, "<4/4>");
        EXPECT_EQ(shop.names[2]->text, "");
        EXPECT_FALSE(shop.locks[0]->activeSelf());  // a rat friend is owned
        EXPECT_TRUE(shop.locks[1]->activeSelf());   // no dog friend
        EXPECT_EQ(shop.prices[0]->text, "K5000");
        EXPECT_EQ(shop.prices[1]->text, "");
        EXPECT_EQ(hint(shop), "other13");
        shop.push(KeyCode::down);
        EXPECT_EQ(shop.player->sel, 1);
        // The animals' page has two rows, so down jumps from 1 to 5 and up comes back from 5 to 1.
        shop.push(KeyCode::down);
        EXPECT_EQ(shop.player->sel, 5);
        EXPECT_EQ(shop.cursorY(), 13);
        shop.push(KeyCode::up);
        EXPECT_EQ(shop.player->sel, 1);
        // By touch the first animal shows the stickers' hint.
        shop.rows[0]->TouchSel_SHOP();
        EXPECT_EQ(shop.player->sel, 0);
        EXPECT_EQ(hint(shop), "other12");
        EXPECT_TRUE(shop.texts->itemOBJ_list[5]->activeSelf());
        // Rows 2 and 3 of the animals' page take no touch.
        shop.settle();
        shop.rows[2]->TouchSel_SHOP();
        EXPECT_EQ(shop.player->sel, 0);
        // Buying the DIY rat: flag, money refused first.
        shop.rows[0]->TouchSel_SHOP();
        // The first touch selected the row and this one acts on it. With no money and a price of
        // 5000, the answer is the money refusal.
        shop.settle();
        EXPECT_EQ(shop.window(), "other8");
    }
}

TEST(DiyShop, TheNextPageRowAndTheTouchButtonTurnPages) {
    ShopField shop;
    shop.openDiyShop(0);
    // The next-page row goes round the first three pages and keeps the cursor on itself.
    shop.player->sel = 4;
    // After the third page the row returns to the first, and sel stays 4 so that repeated presses
    // keep turning.
    for (int expected : {1, 2, 0}) {
        shop.o();
        EXPECT_EQ(shop.player->SHOPpage, expected);
        EXPECT_EQ(shop.player->sel, 4);
    }
    shop.player->sel = 2;
    // Unlike the row, the touch button sends the cursor back to the first row and locks input
    // while the page turns.
    shop.rows[0]->TouchSel_SHOP_change_page();
    EXPECT_EQ(shop.player->SHOPpage, 1);
    EXPECT_EQ(shop.player->sel, 0);
    EXPECT_TRUE(shop.locked());
    // Not while a question is open.
    shop.settle();
    shop.set("friend type0", 1);
    shop.set("kane", 5000);
    // Money and ownership changed after the page was drawn, so the page is set up again before
    // ordering.
    shop.player->sel_SHOP_DIY_page();
    shop.o();
    ASSERT_TRUE(shop.player->msgSelObj->activeSelf());
    shop.rows[0]->TouchSel_SHOP_change_page();
    EXPECT_EQ(shop.player->SHOPpage, 1);
}

// Here shop_L raises the quantity and shop_R lowers it. Both stop at the limits 9 and 1 with a
// blink, and a type sticker that is not owned refuses even an allowed change.
TEST(DiyShop, QuantityButtonsFollowThePageRules) {
    struct Case {
        int page;
        float typeOwned;
        void (PlayerMovement::*button)();
        float from, to;
        bool blinks;
    } cases[] = {
        {0, 0, &PlayerMovement::shop_L, 1, 2, false}, {0, 0, &PlayerMovement::shop_L, 9, 9, true},
        {0, 0, &PlayerMovement::shop_R, 1, 1, true},  {1, 0, &PlayerMovement::shop_L, 1, 1, true},
        {1, 1, &PlayerMovement::shop_L, 1, 2, false}, {2, 0, &PlayerMovement::shop_L, 1, 1, false},
        {3, 0, &PlayerMovement::shop_R, 1, 1, true},
    };
    for (const auto& c : cases) {
        ShopField shop;
        shop.set("friend type0", c.typeOwned);
        // Tool and dog together make the fourth page exist, which the last case needs; the other
        // cases are not affected by it.
        shop.set("tool3", 1);
        shop.set("dog", 1);
        shop.openDiyShop(0);
        toPage(shop, c.page);
        shop.texts->my_item_x[0] = c.from;
        // A value other than zero, so that a reset shows. On the tools page the button does
        // nothing at all, and 0.2 must survive.
        shop.player->menu_time = 0.2f;
        (shop.player->*c.button)();
        EXPECT_EQ(shop.texts->my_item_x[0], c.to) << c.page << c.from;
        // No step runs after the button, so a cursor hidden at this moment is the beginning of a
        // blink.
        EXPECT_EQ(!shop.cursorShown(), c.blinks) << c.page << c.from;
        EXPECT_EQ(shop.player->menu_time, c.page == 2 ? 0.2f : 0) << c.page << c.from;
    }
}

}  // namespace
}  // namespace felumora
