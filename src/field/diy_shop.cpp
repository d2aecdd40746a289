// The DIY-item shop: its pages of mood and type stickers, painter tools and DIY animals, the locks that open
// them one after another, the page turns and the purchases.
#include "field/shop.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

// The order carries meaning: SHOPpage holds these values, page turns add or subtract one, the
// label shows the value plus one, and ">= tools" stands for tools and animals together.
enum Page { moods = 0, types = 1, tools = 2, animals = 3 };

constexpr float tilt = 2.78f;     // degrees about the view axis on the sticker pages
constexpr float mostHeld = 9;     // quantity
// Compared with the count held plus the count ordered, so 9 in all passes and 10 is refused.
constexpr float pieceLimit = 10;  // stickers: nobody holds ten of one
constexpr float turnPause = 0.1f;
// The cursor's jump between the second animal and the exit row, passing over the rows that are
// empty on that page.
constexpr float animalsToExit = 19.5f;
constexpr float firstRowY = 38, lastRowY = 21.5f, rowX = -7.15f;
constexpr int refusedSound = 5;
const std::string owned = "owned";

const std::vector<float>& pricesOf(const Mymessage& store, int page) {
    switch (page) {
        case moods:
            return store.DIYitem_default_page0;
        case types:
            return store.DIYitem_default_page1;
        case tools:
            return store.DIYitem_default_page2;
        default:
            return store.DIYitem_default_page3;
    }
}

const std::vector<std::string>& namesOf(const Mymessage& store, int page) {
    switch (page) {
        case moods:
            return store.DIYitem_name_page0;
        case types:
            return store.DIYitem_name_page1;
        case tools:
            return store.DIYitem_name_page2;
        default:
            return store.DIYitem_name_page3;
    }
}

const std::vector<SpriteRef>& picturesOf(const Mymessage& store, int page) {
    switch (page) {
        case moods:
            return store.DIYItemsprites_page0;
        case types:
            return store.DIYItemsprites_page1;
        case tools:
            return store.DIYItemsprites_page2;
        default:
            return store.DIYItemsprites_page3;
    }
}

// Returned as a mutable list because Buy_Item_DIY() writes the new count through it. Like the
// other page lookups, it answers with the fourth page's list for a value outside the first three.
std::vector<VariableRef>& ownedOf(PlayerMovement& player, int page) {
    switch (page) {
        case moods:
            return player.diyitem_has_page0;
        case types:
            return player.diyitem_has_page1;
        case tools:
            return player.diyitem_has_page2;
        default:
            return player.diyitem_has_page3;
    }
}

// Reads past the end give the fallback instead of failing, so a page list may be shorter than the
// number of rows.
template <class T>
T at(const std::vector<T>& values, std::size_t index, T otherwise = {}) {
    return index < values.size() ? values[index] : otherwise;
}

bool held(PlayerMovement& player, int page, std::size_t row) {
    return shop::read(player.engine(), ownedOf(player, page), row) > 0;
}

// These flags are separate from the sticker counts: they tell whether a type may be bought at all,
// not how many of its stickers are held.
bool typeOwned(PlayerMovement& player, std::size_t row) {
    return shop::read(player.engine(), player.diyitem_page1_checkTypeHas, row) > 0;
}

/// "owned" for a tool or animal already bought, else its price.
void ownedOrPrice(PlayerMovement& player, std::size_t row) {
    auto& store = *player.mymsg;
    shop::setLabel(store.item_nedanText, row,
                   held(player, player.SHOPpage, row) ? owned : shop::priceLabel(shop::price(store, int(row))));
}

// Bounded by the rows of the shop and by the list itself, whichever is shorter.
void everyQuantityOne(Mymessage& store) {
    for (std::size_t row = 0; row < shop::goods && row < store.my_item_x.size(); ++row) store.my_item_x[row] = 1;
}

// item_lock holds one lock per row for the types and animals pages, while the other two belong to
// the tools page. All are hidden before a page is drawn, or the locks of the page just left would
// remain.
void hideLocks(PlayerMovement& player) {
    for (const auto& lock : player.item_lock) shop::setShown(lock, false);
    shop::setShown(player.item_lock_1, false);
    shop::setShown(player.item_lock_2, false);
}

