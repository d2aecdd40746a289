// The shops' panel on the console's screen. The rows and the row cursor stand in list units of their own, as the
// shop moves the cursor: row 0 at 38, each further row 5.5 lower, the exit row 8.5 below row 3.
#include "scene/shop_panel.h"

#include <fmt/format.h>
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "battle/card_model.h"
#include "field/player_movement.h"
#include "field/shop.h"
#include "messages/line_text.h"
#include "messages/mymessage.h"
#include "platform/engine/object.h"
#include "platform/script/action.h"
#include "platform/script/steps.h"
#include "platform/script/variables.h"
#include "scene/call_list.h"
#include "scene/widgets.h"
#include "story/game_button_event.h"

namespace felumora::scene {

namespace {

using palette::ink;
using palette::paper;

constexpr float listUnit = 7;     // canvas pixels per list unit: rows 38.5 pixels apart
constexpr float firstRowAt = 38;  // list units
constexpr float exitRowAt = 13;   // list units
constexpr float rowHeight = 30;   // canvas pixels
constexpr float cursorPlace = -7.15f;
constexpr float windowWidthUnits = 64;  // the message window's width in the purchase question's units
constexpr int diyPages = 4, goods = 4;
constexpr Color priceInk = rgb(0x8A4B2A), lockTint = rgb(0x6E6A78), hintInk = rgb(0x5B5466);
constexpr Color detailPaper = rgb(0xF3E6C8), diyRibbon = rgb(0xC8E6F0);

std::string itemVariable(int item) {
    return fmt::format("Item_has{}", item);
}
std::string diyVariable(int page, int row) {
    return fmt::format("DIYitem_has{}_{}", page, row);
}
std::string typeHasVariable(int row) {
    return fmt::format("DIYtype_has{}", row);
}

// The second sticker page's kinds, whose stickers are sold only to a player who has a friend of that kind.
constexpr std::array<int, goods> secondPageTypes{typedigit::F, typedigit::D, typedigit::ESP, -1};

/// Lets a good, a row label or the cursor jump a little when the shop's lists run on it.
class ShopPop : public Component {
public:
    void pop() { left_ = duration; }

    void update() override {
        if (left_ <= 0) return;
        left_ -= engine().clock().unscaledDeltaTime();
        const float done = 1 - std::max(left_, 0.0f) / duration;
        const float lift = done < 0.5f ? done * 2 : (1 - done) * 2;
        object().local.scale = glm::vec3(1 + 0.2f * lift, 1 + 0.2f * lift, 1);
    }

private:
    static constexpr float duration = 0.16f;
    float left_ = 0;
};

/// Runs a body with the list's target.
class ActionOnTarget : public ScriptAction {
public:
    explicit ActionOnTarget(std::function<void(Object&)> body) : body_(std::move(body)) {}
    bool RunInstant(ObjectRef target, ActionList&, int) override {
        if (Object* object = target.get(); object && body_) body_(*object);
        return true;
    }

private:
    std::function<void(Object&)> body_;
};

ActionList& popList(Object& owner) {
    auto& list = owner.add<ActionList>();
    list.add<ActionOnTarget>([](Object& target) {
        if (auto* pop = target.get<ShopPop>()) pop->pop();
    });
    return list;
}

/// A text that shows what a variable holds, and the money with its K.
class VariableText : public Component {
public:
    std::string variable;
    std::string prefix;

    void update() override {
        auto* text = object().get<ui::Text>();
        const auto value = engine().variables().read(variable);
        if (!text || !value) return;
        const std::string shown =
            prefix + (kindOf(*value) == ValueKind::text ? asText(*value) : fmt::format("{}", asNumber(*value)));
        if (text->text != shown) text->text = shown;
    }
};

/// The line under the chosen good's picture that says how many of it the player has, or that it is owned.
class OwnedLine : public Component {
public:
    PlayerMovement* player = nullptr;
    Mymessage* texts = nullptr;

