// The item shop and the order service: the row cursor, the quantities, the purchase question and the
// purchase, and the pieces that the DIY-item shop shares with it (the lock pause, the blink, the cancel).
#include "field/shop.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

// Separate from the row repeat, because at an end of the list the cursor blinks in place and no
// row changes.
constexpr float rowBlink = 0.275f;  // held past either end of the list
// Seconds the cursor stays hidden in one blink.
constexpr float blinkDark = 0.05f;
constexpr float mostOfAGood = 99;  // quantity
constexpr float carryLimit = 100;  // what nobody may own of one good
// Added to each unit price while the order service is open, so a good at 50 costs 150 there.
constexpr float orderSurcharge = 100;

// Clears all cards and the exit picture, so the caller can then show the one that belongs to the
// new row.
void hideDetails(PlayerMovement& player) {
    for (const auto& detail : player.mymsg->itemOBJ_list) shop::setShown(detail, false);
    shop::setShown(player.shopExit, false);
}

/// One more or one less of the row under the cursor, as the pad and the buttons change it.
void changeQuantity(PlayerMovement& player, float& quantity, float by, const std::string& idle) {
    // Checks no limit itself: the caller has to make sure the result stays between 1 and 99.
    shop::idleLine(player, idle);
    shop::runOn(player.shopselobjanim, player.SHOP_SelOBJ);
    quantity += by;
    player.mymsg->SoundClip(0);
}

/// The quantity rules of the item shop for a sideways push; `timed` asks the key-repeat clock first.
bool itemQuantity(PlayerMovement& player, float x, bool timed) {
    // A row without a quantity gives null, and the push is then ignored. The result tells the pad
    // whether anything happened, so that it knows when to restart its repeat clock.
    float* quantity = shop::quantity(*player.mymsg, player.sel);
    if (!quantity || x == 0) return false;
    // Button taps do not wait for the key repeat: the clock simply reads 1 for them, whatever
    // menu_time holds.
    const float clock = timed ? player.menu_time : 1;
    const std::string& idle = player.mymsg->shop1;
    if (x < 0 && clock >= shop::quantityRepeat && *quantity > 1) {
        changeQuantity(player, *quantity, -1, idle);
    } else if (x > 0 && clock >= shop::quantityRepeat && *quantity < mostOfAGood) {
        // At 98 a push right gives 99; the next one fails this test and falls to the blink below,
        // which leaves the quantity alone.
        changeQuantity(player, *quantity, 1, idle);
    } else if (clock >= shop::quantityBlink && ((x < 0 && *quantity <= 1) || (x > 0 && *quantity >= mostOfAGood))) {
        shop::idleLine(player, idle);
        player.startRoutine(player.sel_SHOP_itemX());
    } else {
        return false;
    }
    return true;
}

// Shared by the pad and the quantity buttons. It holds for the DIY shop as well, so callers must
// still test SHOP_diytsHAS.
bool itemShopBrowsing(const PlayerMovement& player) {
    return shop::shown(player.GB_OBJ) && shop::shown(player.SHOP_OBJ) && shop::shown(player.SHOP_SelOBJ) &&
           player.sel <= shop::exitRow && !player.serifuing && !shop::locked(player);
}

}  // namespace

// ---- Shared by both shops ----

FrameRoutine PlayerMovement::BusyX(float w) {
    // Holds Busy up for `w` seconds without blocking the frame. The shops use it as a short pause
    // after the cursor changes rows.
    Busy.Write(engine(), true);
    co_await seconds(w);
    Busy.Write(engine(), false);
}

FrameRoutine PlayerMovement::sel_SHOP_itemX() {
    shop::setShown(SHOP_SelOBJ, false);
    mymsg->SoundClip(0);
    co_await seconds(blinkDark);
    shop::setShown(SHOP_SelOBJ, true);
}

// While the question is up, `sel` is the answer and selItem the row. Copying selItem back returns
// the cursor to the good that was being bought; without it, the answer's 0 or 1 would be taken for
// a row.
void PlayerMovement::SHOP_buy_cancel() {
    mymsg->SoundClip(1);
    shop::setShown(messageSeliconOBJ, false);
    shop::setShown(msgSelObj, false);
    SHOP_X_msgselXYZ();
    sel = selItem;
    shop::setWindow(*this, shop::shown(SHOP_diytsHAS) ? mymsg->other[6] : mymsg->shop1);
    shop::setShown(SHOP_SelOBJ, true);
}