void tiltPicture(PlayerMovement& player, bool tilted) {
    if (auto* picture = player.SHOP_NOW_ItemOBJ.get()) picture->local.setEulerAngles({0, 0, tilted ? tilt : 0});
}

void pageLabel(PlayerMovement& player) {
    auto* label = player.SHOP_page_text.get();
    if (!label) return;
    // The animals count as a page only once diyshopPage4 is set: the types page reads "<2/3>"
    // before that and "<2/4>" after.
    const int pages = player.diyshopPage4 ? 4 : 3;
    label->text = "<" + std::to_string(player.SHOPpage + 1) + "/" + std::to_string(pages) + ">";
}

/// Names and unit prices of the page on every row; rows past the page's lists stay empty and free.
void namesAndPrices(PlayerMovement& player, int rows) {
    auto& store = *player.mymsg;
    const auto& names = namesOf(store, player.SHOPpage);
    const auto& prices = pricesOf(store, player.SHOPpage);
    for (std::size_t row = 0; row < shop::goods; ++row) {
        const bool onPage = int(row) < rows;
        shop::setLabel(store.item_nameText, row, onPage ? at(names, row) : std::string{});
        if (row < store.item_nedan.size()) store.item_nedan[row] = onPage ? at(prices, row, 0.0f) : 0;
    }
}

// Entries 4 and 5 are the detail panels for stickers and for tools or animals. Both are hidden
// first, since showGood() shows one of them and never hides the other.
void hideRowDetails(PlayerMovement& player) {
    shop::setShown(player.shopExit, false);
    shop::setShown(shop::entry(player.mymsg->itemOBJ_list, 4), false);
    shop::setShown(shop::entry(player.mymsg->itemOBJ_list, 5), false);
}

/// The details of a good: its count, the idle line, the detail panel of its page and its picture.
void showGood(PlayerMovement& player, std::size_t row) {
    auto& store = *player.mymsg;
    const float* quantity = shop::quantity(store, int(row));
    // The figure SHOP_O_DIY() decides by. A tool gives 1 when not yet bought and 2 when it is; 3
    // stickers on order with 6 held give 9, still under the limit.
    store.itemmaxCheck =
        (quantity ? *quantity : 1) + shop::read(player.engine(), ownedOf(player, player.SHOPpage), row);
    shop::idleLine(player, store.other[6]);
    shop::setShown(store.itemOBJ_BG, true);
    shop::setShown(shop::entry(store.itemOBJ_list, player.SHOPpage >= tools ? 5 : 4), true);
    shop::showPicture(store, picturesOf(store, player.SHOPpage), row);
}

void showExitRow(PlayerMovement& player) {
    auto& store = *player.mymsg;
    shop::clearPicture(store);
    store.shopinfo.Write(player.engine(), store.other[3]);
    shop::setShown(player.shopExit, true);
    shop::setShown(store.itemOBJ_BG, false);
}

void blink(PlayerMovement& player) {
    player.startRoutine(player.sel_SHOP_itemX());
}

/// The sideways rules of the pad and the quantity buttons; `clock` is the key-repeat clock, or 1 for a button.
bool diyQuantity(PlayerMovement& player, float x, float clock) {
    // Returns true when the press was answered, by a change or by a blink, and the callers then
    // reset menu_time. False leaves the clock running, so a direction held down is answered as
    // soon as the clock reaches its threshold.
    auto& store = *player.mymsg;
    float* quantity = shop::quantity(store, player.sel);
    // Tools have no quantity to choose, so sideways input does nothing on their page.
    if (!quantity || x == 0 || player.SHOPpage == tools) return false;
    const auto row = static_cast<std::size_t>(player.sel);
    const int page = player.SHOPpage;
    const bool stickers = page == moods || page == types;
    const auto change = [&](float by) {
        shop::idleLine(player, store.other[6]);
        shop::runOn(player.shopselobjanim, player.SHOP_SelOBJ);
        *quantity += by;
        store.SoundClip(0);
    };
    if (x < 0 && clock >= shop::quantityRepeat && *quantity > 1 && stickers) {
        change(-1);
    } else if (x > 0 && clock >= shop::quantityRepeat && *quantity < mostHeld && page == moods) {
        change(1);
    } else if (x > 0 && clock >= shop::quantityRepeat && *quantity < mostHeld && page == types) {
        // A type sticker of a type the player has no friend of cannot be ordered in any number.
        if (typeOwned(player, row))
            change(1);
        else {
            shop::idleLine(player, store.other[6]);
            blink(player);
        }
    } else if (clock >= shop::quantityBlink &&
               ((stickers && ((x < 0 && *quantity <= 1) || (x > 0 && *quantity >= mostHeld))) || page == animals)) {
        // Reached at either end of the sticker range, 1 or 9, and for sideways input on the
        // animals page, where the quantity never changes. The cursor blinks instead.
        shop::idleLine(player, store.other[6]);
        blink(player);
    } else {
        return false;
    }
    return true;
}

