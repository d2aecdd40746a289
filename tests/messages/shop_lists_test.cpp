/*
 * Drives the shop panel through the message window fixture and reads back what its four rows and
 * its message line show. Tests change a quantity, a page or an unlock variable, run a frame, and
 * compare the labels. A row is redrawn when its quantity in my_item_x differs from the one
 * remembered in last_item_x, so a changed page or unlock shows after that memory is reset. The
 * last test follows the spoken lines of a purchase, which use the same typewriter as other
 * messages.
 */
#include <gtest/gtest.h>

#include "message_window.h"

namespace felumora {
namespace {

/// The message window with an open shop panel: four rows of labels and the counts the shops read.
struct Shop : testing::MessageWindow {
    std::vector<ui::Text*> names, prices;

    Shop() {
        player->SHOP_OBJ = object("shop");
        // Starts hidden, which leaves the panel on the ordinary item list; diyPage shows it to
        // switch the rows to the DIY pages.
        player->SHOP_diytsHAS = object("diy marker", false);
        player->SHOP_SelOBJ = object("row cursor", false);
        for (int row = 0; row < 4; ++row) {
            names.push_back(&engine.scene().create("name").add<ui::Text>());
            prices.push_back(&engine.scene().create("price").add<ui::Text>());
            store->item_nameText.push_back(names.back());
            store->item_nedanText.push_back(prices.back());
        }
        store->item_name = {"FAK", "BOX", "CALM", "ANGEL"};
        store->DIYitem_name_page2 = {"Palette", "Rotate", "Move", "ImportIMG"};
        store->DIYitem_name_page3 = {"DIY\u263ARAT", "DIY\u263ADOG"};
        bind("item", player->item_has);
        bind("tool", player->diyitem_has_page2);
        bind("animal", player->diyitem_has_page3);
        engine.variables().declare("rat", Value(0.0f));
        engine.variables().declare("dog", Value(0.0f));
        story->hasRat_pawo = VariableRef::global("rat");
        story->hasDog_pawo = VariableRef::global("dog");
    }
    // Declares four counters named prefix0 to prefix3, all at 0, and points the references at
    // them. Indexing does not grow a vector, so refs must already hold four entries.
    void bind(const std::string& prefix, std::vector<VariableRef>& refs) {
        for (int row = 0; row < 4; ++row) {
            engine.variables().declare(prefix + std::to_string(row), Value(0.0f));
            refs[row] = VariableRef::global(prefix + std::to_string(row));
        }
    }
    void set(const std::string& name, float value) { engine.variables().write(name, Value(value)); }
    // Shows one DIY page and draws it within a single frame. Unlock variables have to be set
    // before the call, because the rows read them while drawing.
    void diyPage(int page) {
        player->SHOP_diytsHAS->setActive(true);
        player->SHOPpage = page;
        for (auto& quantity : store->last_item_x) quantity = 0;  // every row is drawn again
        engine.frame(0.001f);
    }
};

TEST(ShopRows, PriceAndNameFollowTheQuantity) {
    Shop shop;
    shop.store->my_item_x[0] = 3;
    shop.engine.frame(0.001f);
    // Unit price 300 times quantity 3. The name gets its "x3" from the same redraw, and drops it
    // again at quantity 1.
    EXPECT_EQ(shop.store->item_nedan[0], 900);
    EXPECT_EQ(shop.prices[0]->text, "K900");
    EXPECT_EQ(shop.names[0]->text, "FAKx3");
    shop.store->my_item_x[0] = 1;
    shop.engine.frame(0.001f);
    EXPECT_EQ(shop.names[0]->text, "FAK");
    EXPECT_EQ(shop.prices[0]->text, "K300");

    // 98 owned plus 2 chosen makes the 100 expected below: the check counts the stock together
    // with the quantity.
    shop.set("item2", 98);
    shop.store->my_item_x[2] = 2;
    shop.engine.frame(0.001f);
    EXPECT_EQ(shop.store->itemmaxCheck, 100);  // which the shop refuses

    // A hidden panel draws nothing until it shows again.
    shop.player->SHOP_OBJ->setActive(false);
    shop.store->my_item_x[1] = 4;
    shop.engine.frame(0.001f);
    // Row 1 stayed at quantity 1 until now and was never redrawn, so its label is still empty. The
    // change to 4 is kept and drawn once the panel is visible.
    EXPECT_EQ(shop.names[1]->text, "");
    shop.player->SHOP_OBJ->setActive(true);
    shop.engine.frame(0.001f);
    EXPECT_EQ(shop.names[1]->text, "BOXx4");
}

TEST(ShopRows, OpeningTheListStartsOverAtUnitPrices) {
    Shop shop;
    shop.store->other[1] = "Quantity Confirm";
    shop.store->my_item_x[3] = 5;
    shop.engine.frame(0.001f);
    // Resets the quantity from 5 to 1 and writes the unit price at once, so K5000 becomes K1000
    // without a frame in between. The name is checked after one more frame, when the rows are
    // drawn.
    shop.store->shopitemtextGO();
    EXPECT_EQ(shop.prices[3]->text, "K1000");
    EXPECT_EQ(shop.store->my_item_x[3], 1);
    EXPECT_EQ(asText(*shop.store->shopinfo.Read(shop.engine)), "Quantity Confirm");
    EXPECT_EQ(shop.player->SHOP_SelOBJ->local.position, glm::vec3(-7.15f, 38, 0));
    EXPECT_TRUE(shop.player->canO);
    shop.engine.frame(0.001f);
    EXPECT_EQ(shop.names[3]->text, "ANGEL");
}

TEST(DiyShop, ToolsAndAnimalsShowAsTheyAreUnlocked) {
    Shop shop;
    shop.diyPage(2);
    EXPECT_EQ(shop.names[0]->text, "Palette");
    EXPECT_EQ(shop.prices[0]->text, "K2000");
    // With no tool owned, page 2 offers its first row alone. Owning tool0 opens rows 1 and 2,
    // while row 3 stays empty.
    EXPECT_EQ(shop.names[1]->text, "");
    EXPECT_EQ(shop.names[3]->text, "");
    shop.set("tool0", 1);
    shop.diyPage(2);
    EXPECT_EQ(shop.prices[0]->text, "owned");
    EXPECT_EQ(shop.prices[1]->text, "K1500");
    EXPECT_EQ(shop.prices[2]->text, "K1500");
    EXPECT_EQ(shop.names[3]->text, "");

    shop.diyPage(3);
    EXPECT_EQ(shop.names[0]->text, "Palette");  // no rat friend: the row keeps what it showed
    EXPECT_EQ(shop.names[2]->text, "");
    EXPECT_EQ(shop.prices[3]->text, "");
    shop.set("rat", 1);
    shop.diyPage(3);
    EXPECT_EQ(shop.names[0]->text, "DIY\u263ARAT");
}

TEST(DiyShop, TheFourthPageOpensWithAFriendAndTheImportTool) {
    // The dog variable and the fourth tool must both be set for four pages; with one of them
    // missing the count stays at three. A new Shop for each case keeps the variables and the page
    // flag from carrying over.
    for (auto [dog, tool, label] : {std::tuple{1.0f, 1.0f, "<1/4>"}, {0.0f, 1.0f, "<1/3>"}, {1.0f, 0.0f, "<1/3>"}}) {
        Shop shop;
        auto& page = shop.engine.scene().create("page").add<ui::Text>();
        shop.player->SHOP_page_text = &page;
        shop.set("dog", dog);
        shop.set("tool3", tool);
        shop.store->shopitemtext_DIY_GO();
        EXPECT_EQ(page.text, label);
        EXPECT_EQ(shop.player->diyshopPage4, std::string(label) == "<1/4>");
        EXPECT_EQ(shop.prices[0]->text, "K250");
    }
}

TEST(ShopLines, ThanksAreTypedOnceAndTheQuestionNarrowsTheWindow) {
    Shop shop;
    shop.language(1);
    shop.store->shop2 = "Ok please take it|thanks";
    shop.store->SHOP_2();
    shop.untilComplete();
    shop.store->serifuGO = "changed";
    // The second call must neither replace serifuGO nor start typing, which the changed text and
    // the idle flag show.
    shop.store->SHOP_2();
    EXPECT_EQ(shop.store->serifuGO, "changed");
    EXPECT_FALSE(shop.player->serifuing);

    auto& background = shop.engine.scene().create("window background");
    background.add<ui::Rect>().sizeDelta = {64, 20};
    shop.store->msg_BG_IMG = &background.add<ui::Image>();
    shop.store->shop3 = "Is this it?";
    shop.player->sel = 2;
    // played() keeps growing over the test, and the thanks above have already blipped, so the
    // question is counted as a difference.
    const auto blipsBefore = shop.played().size();
    shop.store->shop_buy_check();
    shop.run(1);
    // The chosen row is saved in selItem before sel goes back to 0, since the choice box uses sel
    // for its own answers.
    EXPECT_EQ(shop.player->selItem, 2);
    EXPECT_EQ(shop.player->sel, 0);
    EXPECT_EQ(background.get<ui::Rect>()->size(), glm::vec2(45.5f, 20));
    EXPECT_TRUE(shop.shown(shop.player->msgSelObj));
    EXPECT_FALSE(asBool(*shop.player->Busy.Read(shop.engine)));
    // In English the question blips on every other character, blanks left out: I, h, s, i, ?
    EXPECT_EQ(shop.played().size() - blipsBefore, 5u);

    shop.store->Xshop = "Thanks for your patronage.";
    shop.store->SHOP_X();
    // Leaving the shop gives the window its full width of 64 back after the question had narrowed
    // it to 45.5.
    EXPECT_EQ(background.get<ui::Rect>()->size(), glm::vec2(64, 20));
    EXPECT_EQ(shop.story->nanievent, -1);
    EXPECT_EQ(shop.store->serifuGO, "Thanks for your patronage.");
}

}  // namespace
}  // namespace felumora
