/*
 * Runs the player's menu and builds its widgets. buildMenuScreen makes the hidden tree and hands
 * the player controller lists that call back into the MenuScreen component; opening it refreshes
 * the card and labels from the game's variables before they appear. choose() acts on the row under
 * the cursor, and while the message window is shown the cursor and the rows stand still. Saving
 * goes the long way round: choose() asks through the window, the yes list runs the save step, and
 * that list's last step passes the result to saveFinished().
 */
#include "scene/menu_screen.h"

#include <fmt/core.h>

#include "common/numbers.h"
#include "field/player_movement.h"
#include "messages/mymessage.h"
#include "messages/sound_table.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/script/action.h"
#include "platform/script/save.h"
#include "platform/script/steps.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "scene/call_list.h"
#include "scene/widgets.h"
#include "story/game_button_event.h"

namespace felumora::scene {

namespace {

using palette::ink;
using palette::paper;
constexpr Color faint{0.38f, 0.35f, 0.29f, 1};
constexpr Color card{0.86f, 0.91f, 0.97f, 1};
constexpr Color chosen{0.98f, 0.84f, 0.55f, 1};
// Serves for badges not yet won and for the empty track behind the progress gauge.
constexpr Color unlit{0.25f, 0.25f, 0.3f, 0.35f};
// Each badge keeps its own colour on the card, in the order the badge code gives them.
constexpr Color badgeColors[MenuScreen::badgeCount] = {
    {0.96f, 0.45f, 0.35f, 1}, {0.98f, 0.72f, 0.3f, 1}, {0.95f, 0.9f, 0.35f, 1}, {0.5f, 0.82f, 0.4f, 1},
    {0.35f, 0.8f, 0.8f, 1},   {0.4f, 0.55f, 0.95f, 1}, {0.7f, 0.45f, 0.9f, 1},  {0.95f, 0.5f, 0.75f, 1}};
// Indexed by MenuScreen::Row, so the order must follow that enum. The names are keys for the text
// store and also give the row objects their names.
constexpr const char* rowNames[MenuScreen::rowCount] = {"menu_deck", "menu_order",    "menu_local", "menu_online",
                                                        "menu_help", "menu_settings", "menu_save"};
constexpr float rowHeight = 30;
// Pieces that make a whole fragment; buildCard loads one gem picture for each count from 0 to this
// number.
constexpr int fragmentPieces = 3;

// An empty handle counts as hidden, and so does an object whose parent is switched off.
bool shown(const ObjectRef& object) {
    return object && object->activeInHierarchy();
}

void setShown(const ObjectRef& object, bool on) {
    if (object && object->activeSelf() != on) object->setActive(on);
}

}  // namespace

// Any character but '1' leaves its badge dark, and characters past the eighth are ignored: "101"
// lights the first and third badge, an empty code none.
std::array<bool, MenuScreen::badgeCount> litBadges(std::string_view code) {
    std::array<bool, MenuScreen::badgeCount> lit{};
    for (std::size_t i = 0; i < lit.size() && i < code.size(); ++i) lit[i] = code[i] == '1';
    return lit;
}

void MenuScreen::toggle() {
    if (!player || !player->MenuOBJ) return;
    if (shown(player->MenuOBJ)) {
        // A question or a line of the menu is still in the window: O and triangle answer it first.
        if (!shown(player->msgOBJ)) close();
        return;
    }
    // The player is stopped and the values are read before the panel appears, so it opens with
    // current contents.
    player->StopWalking();
    refresh();
    player->MenuOBJ->setActive(true);
    if (texts) texts->SoundClip(Sound::cursor);
}

void MenuScreen::close() {
    // A menu that is already hidden ends the call here, without a sound and without touching canO.
    if (!player || !shown(player->MenuOBJ)) return;
    player->MenuOBJ->setActive(false);
    player->canO = true;
    if (texts) texts->SoundClip(Sound::cancel);
}

void MenuScreen::move(int step) {
    if (!player || shown(player->msgOBJ)) return;
    // The remainder of a negative number is negative in C++, hence the added rowCount: from row 0
    // a step of -1 gives -1, then 6, the last row; from row 6 a step of 1 gives 0.
    row = ((row + step) % rowCount + rowCount) % rowCount;
    placeCursor();
    if (texts) texts->SoundClip(Sound::cursor);
}

void MenuScreen::tapRow(int tapped) {
    if (!player || !shown(player->MenuOBJ) || shown(player->msgOBJ) || tapped < 0 || tapped >= rowCount) return;
    // The cursor moves first, because choose() works on the stored row and the highlight should
    // match it.
    row = tapped;
    placeCursor();
    choose();
}

// Tries the rows that can act one after another. A row whose condition fails falls through to the
// refusal near the end, so a new row needs its branch above that point.
void MenuScreen::choose() {
    if (!player || shown(player->msgOBJ)) return;
    if ((row == help || row == settings) && openHelp) return openHelp(static_cast<Row>(row));
    if (row == deck && openDeck) {
        // The menu closes before the editor opens, which also sets canO and plays the cancel
        // sound.
        close();
        return openDeck();
    }
    // The order service takes orders once the candy store's grandma has been beaten.
    if (row == orderService && player->selYES_menuShop && player->gbm && player->gbm->canBUY.Read(engine()) &&
        asBool(*player->gbm->canBUY.Read(engine()))) {
        if (!texts) return;
        texts->SoundClip(Sound::cursor);
        openWindow();
        player->serifuing = true;
        return texts->menuSHOP_check();
    }
    // The lobby is a screen of its own that this scene does not hold yet: its row answers with the refusal sound
    // rather than open a question that nothing could answer. A battle needs a deck of nine on each side.
    const auto cards = engine().variables().read("P1_cards");
    // An unset P1_cards counts as not ready; 8 cards are refused, 9 are enough.
    const bool deckReady = cards && asNumber(*cards) >= 9;
    if (row == localBattle && player->selYES_localVS && deckReady) {
        if (!texts) return;
        texts->SoundClip(Sound::cursor);
        openWindow();
        player->serifuing = true;
        return texts->LOCALVS_check();
    }
    // Reached by the online row, by help, settings or deck without their callback, and by an order
    // or battle row whose condition failed.
    if (row != save) {
        if (texts) texts->SoundClip(Sound::refused);
        return;
    }
    ask();
}

// Readies the window for a new line. The marker goes, and the old text and its limit on visible
// characters are cleared before the window shows, so nothing of the last line flashes up. The
// caller must have checked player.
void MenuScreen::openWindow() {
    setShown(player->messageiconOBJ, false);
    if (auto* text = player->message_TextOBJ.get()) {
        text->text.clear();
        text->visibleCharacters.reset();
    }
    setShown(player->msgOBJ, true);
    setShown(player->msgBG, true);
}

// Only puts the question. The save itself waits for the yes, which runs the list stored in
// player->selYES_menu.
void MenuScreen::ask() {
    if (!texts) return;
    texts->SoundClip(Sound::cursor);
    openWindow();
    player->serifuing = true;
    texts->SAVE_check();
}

// Called by the yes list after the save step. Success goes on as a spoken line from the text
// store, while failure is written into the window here.
void MenuScreen::saveFinished(bool stored) {
    if (!texts || !player) return;
    openWindow();
    if (stored) {
        player->serifuing = true;
        texts->SAVE_OK();
        return;
    }
    // A save that failed says so at once: the old save is still whole, and the player may try again.
    texts->SoundClip(Sound::refused);
    // Written as a whole: openWindow() has lifted the character limit, so the line is complete at
    // once and the marker can show with it.
    if (auto* text = player->message_TextOBJ.get()) text->text = texts->label("menu_save_failed");
    setShown(player->messageiconOBJ, true);
    // No line is being spoken in this branch, so the flag that ask() set is taken back and O is
    // allowed again.
    player->serifuing = false;
    player->canO = true;
}

// Rows hang below their container's origin, so row 0 sits at -30 and row 2 at -90, the same
// heights that buildRows uses. The chosen row's back changes colour along with it.
void MenuScreen::placeCursor() {
    if (auto* rect = cursor ? cursor->get<ui::Rect>() : nullptr)
        rect->anchoredPosition.y = -rowHeight * static_cast<float>(row + 1);
    for (int i = 0; i < static_cast<int>(rowBacks.size()); ++i)
        if (auto* back = rowBacks[i].get()) back->color = i == row ? chosen : paper;
}

void MenuScreen::refresh() {
    Engine& game = engine();
    const bool japanese = texts && texts->MyRegion == 0;
    const auto font = japanese ? ui::TextFont::japanese : ui::TextFont::unifont;
    // Text and font are set together, since the language may have changed since the menu was last
    // open. A label that no longer exists is skipped.
    const auto labelled = [&](ComponentRef<ui::Text>& text, std::string_view name) {
        if (auto* shownText = text.get()) {
            shownText->text = texts ? texts->label(name) : std::string();
            shownText->font = font;
        }
    };
    for (int i = 0; i < rowCount; ++i)
        if (i < static_cast<int>(rowLabels.size())) labelled(rowLabels[i], rowNames[i]);
    labelled(cardCaption, "menu_card");
    labelled(badgeCaption, "menu_badges");
    labelled(fragmentCaption, "menu_fragments");
    if (auto* name = nameText.get()) {
        const auto typed = texts ? texts->PlayerNameVar.Read(game) : std::nullopt;
        name->text = typed ? asText(*typed) : std::string();
        name->font = font;
    }

    auto* story = player ? player->gbm : nullptr;
    // A missing director or an unset code ends as an empty string, which leaves the badges dark.
    const auto code = story ? story->BadgesCODE.Read(game) : std::nullopt;
    const auto lit = litBadges(code ? asText(*code) : std::string());
    int won = 0;
    for (std::size_t i = 0; i < badges.size() && i < lit.size(); ++i) {
        if (auto* badge = badges[i].get()) badge->color = lit[i] ? badgeColors[i] : unlit;
        won += lit[i];
    }
    const auto ring = story ? story->ChampionshipRing.Read(game) : std::nullopt;
    // The championship ring counts as a ninth step after the eight badges, hence badgeCount + 1 as
    // the gauge's full measure.
    if (ring && asBool(*ring)) ++won;
    if (auto* gauge = progressGauge ? progressGauge->object().get<ui::Rect>() : nullptr)
        gauge->sizeDelta.x = progressWidth * progress(float(won), badgeCount + 1);

    const auto count = story ? story->skillD_kakera.Read(game) : std::nullopt;
    const auto owned = story ? story->hasSkill_D.Read(game) : std::nullopt;
    // Owning the skill shows 3/3 whatever the counter says. Otherwise the counter is held between
    // 0 and 3: 5 shows as 3/3, an unset one as 0/3.
    const int pieces = owned && asBool(*owned) ? fragmentPieces : clampTo(count ? asInt(*count) : 0, 0, fragmentPieces);
    if (auto* text = fragmentText.get()) text->text = fmt::format("{}/{}", pieces, fragmentPieces);
    if (player) {
        player->MenuPlayerIMG();
        player->skillDkakeraIMG_check();
    }
    // The row is not reset on opening, so the cursor returns to where it was left.
    placeCursor();
}

namespace {

// Bundles the card's object with its size for one call of buildCard; it holds a reference and owns
// nothing.
struct Card {
    Object& root;
    glm::vec2 size;
};

/// The ID card: the portrait at the left, the name and the badges at the right, fragments and progress below.
void buildCard(Engine& engine, MenuScreen& menu, PlayerMovement& player, const SpriteLibrary& sprites, Card at) {
    Object& caption = box(engine, at.root.ref(), "menuCardCaption", {12, at.size.y - 26}, {at.size.x - 24, 16});
    menu.cardCaption = &lineLabel(caption, "", faint);

    Object& frame = box(engine, at.root.ref(), "menuPortraitFrame", {10, 10}, {64, at.size.y - 36});
    panel(frame, sprites, paper);
    Object& portrait = box(engine, frame.ref(), "plyIMG", {8, 6}, {48, 72});
    player.plyIMG = &picture(portrait, sprites.find("player/boy/stand_2"));
    // One portrait per look code; the looks that have no picture of their own yet show the boy.
    for (const char* look : {"player/boy/stand_2", "player/girl/stand_2"}) {
        auto found = sprites.find(look);
        // The list is indexed by look code, so a missing picture is replaced and not skipped; a
        // gap would shift the looks after it.
        player.plyIMG_list.push_back(found ? found : sprites.find("player/boy/stand_2"));
    }
    player.plyIMG_list_champion = player.plyIMG_list;

    // The right column begins after the frame's margin of 10, its width of 64 and another 10, and
    // leaves 10 free at the card's right edge.
    const float left = 84, width = at.size.x - left - 10;
    Object& name = box(engine, at.root.ref(), "menuName", {left, at.size.y - 44}, {width, 18});
    menu.nameText = &lineLabel(name, "", ink);

    Object& badgeCaption = box(engine, at.root.ref(), "menuBadgeCaption", {left, at.size.y - 62}, {width, 16});
    menu.badgeCaption = &lineLabel(badgeCaption, "", faint);
    // Badges stand 26 apart where there is room and move closer on a narrow card: a column of 200
    // gives 200 / 8 = 25. Below 160 the pictures, each 20 wide, would overlap.
    const float step = std::min(26.0f, width / MenuScreen::badgeCount);
    for (int i = 0; i < MenuScreen::badgeCount; ++i) {
        Object& badge =
            box(engine, at.root.ref(), fmt::format("menuBadge{}", i), {left + step * i, at.size.y - 84}, {20, 20});
        // Pushed from left to right, so the index matches the position in the badge code;
        // refresh() colours them later.
        menu.badges.push_back(&picture(badge, sprites.find("ui/menu/badge"), unlit));
    }

    Object& fragments = box(engine, at.root.ref(), "menuFragments", {left, 22}, {width, 24});
    Object& fragmentCaption = box(engine, fragments.ref(), "menuFragmentCaption", {0, 0}, {width - 80, 24});
    menu.fragmentCaption = &lineLabel(fragmentCaption, "", faint);
    Object& gem = box(engine, fragments.ref(), "skillD_obj", {width - 78, 2}, {20, 20});
    player.skillD_IMG = &picture(gem, sprites.find("ui/menu/gem_0"));
    // The bound is included: gem_0 to gem_3 make four pictures, and the index is the number of
    // pieces.
    for (int i = 0; i <= fragmentPieces; ++i)
        player.skillDkakeraIMG.push_back(sprites.find(fmt::format("ui/menu/gem_{}", i)));
    Object& count = box(engine, fragments.ref(), "menuFragmentCount", {width - 50, 1}, {34, 24});
    menu.fragmentText = &lineLabel(count, "", ink);
    Object& whole = box(engine, fragments.ref(), "skillD_obj2", {width - 16, 4}, {16, 18});
    lineLabel(whole, "★", badgeColors[1]);
    player.skillD_obj = gem.ref();
    player.skillD_obj2 = whole.ref();

    Object& track = box(engine, at.root.ref(), "menuProgressTrack", {left, 12}, {width, 8});
    fill(track, unlit);
    Object& gauge = box(engine, track.ref(), "menuProgress", {0, 0}, {width, 8});
    menu.progressGauge = &fill(gauge, badgeColors[3]);
    // Kept apart because refresh() overwrites the gauge's own width and needs the full one to
    // scale from.
    menu.progressWidth = width;
}

/// The rows under the card, each a button for the finger, with the pad's cursor at the left.
void buildRows(Engine& engine, MenuScreen& menu, Object& root, glm::vec2 size) {
    // A container of no height at the top of the rows' area; the rows take negative offsets and so
    // grow downwards from it.
    Object& rows = box(engine, root.ref(), "menuRows", {0, size.y}, {size.x, 0});
    for (int i = 0; i < MenuScreen::rowCount; ++i) {
        // Adding 5 to the name skips "menu_", so "menu_deck" names the object "menuRow_deck".
        Object& row = box(engine, rows.ref(), fmt::format("menuRow_{}", rowNames[i] + 5),
                          {14, -rowHeight * static_cast<float>(i + 1)}, {size.x - 28, rowHeight - 4});
        menu.rowBacks.push_back(&fill(row, paper, true));
        // The index is captured by value, as the loop variable is gone when the tap comes. The
        // menu is captured by reference and must outlive the row; it sits on the root above it.
        clickable(row, [&menu, i] { menu.tapRow(i); });
        Object& label = box(engine, row.ref(), "label", {28, 0}, {size.x - 64, rowHeight - 4});
        menu.rowLabels.push_back(&lineLabel(label, "", ink));
    }
    Object& cursor = box(engine, rows.ref(), "menuCursor", {20, -rowHeight}, {16, rowHeight - 4});
    lineLabel(cursor, "▶", ink);
    menu.cursor = cursor.ref();
}

}  // namespace

void buildMenuScreen(Engine& engine, PlayerMovement& player, Mymessage& texts, const SpriteLibrary& sprites,
                     glm::vec4 screen) {
    // Under the message window, which shares its sort order but is made later: the save question shows on top.
    Object& canvas = engine.scene().create("MenuCanvas");
    canvas.add<ui::Canvas>().sortOrder = 2;
    canvas.add<ui::Raycaster>();  // the rows take taps
    const glm::vec2 corner(screen.x * 360, screen.y * 780), size(screen.z * 360, screen.w * 780);
    Object& root = box(engine, canvas.ref(), "MenuOBJ", corner, size);
    fill(root, {0.11f, 0.09f, 0.13f, 0.92f}, true);  // the field under the open menu takes no taps
    auto& menu = root.add<MenuScreen>();
    menu.player = &player;
    menu.texts = &texts;

    const glm::vec2 cardSize(size.x - 16, 132);
    // The card lies 8 below the top and is 132 high, and the rows start 4 under it. Seven rows of
    // 30 take 210, so a screen 390 high leaves 390 - 144 - 210 = 36 under the last one.
    Object& cardRoot = box(engine, root.ref(), "menuCard", {8, size.y - cardSize.y - 8}, cardSize);
    panel(cardRoot, sprites, card);
    buildCard(engine, menu, player, sprites, {cardRoot, cardSize});
    buildRows(engine, menu, root, {size.x, size.y - cardSize.y - 12});

    player.MenuOBJ = root.ref();
    if (auto console = engine.scene().find("Console")) player.GB_OBJ = console;
    // The director has to be linked to the player before this call; otherwise these three
    // variables stay unbound and refresh() has no director to read from.
    if (auto* story = player.gbm) {
        story->BadgesCODE = VariableRef::global("BadgesCODE");
        story->skillD_kakera = VariableRef::global("skillD_kakera");
        story->ChampionshipRing = VariableRef::global("ChampionshipRing");
    }

    // The lists hang beside the menu's root and not inside it, so hiding the menu does not switch
    // off the list that opens it.
    Object& lists = engine.scene().create("MenuLists", canvas.ref());
    player.Menu = &callList(lists, [&menu] { menu.toggle(); });
    player.Menu_3 = &callList(lists, [&menu] { menu.close(); });
    player.Menu_O = &callList(lists, [&menu] { menu.choose(); });
    player.MenuSel_U = &callList(lists, [&menu] { menu.move(-1); });
    player.MenuSel_D = &callList(lists, [&menu] { menu.move(1); });
    // Yes to the save question: save, then tell the player how it went.
    auto& saving = lists.add<ActionList>();
    // The save step has to come first: the next step reads the "Saved" variable that it writes,
    // and takes a missing value as a failed save.
    saving.add<ActionSave>().saved = VariableRef::global("Saved");
    saving.add<ActionCall>([&menu, &engine] {
        const auto stored = engine.variables().read("Saved");
        menu.saveFinished(stored && asBool(*stored));
    });
    player.selYES_menu = &saving;
    // Hidden once everything is built and bound; toggle() is what shows it.
    root.setActive(false);
}

}  // namespace felumora::scene