// Raises the quantity by one, and shop_R lowers it; the DIY shop has its own rules for both.
void PlayerMovement::shop_L() {
    if (!itemShopBrowsing(*this)) return;
    if (shop::shown(SHOP_diytsHAS)) return shop::diyQuantityButton(*this, 1);
    itemQuantity(*this, 1, false);
}

void PlayerMovement::shop_R() {
    if (!itemShopBrowsing(*this)) return;
    if (shop::shown(SHOP_diytsHAS)) return shop::diyQuantityButton(*this, -1);
    itemQuantity(*this, -1, false);
}

// ---- The order service ----

void PlayerMovement::openOrderService() {
    // Raises the prices in place, so each opening must be matched by MenuShopX before the next, or
    // the surcharge would add up: 50, 150, 250.
    auto& store = *mymsg;
    // With `free` set, the ordinary prices stand.
    if (!free)
        for (float& unitPrice : store.item_nedan_default) unitPrice += orderSurcharge;
    // Runs to the shorter of the two lists, and writes just the labels whose text differs.
    for (std::size_t row = 0; row < store.item_name.size() && row < store.item_nameText.size(); ++row)
        if (auto* label = store.item_nameText[row].get(); label && label->text != store.item_name[row])
            label->text = store.item_name[row];
    store.shopitemtextGO();
    if (selYES_menuShop) selYES_menuShop->Run();
    shop::setWindow(*this, store.shop1);
}

// Undoes openOrderService by copying the backup prices over the raised ones, then returns the
// event codes to 0 before the closing list runs.
void PlayerMovement::MenuShopX() {
    auto& store = *mymsg;
    for (std::size_t row = 0; row < store.item_nedan_default.size() && row < store.item_nedan_backup.size(); ++row)
        store.item_nedan_default[row] = store.item_nedan_backup[row];
    Menu_SEL_event = 0;
    if (gbm) {
        gbm->nanievent = 0;
        gbm->X_GameButtonEvent = false;
    }
    if (shopMenuXact) shopMenuXact->Run();
}

// ---- The item shop on the pad ----

void PlayerMovement::itemShopStage() {
    // One step of the pad in the item shop: up and down move the row, sideways changes the
    // quantity, and a diagonal does neither. The DIY shop is left to diyShopStage.
    if (!itemShopBrowsing(*this) || shop::shown(SHOP_diytsHAS) || shop::shown(quitOBJ)) return;
    // The clock stops growing at clockCap, so a long rest does not run it up; it only has to reach
    // the longest wait.
    if (menu_time < shop::clockCap) menu_time += engine().clock().deltaTime();
    const float x = movement.x, y = movement.y;
    if (x == 0) {
        const bool down = y<0, up = y> 0;
        if (down && menu_time >= shop::rowRepeat && sel < shop::goods) {
            // The exit row lies a different distance from the last good than the goods do from
            // each other, so entering or leaving it moves the cursor by exitStep instead of
            // rowStep.
            const bool last = sel == shop::goods - 1;
            sel = last ? shop::exitRow : sel + 1;
            shop::moveCursor(*this, last ? -shop::exitStep : -shop::rowStep);
        } else if (up && menu_time >= shop::rowRepeat && sel > 0) {
            const bool fromExit = sel == shop::exitRow;
            sel = fromExit ? shop::goods - 1 : sel - 1;
            shop::moveCursor(*this, fromExit ? shop::exitStep : shop::rowStep);
        } else if (((down && sel == shop::exitRow) || (up && sel == 0)) && menu_time >= rowBlink) {
            // Past the first good or the exit row there is nowhere to go: the cursor blinks and
            // the details stay. Returning here skips sel_SHOP_item.
            startRoutine(sel_SHOP_itemX());
            menu_time = 0;
            return;
        } else {
            return;
        }
        sel_SHOP_item();
        menu_time = 0;
        return;
    }
    // The clock restarts only if the push changed the quantity or blinked; otherwise it keeps
    // counting towards the next repeat.
    if (y == 0 && itemQuantity(*this, x, true)) menu_time = 0;
}