bool diyShopBrowsing(const PlayerMovement& player) {
    return shop::shown(player.GB_OBJ) && shop::shown(player.SHOP_OBJ) && shop::shown(player.SHOP_SelOBJ) &&
           shop::shown(player.SHOP_diytsHAS) && player.sel <= shop::exitRow && !player.serifuing &&
           !shop::locked(player);
}

/// The lock in front of a tool or an animal; nothing for an open row, and the empty rows of the animals' page
/// answer that they are not for sale.
std::optional<ObjectRef> lockOf(PlayerMovement& player, int row) {
    if (player.SHOPpage == animals) {
        if (row > 1) return std::nullopt;
        return shop::entry(player.item_lock, static_cast<std::size_t>(row));
    }
    // The first tool has no lock, which the empty reference expresses; the second and third share
    // one and the fourth has its own, as SHOP_item_DIY_checkLOCK() shows them.
    if (row == 0) return ObjectRef{};
    return row <= 2 ? player.item_lock_1 : player.item_lock_2;
}

}  // namespace

void shop::diyQuantityButton(PlayerMovement& player, float direction) {
    // The button shares the pad's repeat clock, so a direction held on the pad has to wait anew
    // after a tap.
    if (diyQuantity(player, direction, 1)) player.menu_time = 0;
}

// ---- Pages ----

void PlayerMovement::sel_SHOP_DIY_page() {
    auto& store = *mymsg;
    hideLocks(*this);
    if (SHOPpage == moods || SHOPpage == types) {
        tiltPicture(*this, true);
        store.SoundClip(0);
        pageLabel(*this);
        namesAndPrices(*this, shop::goods);
        everyQuantityOne(store);
        for (std::size_t row = 0; row < shop::goods; ++row) {
            // Mood stickers are open without a condition. A closed type keeps its name but gets an
            // empty price and its row's lock.
            const bool open = SHOPpage == moods || typeOwned(*this, row);
            shop::setLabel(store.item_nedanText, row, open ? shop::priceLabel(shop::price(store, int(row))) : "");
            if (SHOPpage == types) shop::setShown(shop::entry(item_lock, row), !open);
        }
    } else if (SHOPpage == tools) {
        tiltPicture(*this, false);
        store.SoundClip(0);
        pageLabel(*this);
        namesAndPrices(*this, shop::goods);
        // Runs after the names and unit prices are filled in, and sets the quantities, price
        // labels and both locks itself.
        SHOP_item_DIY_checkLOCK();
    } else if (SHOPpage == animals) {
        tiltPicture(*this, false);
        everyQuantityOne(store);
        store.SoundClip(0);
        if (auto* label = SHOP_page_text.get()) label->text = "<4/4>";
        // Only two animals exist, so the remaining rows get an empty name and a price of 0.
        namesAndPrices(*this, 2);
        SHOP_item_DIY_checkLOCK_page3();
    }
}

void PlayerMovement::SHOP_item_DIY_checkLOCK() {
    auto& store = *mymsg;
    everyQuantityOne(store);
    // The palette is always for sale; it opens rotate and move, and those two open the image import.
    ownedOrPrice(*this, 0);
    // Until the first tool is held, both locks stay up and the rows behind them show no price. The
    // early return keeps the code below from labelling them.
    if (!held(*this, tools, 0)) {
        shop::setShown(item_lock_1, true);
        shop::setShown(item_lock_2, true);
        for (std::size_t row = 1; row < shop::goods; ++row) shop::setLabel(store.item_nedanText, row, "");
        return;
    }
    shop::setShown(item_lock_1, false);
    ownedOrPrice(*this, 1);
    ownedOrPrice(*this, 2);
    // Both middle tools are needed: with the second held but not the third, the last lock stays
    // and its row has no price.
    const bool importOpen = held(*this, tools, 1) && held(*this, tools, 2);
    shop::setShown(item_lock_2, !importOpen);
    if (importOpen)
        ownedOrPrice(*this, 3);
    else
        shop::setLabel(store.item_nedanText, 3, "");
}

