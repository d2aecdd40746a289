#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/engine/lookup.h"
#include "platform/ui/graphics.h"

namespace felumora {

class Engine;
class SpriteLibrary;
class PlayerMovement;
class Mymessage;

namespace scene {

/// The player's menu: the ID card on top (portrait, name, money, the eight badges, the skill fragments and how
/// far the story has come) and the rows below it. The pad reaches it through the player controller's lists,
/// a tap on a row chooses that row. It keeps only the row under the cursor; everything it shows is read from
/// the game's variables each time it opens.
class MenuScreen : public Component {
public:
    enum Row { deck, orderService, localBattle, online, help, settings, save, rowCount };
    static constexpr int badgeCount = 8;

    PlayerMovement* player = nullptr;
    Mymessage* texts = nullptr;

    int row = 0;
    std::vector<ComponentRef<ui::Text>> rowLabels;
    ObjectRef cursor;
    std::vector<ComponentRef<ui::Image>> badges;
    ComponentRef<ui::Text> nameText, moneyText, badgeCaption, fragmentCaption, fragmentText, cardCaption;
    ComponentRef<ui::Image> progressGauge;
    float progressWidth = 0;  // the gauge's width when the story is complete
    std::vector<ComponentRef<ui::Image>> rowBacks;
    /// Opens the help on its top page or on its settings page; set by the help screens when they are built.
    std::function<void(Row)> openHelp;
    /// Opens the deck editor; set when the editor is built.
    std::function<void()> openDeck;

    /// Start: opens the menu on the field, closes it when nothing is asked in the message window.
    void toggle();
    void close();
    /// Up and down move the cursor, wrapping round the rows.
    void move(int step);
    /// O or a tap: what the row under the cursor does.
    void choose();
    void tapRow(int tapped);
    /// The save row's yes: the save step has written whether the game was stored.
    void saveFinished(bool stored);
    /// Reads the card's values and the labels of the current language.
    void refresh();

private:
    void ask();
    void openWindow();
    void placeCursor();
};

/// Which badges the badge code lights: its characters left to right, '1' lit; a short code lights fewer.
std::array<bool, MenuScreen::badgeCount> litBadges(std::string_view code);

/// Builds the menu hidden in the game scene over the console's screen and binds it to the player controller:
/// its object, portrait, fragments and the lists that Start, the cross, O, triangle and the save answer run.
void buildMenuScreen(Engine& engine, PlayerMovement& player, Mymessage& texts, const SpriteLibrary& sprites,
                     glm::vec4 screen);

}  // namespace scene
}  // namespace felumora
