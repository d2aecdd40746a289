#pragma once

#include <glm/vec4.hpp>

#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"

namespace felumora {
class PlayerMovement;
class Mymessage;
class GameButtonEvent;
}  // namespace felumora

namespace felumora::scene {

/// The held counts of the four items and of the DIY-item shop's goods, and the shop's key hint.
void declareShopVariables(Engine& engine);

/// The panel that both shops share, above the message window on the console's screen: the rows with their
/// names and prices, the row cursor, the picture and the words about the chosen good, the money, the page
/// label and the locks. Gives the player controller and the text store their shop objects, and the story
/// director the lists that open the two shops; the scene's lists leave them and the order service.
void buildShopPanel(Engine& engine, PlayerMovement& player, Mymessage& texts, GameButtonEvent& story,
                    const SpriteLibrary& sprites, glm::vec4 screen);

/// Lets the purchase question reshape the message window: call once the window is built.
void fitWindowToShop(PlayerMovement& player, Mymessage& texts);

}  // namespace felumora::scene