void PlayerMovement::SHOP_item_DIY_checkLOCK_page3() {
    auto& store = *mymsg;
    // Clears all the labels first because the loop below writes only the open rows. Without gbm
    // both animals count as locked.
    for (std::size_t row = 0; row < shop::goods; ++row) shop::setLabel(store.item_nedanText, row, "");
    // The DIY rat waits for a rat friend, the DIY dog for a dog friend.
    const bool open[] = {gbm && shop::read(engine(), gbm->hasRat_pawo) > 0,
                         gbm && shop::read(engine(), gbm->hasDog_pawo) > 0};
    for (std::size_t row = 0; row < 2; ++row) {
        shop::setShown(shop::entry(item_lock, row), !open[row]);
        if (open[row]) ownedOrPrice(*this, row);
    }
}

void PlayerMovement::SHOP_page_change_go() {
    // Leaves sel alone, so callers set it to 0 beforehand to match the cursor placed on the first
    // row. The tools page leads to the animals if they are open and otherwise back to the moods,
    // as does the animals page.
    shop::setCursor(*this, rowX, firstRowY);
    if (SHOPpage == tools)
        SHOPpage = diyshopPage4 ? animals : moods;
    else
        SHOPpage = SHOPpage == animals ? moods : SHOPpage + 1;
    // The page is filled before the row: filling resets the quantities to 1, and the row's details
    // add that quantity into itemmaxCheck.
    sel_SHOP_DIY_page();
    sel_SHOP_item_DIY();
}

// Going back enters the previous page from below, so both the cursor and sel go to its last row.
// The first page has nothing before it and stays.
void PlayerMovement::SHOP_page_change_back() {
    shop::setCursor(*this, rowX, lastRowY);
    if (SHOPpage > moods) --SHOPpage;
    sel = shop::goods - 1;
    sel_SHOP_DIY_page();
    sel_SHOP_item_DIY();
}

// ---- Rows ----

void PlayerMovement::sel_SHOP_item_DIY() {
    auto& store = *mymsg;
    hideRowDetails(*this);
    if (sel >= 0 && sel < shop::goods) {
        startRoutine(BusyX(shop::rowPause));
        sel_SHOP_item_DIY_img();
    } else if (sel == shop::nextPageRow) {
        // The next-page row shows only its line of text; the background panel goes away because
        // there is no good to describe.
        store.shopinfo.Write(engine(), store.other[2]);
        startRoutine(BusyX(shop::rowPause));
        shop::setShown(store.itemOBJ_BG, false);
    } else if (sel == shop::exitRow) {
        startRoutine(BusyX(shop::rowPause));
        showExitRow(*this);
    }
    store.SoundClip(0);
}

void PlayerMovement::sel_SHOP_item_DIY_img() {
    auto& store = *mymsg;
    hideRowDetails(*this);
    store.shopinfo.Write(engine(), SHOPpage >= tools ? store.other[13] : store.other[12]);
    shop::setShown(messageiconOBJ, false);
    if (sel >= 0) showGood(*this, static_cast<std::size_t>(sel));
}

