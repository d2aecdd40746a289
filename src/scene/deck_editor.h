#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/card_model.h"
#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"
#include "scene/diy_cards.h"

namespace felumora {

class Engine;
class ActionMyCheckstickerON;
class SpriteLibrary;
class Mymessage;
class PlayerMovement;

namespace scene {

/// How many cards of each capped group a deck holds, as the same-type limits count them: a SadFat Cat counts
/// half a Sad and half a Fat Cat besides its own count.
struct DeckCounts {
    float E = 0, A = 0, R = 0, S = 0, SFat = 0, F = 0, D = 0, ESP = 0, STR = 0, RoB = 0, MST = 0, RAT = 0;
};
DeckCounts countDeck(const std::vector<int>& deck);
/// Whether one more card of this number would break a same-type limit of the deck.
bool atLimit(const DeckCounts& counts, int number);

/// The deck editor over the whole canvas: the nine cards of the deck on top, the friends the player owns below in
/// pages by type, with a marker on those whose type is at its limit and a paw on those already in the deck, and the
/// skill card taken into battle. A tap on a friend puts it in the deck, a tap on a deck card takes it out; DONE
/// keeps the deck, and only a deck of nine may be kept. Player 2's deck for local battles is edited on its own tab.
class DeckEditor : public Component {
public:
    static constexpr int deckSize = 9, pageSize = 20;
    static constexpr int typeTabs = 9;  // all, then the eight badge types

    struct Sticker {
        ObjectRef root, picture, badge, marker, inDeck;
        ActionList* limitCheck = nullptr;
        ActionMyCheckstickerON* check = nullptr;
        int number = 0;
    };

    Mymessage* texts = nullptr;
    PlayerMovement* player = nullptr;
    const SpriteLibrary* sprites = nullptr;
    ObjectRef screen;
    std::array<ObjectRef, deckSize> deckSlots{};
    std::array<ObjectRef, pageSize> stickerRoots{};
    std::vector<Sticker> stickers;
    std::array<ObjectRef, typeTabs> tabs{};
    std::array<ObjectRef, 2> sideTabs{};
    ComponentRef<ui::Text> title, countText, notice, skillText, pageText, doneText, copyText;
    ComponentRef<ui::Image> skillIcon;
    ObjectRef copyButton;
    VariableRef busy;
    // The copy icons: which deck cards get one icon (the picture) or two (the picture and the back), and what
    // each icon copies to the clipboard.
    ActionList* copyIcons = nullptr;
    ActionList *copyBuiltIn = nullptr, *copyDiy = nullptr, *copyDiyBack = nullptr;
    std::string backPicture;  // the picture on the back of every built-in card

    void open();
    void close();
    void tapFriend(int index);
    void tapDeck(int index);
    void chooseTab(int tab);
    void chooseSide(int side);
    void turnPage(int step);
    void stepSkill(int step);
    void done();
    /// Shows or hides the copy icons on the deck cards; while they show, a tap on a deck card leaves it there.
    void toggleCopy();
    /// Puts the picture, or the back, of the deck card at an index on the clipboard for the studio to paste.
    void copyCard(int index, bool back);

private:
    std::vector<int> owned() const;
    std::vector<int> shown();
    SpriteRef pictureOf(int number);
    void refresh();
    void showCopyIcons();
    void say(const std::string& line);
    std::string deckName() const;

    std::vector<int> deck_;
    int side_ = 1, tab_ = 0, page_ = 0;
    bool copying_ = false;
    DiyPictures diyPictures_;
};

/// Declares the owned friends and the deck counts that the limit markers read.
void declareDeckVariables(Engine& engine);
/// Builds the deck editor, hidden, and lets the menu's DECK row open it.
DeckEditor& buildDeckEditor(Engine& engine, const SpriteLibrary& sprites, Mymessage& texts, PlayerMovement& player);

}  // namespace scene
}  // namespace felumora