// Brings info line, card and picture into line with `sel`, which must already hold the new row.
// touchItemRow does the same for a tap.
void PlayerMovement::sel_SHOP_item() {
    auto& store = *mymsg;
    hideDetails(*this);
    if (sel == shop::exitRow) {
        startRoutine(BusyX(shop::rowPause));
        store.shopinfo.Write(engine(), store.other[3]);
        shop::setShown(store.itemOBJ_BG, false);
        shop::setShown(shopExit, true);
        shop::clearPicture(store);
    } else if (const float* quantity = shop::quantity(store, sel)) {
        const auto row = static_cast<std::size_t>(sel);
        store.shopinfo.Write(engine(), store.other[1]);
        startRoutine(BusyX(shop::rowPause));
        // What the player would own after buying, which SHOP_O compares with the limit: 96 owned
        // and 3 chosen give 99 and pass, 4 chosen give 100 and are refused.
        store.itemmaxCheck = *quantity + shop::read(engine(), item_has, row);
        shop::idleLine(*this, store.shop1);
        shop::setShown(store.itemOBJ_BG, true);
        shop::setShown(shop::entry(store.itemOBJ_list, row), true);
        shop::showPicture(store, store.ItemCardsprites, row);
    }
    store.SoundClip(0);
}

// ---- Confirming and buying ----

void PlayerMovement::SHOP_O() {
    // One confirm serves three states: on a good it checks and asks, on the question it answers,
    // and on the exit row it leaves. SHOP_SelOBJ tells the list from the question.
    if (!canO || !shop::shown(SHOP_OBJ) || shop::locked(*this)) return;
    auto& store = *mymsg;
    // The first confirm after a refusal or a thank-you only puts the idle line back.
    if (sel != shop::exitRow && (shop::windowShows(*this, store.Xshop1) || shop::windowShows(*this, store.Xshop2) ||
                                 shop::windowShows(*this, store.shop2))) {
        shop::idleLine(*this, store.shop1);
        return;
    }
    const auto row = static_cast<std::size_t>(sel);
    if (sel >= 0 && sel < shop::goods && shop::shown(SHOP_SelOBJ)) {
        shop::runOn(shopselobjanim, SHOP_SelOBJ);
        shop::runOn(shopitemtextobjanim, shop::entry(item_text, row));
        // Price equal to money is enough. When money is short and the limit is reached too, the
        // money refusal is the one shown.
        const float price = shop::price(store, sel), money = shop::read(engine(), kane);
        if (store.itemmaxCheck < carryLimit && price <= money) {
            Busy.Write(engine(), true);
            store.shop_buy_check();
        } else if (price > money) {
            store.SHOP_Xmoney();
        } else {
            store.SHOP_Xhas();
        }
        return;
    }
    // The question hides the list cursor, and `sel` now means yes or no, so the good is checked
    // through selItem.
    const bool asking =
        selItem >= 0 && selItem < shop::goods && !shop::shown(SHOP_SelOBJ) && shop::shown(messageSeliconOBJ);
    if (asking) {
        if (sel == 0) {
            shop::setShown(messageSeliconOBJ, false);
            shop::setShown(msgSelObj, false);
            SHOP_X_msgselXYZ();
            // Must come before Buy_Item starts, since that takes its row from `sel`; left at the
            // yes answer, 0, it would buy the first row.
            sel = selItem;
            shop::setWindow(*this, store.shop1);
            shop::setShown(SHOP_SelOBJ, true);
            startRoutine(Buy_Item());
        } else if (sel == 1) {
            SHOP_buy_cancel();
        }
        return;
    }
    if (sel == shop::exitRow && shop::shown(SHOP_SelOBJ)) {
        sel = 0;
        // Both are lowered before the closing list runs, so neither a new walk nor another shop
        // confirm can begin meanwhile.
        canmove = canO = false;
        // MenuShopX lowers this again, so it stays raised only on the shopXact path.
        if (gbm) gbm->X_GameButtonEvent = true;
        if (Menu_SEL_event == 1)
            MenuShopX();
        else if (Menu_SEL_event == 0 && shopXact)
            shopXact->Run();
    }
}