void PlayerMovement::diyShopStage() {
    if (!diyShopBrowsing(*this) || shop::shown(quitOBJ)) return;
    // The clock stops growing once it reaches the cap, which is enough for the repeat thresholds
    // it is compared with.
    if (menu_time < shop::clockCap) menu_time += engine().clock().deltaTime();
    const float x = movement.x, y = movement.y;
    // sel must change before sel_SHOP_item_DIY(), which reads it to decide what to show. Resetting
    // the clock makes a held direction wait before the next step.
    const auto move = [this](int to, float dy) {
        sel = to;
        shop::moveCursor(*this, dy);
        sel_SHOP_item_DIY();
        menu_time = 0;
    };
    if (x == 0 && y < 0 && menu_time >= shop::rowRepeat) {
        // With the fourth page closed, the tools are the last page, so going down from their last
        // row reaches the exit instead of turning the page.
        const bool toolsLast = SHOPpage == tools && !diyshopPage4;
        if (sel == shop::exitRow) {
            blink(*this);
            menu_time = 0;
        } else if (SHOPpage == animals) {
            if (sel == 0)
                move(1, -shop::rowStep);
            else if (sel == 1)
                move(shop::exitRow, -animalsToExit);
        } else if (sel < shop::goods - 1) {
            move(sel + 1, -shop::rowStep);
        } else if (sel == shop::goods - 1 && toolsLast) {
            move(shop::exitRow, -shop::exitStep);
        } else if (sel == shop::goods - 1) {
            startRoutine(BusyX(turnPause));
            // The selection goes to the first row before the turn, since SHOP_page_change_go()
            // shows the details of whatever row sel names.
            sel = 0;
            SHOP_page_change_go();
            menu_time = 0;
        }
        return;
    }
    if (x == 0 && y > 0 && menu_time >= shop::rowRepeat) {
        if (sel == shop::exitRow) {
            // Mirrors the way down: from the exit the cursor returns to the second animal, or to
            // the last good on the other pages.
            SHOPpage == animals ? move(1, animalsToExit) : move(shop::goods - 1, shop::exitStep);
        } else if (sel == 0) {
            if (SHOPpage > moods) {
                startRoutine(BusyX(turnPause));
                SHOP_page_change_back();
            } else {
                blink(*this);
            }
            menu_time = 0;
        } else if (sel <= shop::nextPageRow) {
            move(sel - 1, shop::rowStep);
        }
        return;
    }
    // Quantities answer only to purely sideways input. Vertical input alone has returned above,
    // and a diagonal does nothing at all.
    if (y == 0 && diyQuantity(*this, x, menu_time)) menu_time = 0;
}

// ---- Confirming and buying ----

void PlayerMovement::SHOP_buyDIYtools_Check() {
    auto& store = *mymsg;
    shop::runOn(shopitemtextobjanim, shop::entry(item_text, static_cast<std::size_t>(sel)));
    // Having exactly the price is enough; only a higher price is turned down.
    if (shop::price(store, sel) > shop::read(engine(), kane)) return store.SHOP_DIY_Xmoney();
    Busy.Write(engine(), true);
    store.shop_DIY_buy_check();
}

void PlayerMovement::SHOP_O_DIY() {
    if (!canO || !shop::shown(SHOP_OBJ) || shop::locked(*this)) return;
    auto& store = *mymsg;
    const bool good = sel >= 0 && sel < shop::goods;
    const bool refusalShown = shop::windowShows(*this, store.other[4]) || shop::windowShows(*this, store.other[7]) ||
                              shop::windowShows(*this, store.other[8]) || shop::windowShows(*this, store.Xshop2);
    // While a refusal is on show, a press on a good only brings back the idle line. It takes
    // another press to try buying again.
    if (good && refusalShown) return shop::idleLine(*this, store.other[6]);
    if (good && shop::shown(SHOP_SelOBJ)) {
        shop::runOn(shopselobjanim, SHOP_SelOBJ);
        const float count = store.itemmaxCheck;
        const bool stickers = SHOPpage == moods || SHOPpage == types;
        // A sticker count of 10 or more fails this test and also the one below it, and so ends at
        // the refusal further down, as does a tool or animal with a count of 2.
        if (stickers && count < pieceLimit) {
            if (SHOPpage == types && !typeOwned(*this, static_cast<std::size_t>(sel)))
                return store.SoundClip(refusedSound);
            return SHOP_buyDIYtools_Check();
        }
        if (count < 2) {  // a tool or an animal not yet bought
            const auto lock = lockOf(*this, sel);
            // An empty row of the animals' page gives no lock value at all, so the press is
            // dropped before the lock is looked at.
            if (!lock) return;
            if (shop::shown(*lock)) return store.SoundClip(refusedSound);
            return SHOP_buyDIYtools_Check();
        }
        shop::runOn(shopitemtextobjanim, shop::entry(item_text, static_cast<std::size_t>(sel)));
        return stickers ? store.SHOP_Xhas() : store.SHOP_DIYXhas();
    }
    // While the question is open, sel is the answer, 0 for yes and 1 for no, and selItem remembers
    // the row being bought.
    const bool asking =
        selItem >= 0 && selItem < shop::goods && !shop::shown(SHOP_SelOBJ) && shop::shown(messageSeliconOBJ);
    if (asking) {
        if (sel == 1) return SHOP_buy_cancel();
        if (sel != 0) return;
        shop::setShown(messageSeliconOBJ, false);
        shop::setShown(msgSelObj, false);
        SHOP_X_msgselXYZ();
        // The row has to be back in sel before Buy_Item_DIY() starts, because that routine takes
        // its row from there.
        sel = selItem;
        shop::setWindow(*this, store.other[6]);
        shop::setShown(SHOP_SelOBJ, true);
        startRoutine(Buy_Item_DIY());
        return;
    }
    if (sel == shop::nextPageRow) {
        // The next-page row goes round the first three pages; the animals are reached by going down.
        if (SHOPpage < animals) SHOPpage = (SHOPpage + 1) % 3;
        return sel_SHOP_DIY_page();
    }
    if (sel == shop::exitRow && shop::shown(SHOP_SelOBJ)) {
        // Leaving puts the selection back on the first row and stops movement and the O button
        // before the exit action runs.
        sel = 0;
        canmove = canO = false;
        if (gbm) gbm->X_GameButtonEvent = true;
        if (shopXact) shopXact->Run();
    }
}

