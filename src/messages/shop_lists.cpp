// The two shops' rows: prices times quantities, the labels drawn for them, and the keepers' lines.
#include "common/text.h"
#include "field/player_movement.h"
#include "messages/line_text.h"
#include "messages/mymessage.h"
#include "platform/engine/object.h"
#include "platform/text/rich_text.h"
#include "story/game_button_event.h"

namespace felumora {

namespace {

// Keeps the rows of both shops in step with the chosen quantities and puts the keepers' lines into
// the message window. Opening a shop sets the quantities back to 1, shows unit prices and moves
// the cursor to the top row. While the shop panel is active, update compares my_item_x with
// last_item_x and redraws the rows that differ, using the DIY rules when SHOP_diytsHAS is active.
// A purchase goes through buy_check, which types the question, saves the chosen row and opens the
// yes/no box.
constexpr glm::vec3 firstRow{-7.15f, 38, 0};
// The yes/no cursor where the window puts it: beside the first answer.
constexpr glm::vec3 firstAnswer{0, 0, 0};
constexpr glm::vec3 purchaseChoice{23.14f, 1.4f, 0};
// Both are multiplied by the player's windowUnit before they reach a rectangle.
constexpr float purchaseWindowWidth = 45.5f, purchaseChoiceHeight = 17;
constexpr float tiltOfDiyPicture = 2.78f;  // degrees about z
constexpr std::string_view owned = "owned";
// The first three values also index the price, count and name arrays in refreshDiyRow, so they
// must stay 0 to 2 in this order. The animals lie outside those arrays and are handled apart.
enum DiyPage { stickersOne = 0, stickersTwo = 1, tools = 2, animals = 3 };

float numberOf(Engine& engine, const VariableRef& variable) {
    const auto value = variable.Read(engine);
    return value ? asNumber(*value) : 0;
}

// A row without a variable, or with one that can't be read, counts as none held.
float heldOf(Engine& engine, const std::vector<VariableRef>& counts, std::size_t row) {
    return row < counts.size() ? numberOf(engine, counts[row]) : 0;
}

std::string price(float amount) {
    return "K" + lines::plainNumber(amount);
}

void setLabel(std::vector<ComponentRef<ui::Text>>& labels, std::size_t row, const std::string& text) {
    if (row < labels.size())
        if (auto* label = labels[row].get()) label->text = text;
}

// A single piece shows the bare name; a quantity of 3 adds "x" and the number. A row beyond the
// names starts from an empty name.
std::string nameWithQuantity(const std::vector<std::string>& names, std::size_t row, float quantity) {
    const std::string name = row < names.size() ? names[row] : std::string{};
    return quantity == 1 ? name : name + "x" + lines::plainNumber(quantity);
}

// Takes a whole code point because a single byte would not tell Japanese characters apart: many
// share their first UTF-8 byte.
std::optional<char32_t> firstCharacter(std::string_view line) {
    std::size_t at = 0;
    return text::nextCodePoint(line, at);
}

// These characters make no sound and cost no waiting time while the purchase question is typed.
bool silent(char32_t c) {
    return c == U'\u3000' || c == U' ' || c == U'\u263A';
}

}  // namespace

// Only the price labels are written here. A row last drawn with quantity 3 still differs from
// last_item_x after the reset to 1, so the next update redraws it and takes the quantity off its
// name.
void Mymessage::shopitemtextGO() {
    if (auto* cursor = plym->SHOP_SelOBJ.get()) {
        cursor->local.position = firstRow;
        cursor->setActive(true);
    }
    plym->sel = 0;
    shopinfo.Write(engine(), other[1]);
    for (std::size_t row = 0; row < item_nedan.size() && row < item_nedan_default.size(); ++row)
        item_nedan[row] = item_nedan_default[row];
    for (std::size_t row = 0; row < my_item_x.size(); ++row) {
        my_item_x[row] = 1;
        if (row < item_nedan_default.size()) setLabel(item_nedanText, row, price(item_nedan_default[row]));
    }
    // The cursor stands on row 0 with quantity 1, so this is the count held plus one: 4 held gives
    // 5.
    itemmaxCheck = heldOf(engine(), plym->item_has, 0) + 1;
    plym->serifuing = false;
    showMarker(true);
    plym->canO = true;
    plym->gbm->X_GameButtonEvent = false;
}

void Mymessage::shopitemtext_DIY_GO() {
    if (auto* picture = plym->SHOP_NOW_ItemOBJ.get()) picture->local.setEulerAngles({0, 0, tiltOfDiyPicture});
    auto& story = *plym->gbm;
    // The animals' page opens once a dog or rat friend is owned and the image import tool is held.
    const bool animals = numberOf(engine(), story.hasDog_pawo) + numberOf(engine(), story.hasRat_pawo) > 0 &&
                         heldOf(engine(), plym->diyitem_has_page2, 3) > 0;
    plym->diyshopPage4 = animals;
    if (auto* label = plym->SHOP_page_text.get()) label->text = animals ? "<1/4>" : "<1/3>";
    if (auto* cursor = plym->SHOP_SelOBJ.get()) {
        cursor->local.position = firstRow;
        cursor->setActive(true);
    }
    plym->sel = 0;
    shopinfo.Write(engine(), other[12]);
    // These are the prices of page 0, while refreshDiyRow goes by plym->SHOPpage. That isn't set
    // here, so it has to be 0 already for the two to agree.
    for (std::size_t row = 0; row < item_nedan.size() && row < DIYitem_default_page0.size(); ++row)
        item_nedan[row] = DIYitem_default_page0[row];
    for (std::size_t row = 0; row < my_item_x.size(); ++row) {
        my_item_x[row] = 1;
        if (row < DIYitem_default_page0.size()) setLabel(item_nedanText, row, price(DIYitem_default_page0[row]));
    }
    itemmaxCheck = heldOf(engine(), plym->diyitem_has_page0, 0) + 1;
    plym->serifuing = false;
    showMarker(true);
    plym->canO = true;
    story.X_GameButtonEvent = false;
}

void Mymessage::update() {
    if (!plym) return;
    const auto* panel = plym->SHOP_OBJ.get();
    if (!panel || !panel->activeInHierarchy()) return;
    const auto* diy = plym->SHOP_diytsHAS.get();
    const bool diyShop = diy && diy->activeInHierarchy();
    // The shortest of the three lists sets the limit, since each is indexed by the same row.
    for (std::size_t row = 0; row < item_nedan.size() && row < my_item_x.size() && row < last_item_x.size(); ++row) {
        if (my_item_x[row] == last_item_x[row]) continue;
        diyShop ? refreshDiyRow(row) : refreshItemRow(row);
        // Recording the drawn quantity stops the row from being redrawn every frame. Conversely, a
        // last_item_x that differs from my_item_x forces a redraw.
        last_item_x[row] = my_item_x[row];
    }
}

void Mymessage::refreshItemRow(std::size_t row) {
    const float quantity = my_item_x[row];
    // Multiplies the unit price, not the current one, so that changes don't pile up: 300 at
    // quantity 2 gives 600, and going on to 3 gives 900 rather than 1800.
    if (row < item_nedan_default.size()) item_nedan[row] = item_nedan_default[row] * quantity;
    itemmaxCheck = heldOf(engine(), plym->item_has, row) + quantity;
    setLabel(item_nameText, row, nameWithQuantity(item_name, row, quantity));
    setLabel(item_nedanText, row, price(item_nedan[row]));
}

// Works out price and count before deciding whether the row may be drawn. A row that isn't open
// yet therefore keeps its old labels although item_nedan and itemmaxCheck have moved on.
void Mymessage::refreshDiyRow(std::size_t row) {
    const int page = plym->SHOPpage;
    const float quantity = my_item_x[row];
    const std::vector<float>* prices[] = {&DIYitem_default_page0, &DIYitem_default_page1, &DIYitem_default_page2};
    const std::vector<VariableRef>* held[] = {&plym->diyitem_has_page0, &plym->diyitem_has_page1,
                                              &plym->diyitem_has_page2};
    const std::vector<std::string>* names[] = {&DIYitem_name_page0, &DIYitem_name_page1, &DIYitem_name_page2};
    // The animals keep the price they were shown with.
    if (page >= stickersOne && page <= tools && row < prices[page]->size()) item_nedan[row] = (*prices[page])[row];
    item_nedan[row] *= quantity;
    // For the animals' page the held count is taken as 0, leaving the quantity alone.
    itemmaxCheck = (page >= stickersOne && page <= tools ? heldOf(engine(), *held[page], row) : 0) + quantity;

    auto draw = [&](const std::string& name, const std::string& priceLabel) {
        setLabel(item_nameText, row, name);
        setLabel(item_nedanText, row, priceLabel);
    };
    const auto& tool = plym->diyitem_has_page2;
    switch (page) {
        case stickersOne:
            draw(nameWithQuantity(*names[page], row, quantity), price(item_nedan[row]));
            break;
        case stickersTwo:
            // A type sticker's row is drawn once its entry in diyitem_page1_checkTypeHas is above
            // zero.
            if (heldOf(engine(), plym->diyitem_page1_checkTypeHas, row) > 0)
                draw(nameWithQuantity(*names[page], row, quantity), price(item_nedan[row]));
            break;
        case tools: {
            // The tools come one after another: palette first, then rotate and move, then the image import.
            const bool shown = row == 0 || (row <= 2 && heldOf(engine(), tool, 0) > 0) ||
                               (row == 3 && heldOf(engine(), tool, 1) > 0 && heldOf(engine(), tool, 2) > 0);
            // With tools 0 and 1 held but not 2, rows 0 to 2 are drawn and row 3 is not. A held
            // tool shows "owned" in place of its price.
            if (shown)
                draw(nameWithQuantity(*names[page], row, quantity),
                     heldOf(engine(), tool, row) >= 1 ? std::string(owned) : price(item_nedan[row]));
            break;
        }
        case animals: {
            const auto& story = *plym->gbm;
            // Row 0 depends on the rat friend and row 1 on the dog friend. This page has two
            // names, so rows 2 and 3 are blanked to clear what another page left there.
            const bool shown = (row == 0 && numberOf(engine(), story.hasRat_pawo) > 0) ||
                               (row == 1 && numberOf(engine(), story.hasDog_pawo) > 0);
            const std::string name = row < DIYitem_name_page3.size() ? DIYitem_name_page3[row] : std::string{};
            if (row >= 2)
                draw("", "");
            else if (shown)
                draw(name,
                     heldOf(engine(), plym->diyitem_has_page3, row) >= 1 ? std::string(owned) : price(item_nedan[row]));
            break;
        }
        default:
            break;
    }
}

void Mymessage::vsSHOPNPCsel() {
    msgsel = true;
    serifuGO = shop4;
    msgGO();
}

void Mymessage::vsSHOPDIYNPCsel() {
    msgsel = true;
    serifuGO = other[11];
    msgGO();
}

// serifuGO must hold the question before the routine starts, because buy_check takes its text from
// there.
void Mymessage::shop_buy_check() {
    showMarker(false);
    clearWindow();
    serifuGO = shop3;
    startRoutine(buy_check());
}

void Mymessage::shop_DIY_buy_check() {
    showMarker(false);
    clearWindow();
    serifuGO = other[9];
    startRoutine(buy_check());
}

// The purchase question types like any line, then opens a narrower window with the yes/no box beside it.
FrameRoutine Mymessage::buy_check() {
    // Letter-by-letter languages type about twice as fast but sound on every second character,
    // which keeps the blips near the same pace: 2 x 0.0155 is 0.031 seconds against 0.0325.
    TypeWrite_wait = 0.0325f;
    if (alphabetic()) {
        msgsoundcheck = 0;
        TypeWrite_wait = 0.0155f;
    }
    // A copy, because the routine waits between characters and serifuGO may be given another line
    // meanwhile.
    const std::string line = serifuGO;
    const auto characters = text::parseRichText(line, Color::white());
    if (auto* text = windowText()) {
        showWhole(line);
        text->visibleCharacters = 0;
    }
    int shownUnits = 0;
    // The whole line is already in the window, and the loop only raises the visible count. That
    // count runs in the parser's units, so they are added up instead of counting characters. The
    // widget is fetched anew each time because it may go away during a wait.
    for (const auto& character : characters) {
        const char32_t c = character.code;
        shownUnits += character.units;
        if (auto* text = windowText()) text->visibleCharacters = shownUnits;
        // The counter also moves on silent characters: in "Buy it" the B, y and i sound, at counts
        // 0, 2 and 4.
        if (!silent(c) && (!alphabetic() || static_cast<long>(msgsoundcheck) % 2 == 0))
            menuOpen() ? DefaultmsgSound() : MSGsound();
        if (alphabetic()) msgsoundcheck += 1;
        if (c == U'.')
            co_await seconds(0.07f);
        else if (!silent(c))
            co_await seconds(TypeWrite_wait);
    }
    if (auto* text = windowText()) text->visibleCharacters.reset();
    co_await nextFrame();

    // sel is about to serve the yes/no answer, so the chosen row is saved first; the other way
    // round it would be lost.
    plym->selItem = plym->sel;
    plym->sel = 0;
    if (auto* cursor = plym->messageSeliconOBJ.get()) cursor->local.position = firstAnswer;
    if (auto* box = plym->msgSelObj.get()) box->local.position = purchaseChoice;
    if (auto* cursor = plym->SHOP_SelOBJ.get()) cursor->setActive(false);
    // The message background changes its width and the choice background its height; the other
    // side of each is kept.
    if (auto* background = msg_BG_IMG.get())
        if (auto* rect = background->object().get<ui::Rect>())
            rect->setSize({purchaseWindowWidth * plym->windowUnit, rect->size().y});
    if (auto* background = msg_sel_BG_IMG.get())
        if (auto* rect = background->object().get<ui::Rect>())
            rect->setSize({rect->size().x, purchaseChoiceHeight * plym->windowUnit});
    if (auto* box = plym->msgSelObj.get()) box->setActive(true);
    if (auto* cursor = plym->messageSeliconOBJ.get()) cursor->setActive(true);
    // Cleared at the end, when the box and its cursor are already in place.
    plym->Busy.Write(engine(), false);
    co_yield 0;
}

void Mymessage::SHOP_Xmoney() {
    serifuGO = Xshop1;
    msgGO();
}

void Mymessage::SHOP_DIY_Xmoney() {
    serifuGO = other[8];
    msgGO();
}

void Mymessage::SHOP_Xhas() {
    serifuGO = Xshop2;
    msgGO();
}

void Mymessage::SHOP_DIYXhas() {
    serifuGO = other[4];
    msgGO();
}

void Mymessage::SHOP_2() {
    // A second purchase in a row keeps the thanks already on screen.
    const auto* text = windowText();
    // Only the first characters are compared, so any line that begins like shop2 counts as the
    // thanks. An empty window or an empty shop2 goes on to show the line.
    if (text && !text->text.empty() && !shop2.empty() && firstCharacter(text->text) == firstCharacter(shop2)) return;
    serifuGO = shop2;
    msgGO();
}

void Mymessage::SHOPDIY_Buy_OK() {
    const auto* text = windowText();
    // Here the whole text is compared, with other[7] first put through the line-break conversion
    // to match the form in the window.
    if (text && text->text == lines::withLineBreaks(other[7])) return;
    serifuGO = other[7];
    msgGO();
}

void Mymessage::SHOP_X() {
    plym->SHOP_X_msgselXYZ();
    plym->gbm->nanievent = -1;
    const auto* diy = plym->SHOP_diytsHAS.get();
    // The farewell depends on which shop is still showing, so this has to run before the DIY panel
    // is hidden.
    serifuGO = diy && diy->activeInHierarchy() ? other[5] : Xshop;
    msgGO();
}

}  // namespace felumora