FrameRoutine PlayerMovement::Buy_Item() {
    auto& store = *mymsg;
    // Kept in a local because the routine waits below, and `sel` may have changed by the time it
    // resumes.
    const int row = sel;
    const float* quantity = shop::quantity(store, row);
    if (!quantity) co_return;
    Busy.Write(engine(), true);
    store.SHOP_2();
    co_await seconds(shop::thanksWait);
    const auto index = static_cast<std::size_t>(row);
    shop::runOn(shopitemiconobjanim, shop::entry(item_icon, index));
    store.SoundClip(4);
    // With 10 owned and 2 bought this is 12. The check value below becomes 14, what a second
    // purchase of the same size would lead to, so the next confirm needs no cursor move first.
    const float owned = shop::read(engine(), item_has, index) + *quantity;
    if (index < item_has.size()) item_has[index].Write(engine(), Value(owned));
    kane.Write(engine(), Value(shop::read(engine(), kane) - shop::price(store, row)));
    store.itemmaxCheck = *quantity + owned;
    Busy.Write(engine(), false);
}

// ---- Touch ----

bool SHOP::browsing() const {
    // Stricter than the pad's test: a tap on a row is also ignored while a question is open. plm
    // must be set, which TouchSel_SHOP tests first.
    const auto& player = *plm;
    return shop::shown(player.GB_OBJ) && shop::shown(player.SHOP_OBJ) && shop::shown(player.SHOP_SelOBJ) &&
           !shop::locked(player) && !player.serifuing && !shop::shown(player.msgSelObj);
}

void SHOP::cursorOntoThisRow() {
    // Just the height is taken from the tapped row; the cursor keeps its own column.
    if (auto* cursor = plm->SHOP_SelOBJ.get()) cursor->local.position.y = object().local.position.y;
    mymsg->SoundClip(0);
}

void SHOP::TouchSel_SHOP() {
    if (!plm || !mymsg || !browsing()) return;
    const auto row = shop::rowOf(object());
    if (!row) return;
    if (!shop::shown(plm->SHOP_diytsHAS)) return touchItemRow(*row);
    // Tapping the row already under the cursor confirms it, in both shops; another row is merely
    // selected.
    if (*row == plm->sel) return plm->SHOP_O_DIY();
    // On page 3 of the DIY shop, taps on rows 2 and 3 are dropped, so the cursor cannot land there
    // by touch.
    const bool emptyAnimalRow = plm->SHOPpage == 3 && (*row == 2 || *row == 3);
    if (!emptyAnimalRow) TouchSel_SHOP_OK(*row);
}

void SHOP::touchItemRow(int row) {
    auto& player = *plm;
    if (row == player.sel) return player.SHOP_O();
    player.startRoutine(player.BusyX(shop::rowPause));
    shop::setShown(player.messageiconOBJ, false);
    player.sel = row;
    const float* quantity = shop::quantity(*mymsg, row);
    const auto index = static_cast<std::size_t>(row);
    // The exit row skips this when it has no quantity, leaving itemmaxCheck from the last good;
    // SHOP_O does not read it on that row.
    if (quantity) {
        mymsg->shopinfo.Write(engine(), mymsg->other[1]);
        mymsg->itemmaxCheck = *quantity + shop::read(engine(), player.item_has, index);
    }
    hideDetails(player);
    if (row < shop::goods) {
        shop::idleLine(player, mymsg->shop1);
        shop::setShown(mymsg->itemOBJ_BG, true);
        shop::setShown(shop::entry(mymsg->itemOBJ_list, index), true);
        shop::showPicture(*mymsg, mymsg->ItemCardsprites, index);
    } else if (row == shop::exitRow) {
        shop::clearPicture(*mymsg);
        mymsg->shopinfo.Write(engine(), mymsg->other[3]);
        shop::setShown(player.shopExit, true);
        shop::setShown(mymsg->itemOBJ_BG, false);
    }
    cursorOntoThisRow();
}

}  // namespace felumora