    void update() override {
        auto* text = object().get<ui::Text>();
        if (!text || !player || !texts) return;
        const int row = player->sel;
        std::string shown;
        if (row >= 0 && row < goods) {
            const bool diy = shop::shown(player->SHOP_diytsHAS);
            const int page = player->SHOPpage;
            const auto& counts = !diy        ? player->item_has
                                 : page == 0 ? player->diyitem_has_page0
                                 : page == 1 ? player->diyitem_has_page1
                                 : page == 2 ? player->diyitem_has_page2
                                             : player->diyitem_has_page3;
            const float held = shop::read(engine(), counts, static_cast<std::size_t>(row));
            if (diy && page >= 2)
                shown = held >= 1 ? texts->label("shop_owned_once") : std::string();
            else
                shown = fmt::format("{} {}", texts->label("shop_held"), held);
        }
        if (text->text != shown) text->text = shown;
    }
};

/// The page label is written as "<1/3>"; the game's texts draw "<" and ">" as icons, so it shows them as the
/// angle quotes that look like them.
class AngleQuotes : public Component {
public:
    void lateUpdate() override {
        auto* text = object().get<ui::Text>();
        if (!text || text->text.find_first_of("<>") == std::string::npos) return;
        std::string shown;
        for (char c : text->text) shown += c == '<' ? "\u2039" : c == '>' ? "\u203A" : std::string(1, c);
        text->text = shown;
    }
};

struct PanelTexts {
    std::vector<std::pair<ComponentRef<ui::Text>, std::string>> labels;  // a text and the label it shows
    std::vector<ComponentRef<ui::Text>> all;
};

/// Writes the labels in the player's language and gives every text of the panel the language's font.
void refreshTexts(PanelTexts& panel, const Mymessage& texts) {
    for (auto& [text, name] : panel.labels)
        if (auto* widget = text.get()) widget->text = lines::withLineBreaks(texts.label(name));
    const auto font = texts.MyRegion == 0 ? ui::TextFont::japanese : ui::TextFont::unifont;
    for (auto& text : panel.all)
        if (auto* widget = text.get()) widget->font = font;
}

struct Built {
    Object* panel = nullptr;
    Object* itemTitle = nullptr;
    std::vector<ObjectRef> rowIcons;
    std::vector<ObjectRef> allLocks;
    PanelTexts texts;
};

/// Keeps the panel's parts for the lists that open and close it.
class ShopPanelParts : public Component {
public:
    Built built;
};

ui::Text& keep(Built& built, ui::Text& text) {
    built.texts.all.emplace_back(&text);
    return text;
}

ui::Text& keepLabel(Built& built, ui::Text& text, std::string name) {
    built.texts.labels.emplace_back(&text, std::move(name));
    return keep(built, text);
}

Object& lockIcon(Engine& engine, ObjectRef parent, const SpriteLibrary& sprites, glm::vec2 at) {
    Object& lock = box(engine, parent, "lock", at, {16, 16});
    picture(lock, sprites.find("ui/studio/lock"), lockTint);
    return lock;
}

/// Four goods and the exit row, each touchable, with the cursor that points at one of them.
void buildRows(Engine& engine, Built& built, PlayerMovement& player, Mymessage& texts, const SpriteLibrary& sprites,
               glm::vec2 listOrigin) {
    Object& root = *built.panel;
    const auto row = [&](int index, float unitsUp, float width) -> Object& {
        Object& line = box(engine, root.ref(), fmt::format("shopRow{}", index), listOrigin, {width, rowHeight});
        line.get<ui::Rect>()->placeUnit = listUnit;
        line.local.position.y = unitsUp;
        fill(line, Color{0, 0, 0, 0}, true);
        auto& touch = line.add<SHOP>();
        touch.plm = &player;
        touch.mymsg = &texts;
        clickable(line, [&touch] { touch.TouchSel_SHOP(); });
        return line;
    };
    for (int index = 0; index < goods; ++index) {
        Object& line = row(index, firstRowAt - shop::rowStep * static_cast<float>(index), 148);
        Object& icon = box(engine, line.ref(), "icon", {0, 7}, {16, 16});
        icon.get<ui::Rect>()->pivot = {0.5f, 0.5f};
        icon.get<ui::Rect>()->anchoredPosition = {8, 15};
        picture(icon, sprites.find(fmt::format("icons/item/{}", std::array{"fak", "box", "calm", "angel"}[index])));
        icon.add<ShopPop>();
        built.rowIcons.push_back(icon.ref());
        player.item_icon.push_back(icon.ref());

        Object& name = box(engine, line.ref(), "name", {20, 0}, {76, rowHeight});
        name.add<ShopPop>();
        texts.item_nameText.emplace_back(&keep(built, lineLabel(name, "", ink)));
        player.item_text.push_back(name.ref());
        player.diyitem_icon_page0.push_back(name.ref());
        player.diyitem_icon_page1.push_back(name.ref());

        Object& price = box(engine, line.ref(), "price", {92, 0}, {56, rowHeight});
        auto& priceText = keep(built, lineLabel(price, "", priceInk));
        priceText.horizontal = text::HorizontalAlign::right;
        texts.item_nedanText.emplace_back(&priceText);

        Object& lock = lockIcon(engine, line.ref(), sprites, {132, 7});
        lock.setActive(false);
        player.item_lock.push_back(lock.ref());
        built.allLocks.push_back(lock.ref());
    }
    // The chain locks of the painter tools: the second and third tools wait for the first, the fourth for those.
    Object& chainOne = box(engine, root.ref(), "toolLocks", {0, 0}, {0, 0});
    for (int index : {1, 2}) {
        const float y = listOrigin.y + (firstRowAt - shop::rowStep * static_cast<float>(index)) * listUnit + 7;
        lockIcon(engine, chainOne.ref(), sprites, {listOrigin.x + 132, y});
    }
    Object& chainTwo = box(engine, root.ref(), "lastToolLock", {0, 0}, {0, 0});
    lockIcon(engine, chainTwo.ref(), sprites,
             {listOrigin.x + 132, listOrigin.y + (firstRowAt - shop::rowStep * 3) * listUnit + 7});
    chainOne.setActive(false);
    chainTwo.setActive(false);
    player.item_lock_1 = chainOne.ref();
    player.item_lock_2 = chainTwo.ref();
    built.allLocks.push_back(chainOne.ref());
    built.allLocks.push_back(chainTwo.ref());

    // The next-page row of the DIY-item shop is touched, not walked to: it stands beside the page label.
    Object& exit = row(shop::exitRow, exitRowAt, 148);
    Object& leave = box(engine, exit.ref(), "name", {20, 0}, {128, rowHeight});
    keep(built, lineLabel(leave, "", ink));
    leave.add<VariableText>().variable = "shopquit";  // the leave word, which the game writes in each language

    Object& cursor =
        box(engine, root.ref(), "shopCursor", listOrigin - glm::vec2(cursorPlace * listUnit + 18, 0), {16, rowHeight});
    cursor.get<ui::Rect>()->placeUnit = listUnit;
    cursor.local.position = {cursorPlace, firstRowAt, 0};
    label(cursor, "▶", ink, true);
    cursor.add<ShopPop>();
    player.SHOP_SelOBJ = cursor.ref();
}

/// The chosen good's picture and words, the owned line, and what shows on the exit row.
void buildDetails(Engine& engine, Built& built, PlayerMovement& player, Mymessage& texts, const SpriteLibrary& sprites,
                  glm::vec2 corner, glm::vec2 size) {
    Object& root = *built.panel;
    Object& back = box(engine, root.ref(), "itemBack", corner + glm::vec2(0, size.y - 100), {size.x, 100});
    panel(back, sprites, detailPaper);
    Object& holder = box(engine, back.ref(), "itemNow", {(size.x - 64) / 2, 28}, {64, 64});
    auto& card = picture(holder, {});
    holder.add<PictureOrNothing>();
    texts.ItemCard = &card;
    player.SHOP_NOW_ItemOBJ = holder.ref();
    texts.itemOBJ_BG = back.ref();

    const glm::vec2 wordsAt = corner + glm::vec2(4, 0), wordsSize{size.x - 8, size.y - 104};
    const std::array<const char*, 6> about{"shop_about_fak",   "shop_about_box",      "shop_about_calm",
                                           "shop_about_angel", "shop_about_stickers", "shop_about_tools"};
    for (std::size_t k = 0; k < about.size(); ++k) {
        Object& words = box(engine, root.ref(), fmt::format("itemWords{}", k), wordsAt, wordsSize);
        keepLabel(built, label(words, "", ink), about[k]);
        words.setActive(false);
        texts.itemOBJ_list.push_back(words.ref());
    }
    // The quantity buttons on either side of the chosen good's picture: one fewer, one more.
    for (const auto& [name, at, sign, more] : {std::tuple{"shopLess", glm::vec2(7, 42), "-", false},
                                               std::tuple{"shopMore", glm::vec2(size.x - 25, 42), "+", true}}) {
        Object& step = box(engine, back.ref(), name, at, {18, 30});
        fill(step, rgb(0xE8B04A), true);
        clickable(step, [&player, more] { more ? player.shop_L() : player.shop_R(); });
        label(box(engine, step.ref(), "sign", {0, 0}, {18, 30}), sign, ink, true);
    }
    Object& owned = box(engine, back.ref(), "owned", {4, 8}, {size.x - 8, 16});
    auto& ownedText = keep(built, label(owned, "", priceInk, true));
    (void)ownedText;
    auto& line = owned.add<OwnedLine>();
    line.player = &player;
    line.texts = &texts;

    Object& farewell = box(engine, root.ref(), "exitWords", corner + glm::vec2(4, size.y - 100), {size.x - 8, 100});
    keepLabel(built, label(farewell, "", ink, true), "shop_exit_words");
    farewell.setActive(false);
    player.shopExit = farewell.ref();
}

}  // namespace

void declareShopVariables(Engine& engine) {
    auto& store = engine.variables();
    for (int item = 0; item < goods; ++item) store.declare(itemVariable(item), number(0)).saved = true;
    for (int page = 0; page < diyPages; ++page)
        for (int row = 0; row < goods; ++row) store.declare(diyVariable(page, row), number(0)).saved = true;
    for (int row = 0; row < goods; ++row) store.declare(typeHasVariable(row), number(0));
    store.declare("shopinfo", std::string());
    store.declare("shopquit", std::string());
}

void buildShopPanel(Engine& engine, PlayerMovement& player, Mymessage& texts, GameButtonEvent& story,
                    const SpriteLibrary& sprites, glm::vec4 screen) {
    Object& canvas = engine.scene().create("ShopCanvas");
    canvas.add<ui::Canvas>().sortOrder = 2;
    const glm::vec2 corner(screen.x * 360 + 4, screen.y * 780 + 92);
    const glm::vec2 size(screen.z * 360 - 8, screen.w * 780 - 100);

    Object& lists = engine.scene().create("ShopLists");
    Built& built = lists.add<ShopPanelParts>().built;  // the lists below refer to it
    Object& root = box(engine, canvas.ref(), "SHOP_OBJ", corner, size);
    panel(root, sprites, paper, true);
    built.panel = &root;
    player.SHOP_OBJ = root.ref();
    canvas.add<ui::Raycaster>();

    // The header: the shop's name (or the DIY ribbon), the page label and the money.
    Object& title = box(engine, root.ref(), "shopTitle", {12, size.y - 30}, {150, 22});
    keepLabel(built, lineLabel(title, "", ink), "shop_title");
    built.itemTitle = &title;
    Object& ribbon = box(engine, root.ref(), "SHOP_diytsHAS", {8, size.y - 32}, {150, 26});
    fill(ribbon, diyRibbon);
    keepLabel(built, lineLabel(box(engine, ribbon.ref(), "words", {4, 0}, {146, 26}), "", ink), "shop_title_diy");
    ribbon.setActive(false);
    player.SHOP_diytsHAS = ribbon.ref();
    Object& money = box(engine, root.ref(), "shopMoney", {size.x - 110, size.y - 30}, {98, 22});
    auto& moneyText = keep(built, lineLabel(money, "", priceInk));
    moneyText.horizontal = text::HorizontalAlign::right;
    auto& shownMoney = money.add<VariableText>();
    shownMoney.variable = "kane";
    shownMoney.prefix = "K";

    const float listWidth = 176;
    buildRows(engine, built, player, texts, sprites, {28, size.y - 52 - rowHeight / 2 - firstRowAt * listUnit});
    buildDetails(engine, built, player, texts, sprites, {listWidth + 6, 30}, {size.x - listWidth - 14, size.y - 72});

    // The page label and the button that turns the page of the DIY-item shop.
    Object& page = box(engine, root.ref(), "shopPage", {164, size.y - 30}, {44, 22});
    auto& pageText = keep(built, lineLabel(page, "", ink));
    page.add<AngleQuotes>();
    player.SHOP_page_text = &pageText;
    auto* shopRow = root.find("shopRow0")->get<SHOP>();
    Object& turn = box(engine, root.ref(), "shopNextPage", {size.x - 74, 10}, {62, 20});
    fill(turn, diyRibbon, true);
    clickable(turn, [shopRow] { shopRow->TouchSel_SHOP_change_page(); });
    keepLabel(built, label(box(engine, turn.ref(), "words", {0, 0}, {62, 20}), "", ink, true), "shop_next_page");
    turn.setActive(false);

    // The key hint along the foot of the panel.
    Object& hint = box(engine, root.ref(), "shopInfo", {12, 10}, {size.x - 90, 20});
    keep(built, lineLabel(hint, "", hintInk));
    hint.add<VariableText>().variable = "shopinfo";
    root.setActive(false);

    // What the player holds, for the shops' rules and the studio's tools.
    player.kane = VariableRef::global("kane");
    for (int item = 0; item < goods; ++item) player.item_has[item] = VariableRef::global(itemVariable(item));
    std::array<std::vector<VariableRef>*, diyPages> pages{&player.diyitem_has_page0, &player.diyitem_has_page1,
                                                          &player.diyitem_has_page2, &player.diyitem_has_page3};
    for (int p = 0; p < diyPages; ++p)
        for (int row = 0; row < goods; ++row) (*pages[p])[row] = VariableRef::global(diyVariable(p, row));
    for (int row = 0; row < goods; ++row)
        player.diyitem_page1_checkTypeHas[row] = VariableRef::global(typeHasVariable(row));
    texts.shopinfo = VariableRef::global("shopinfo");
    texts.shopquit = VariableRef::global("shopquit");
    for (const char* name : {"fak", "box", "calm", "angel"})
        texts.ItemCardsprites.push_back(sprites.find(fmt::format("icons/item/{}", name)));
    for (const char* badge : {"E", "A", "R", "S"})
        texts.DIYItemsprites_page0.push_back(sprites.find(fmt::format("icons/badge/{}", badge)));
    for (const char* badge : {"F", "D", "ESP", "STR"})
        texts.DIYItemsprites_page1.push_back(sprites.find(fmt::format("icons/badge/{}", badge)));
    for (const char* tool : {"palette", "rotate", "move", "import"})
        texts.DIYItemsprites_page2.push_back(sprites.find(fmt::format("icons/tool/{}", tool)));
    for (const char* animal : {"rat", "dog"})
        texts.DIYItemsprites_page3.push_back(sprites.find(fmt::format("icons/kind/{}", animal)));

    player.shopselobjanim = &popList(lists);
    player.shopitemtextobjanim = &popList(lists);
    player.shopitemiconobjanim = &popList(lists);

    const auto showRowIcons = [&built](bool on) {
        for (const ObjectRef& icon : built.rowIcons) shop::setShown(icon, on);
    };
    // The item shop's dress, for the keeper's shop and the order service alike: its title, the goods' icons, no
    // locks, no page.
    const auto dressForItems = [&built, &player, &texts, showRowIcons, &turn] {
        refreshTexts(built.texts, texts);
        shop::setShown(player.SHOP_diytsHAS, false);
        built.itemTitle->setActive(true);
        showRowIcons(true);
        for (const ObjectRef& lock : built.allLocks) shop::setShown(lock, false);
        turn.setActive(false);
        if (auto* label = player.SHOP_page_text.get()) label->text.clear();
    };
    // The item shop opens once the keeper's greeting is read.
    story.msg_go_act[7] = &callList(lists, [&built, &player, &texts, &story, dressForItems] {
        dressForItems();
        built.panel->setActive(true);
        shop::setShown(story.msgIMGobj, false);  // the panel shows the goods instead of the keeper's face
        shop::setWindow(player, texts.shop1);
        shop::setShown(player.messageiconOBJ, false);
        player.sel_SHOP_item();
        story.X_GameButtonEvent = false;
        player.canO = true;
    });
    // The DIY-item shop: which of the second page's kinds the player has friends of, then its first page.
    story.msg_go_act[12] = &callList(lists, [&engine, &built, &player, &texts, &story, showRowIcons, &turn] {
        refreshTexts(built.texts, texts);
        std::array<int, goods> friends{};
        if (const ListVariable* owned = engine.variables().list("OwnedFriends"))
            for (const Value& entry : owned->items()) {
                const auto kind = collectionType(static_cast<int>(asNumber(entry)));
                if (!kind) continue;
                const TypePair pair = typePair(*kind);
                for (int row = 0; row < goods; ++row)
                    if ((secondPageTypes[row] >= 0 && pair.type == secondPageTypes[row] &&
                         pair.type2 != subtype::STR) ||
                        (secondPageTypes[row] < 0 && pair.type2 == subtype::STR))
                        ++friends[row];
            }
        for (int row = 0; row < goods; ++row)
            player.diyitem_page1_checkTypeHas[row].Write(engine, Value(static_cast<float>(friends[row])));
        built.itemTitle->setActive(false);
        shop::setShown(player.SHOP_diytsHAS, true);
        showRowIcons(false);
        turn.setActive(true);
        built.panel->setActive(true);
        shop::setShown(story.msgIMGobj, false);
        player.SHOPpage = 0;
        player.sel = 0;
        player.sel_SHOP_DIY_page();
        shop::setWindow(player, texts.other[6]);
        shop::setShown(player.messageiconOBJ, false);
        player.sel_SHOP_item_DIY();
        story.X_GameButtonEvent = false;
        player.canO = true;
    });
    const auto closePanel = [&built, &player, &texts] {
        built.panel->setActive(false);
        shop::setShown(player.SHOP_diytsHAS, false);
        for (const ObjectRef& words : texts.itemOBJ_list) shop::setShown(words, false);
    };
    // Leaving a keeper's shop: her farewell, and the next confirm closes the window.
    player.shopXact = &callList(lists, [&player, &texts, &story, closePanel] {
        texts.SHOP_X();  // before the panel goes: the farewell knows the shop by its marker
        closePanel();
        story.X_GameButtonEvent = false;
        player.canO = true;
    });
    // The order service opens over the menu and goes back to it.
    player.selYES_menuShop = &callList(lists, [&built, &player, dressForItems] {
        dressForItems();
        shop::setShown(player.MenuOBJ, false);
        shop::setShown(player.msgOBJ, true);
        shop::setShown(player.msgBG, true);
        built.panel->setActive(true);
        player.serifuing = false;
        player.sel_SHOP_item();
        player.canO = true;
    });
    player.shopMenuXact = &callList(lists, [&player, &texts, closePanel] {
        closePanel();
        shop::setShown(player.msgOBJ, false);
        shop::setShown(player.messageiconOBJ, false);
        texts.SoundClip(1);
        shop::setShown(player.MenuOBJ, true);
        // The exit row took movement and the confirm away; the menu holds the player until it closes.
        player.canO = true;
        player.canmove = true;
    });
}

void fitWindowToShop(PlayerMovement& player, Mymessage& texts) {
    Object* background = player.msgBG.get();
    Object* choice = player.msgSelObj.get();
    if (!background || !choice) return;
    texts.msg_BG_IMG = background->get<ui::Image>();
    texts.msg_sel_BG_IMG = choice->get<ui::Image>();
    player.windowUnit = background->get<ui::Rect>()->size().x / windowWidthUnits;
    // The choice box keeps its place and moves in the window's units: it stands where the window puts it.
    auto* rect = choice->get<ui::Rect>();
    rect->placeUnit = player.windowUnit;
    player.SHOP_X_msgselXYZ();
    rect->anchoredPosition -= glm::vec2(choice->local.position) * player.windowUnit;
}

}  // namespace felumora::scene