FrameRoutine PlayerMovement::Buy_Item_DIY() {
    auto& store = *mymsg;
    // Row and page are copied before the wait, so the rest of the purchase goes on with the row
    // and page it began with.
    const int row = sel, page = SHOPpage;
    const float* quantity = shop::quantity(store, row);
    if (!quantity) co_return;
    const auto index = static_cast<std::size_t>(row);
    Busy.Write(engine(), true);
    store.SHOPDIY_Buy_OK();
    co_await seconds(shop::thanksWait);
    const bool stickers = page == moods || page == types;
    if (stickers)
        shop::runOn(shopitemiconobjanim, shop::entry(page == moods ? diyitem_icon_page0 : diyitem_icon_page1, index));
    store.SoundClip(4);
    auto& counts = ownedOf(*this, page);
    // Stickers add up, 3 held and 2 ordered making 5; a tool or animal is simply marked with 1.
    const float now = stickers ? shop::read(engine(), counts, index) + *quantity : 1;
    if (index < counts.size()) counts[index].Write(engine(), Value(now));
    kane.Write(engine(), Value(shop::read(engine(), kane) - shop::price(store, row)));
    if (stickers) {
        // Prepares the next press on the same row: with 5 now held and 2 still on order it becomes
        // 7, under the limit of 10.
        store.itemmaxCheck = *quantity + now;
    } else {
        // A 2 makes the next press answer that the good is already held.
        store.itemmaxCheck = 2;
        // Has to follow the write of the count above, because the lock checks read it to show
        // "owned" and to open the rows that this purchase unlocks.
        page == tools ? SHOP_item_DIY_checkLOCK() : SHOP_item_DIY_checkLOCK_page3();
    }
    // Ends the busy state that was held through the wait, after the count, the money and the
    // labels are settled.
    Busy.Write(engine(), false);
}

// ---- Touch ----

void SHOP::TouchSel_SHOP_OK(int row) {
    auto& player = *plm;
    player.startRoutine(player.BusyX(shop::rowPause));
    shop::setShown(player.messageiconOBJ, false);
    // Set before the details are shown so that the keys carry on from the touched row. The
    // next-page row matches neither branch below and gets no details here.
    player.sel = row;
    hideRowDetails(player);
    if (row >= 0 && row < shop::goods) {
        // The animals' page keeps the stickers' hint when chosen by touch.
        mymsg->shopinfo.Write(engine(), player.SHOPpage == tools ? mymsg->other[13] : mymsg->other[12]);
        showGood(player, static_cast<std::size_t>(row));
    } else if (row == shop::exitRow) {
        showExitRow(player);
    }
    cursorOntoThisRow();
}

void SHOP::TouchSel_SHOP_change_page() {
    if (!plm || !mymsg || !browsing() || !shop::shown(plm->SHOP_diytsHAS)) return;
    plm->startRoutine(plm->BusyX(shop::rowPause));
    // SHOP_page_change_go() puts the cursor on the first row without touching sel, so the
    // selection has to be moved there first.
    plm->sel = 0;
    plm->SHOP_page_change_go();
}

}  // namespace felumora
