#pragma once

#include <glm/vec4.hpp>

namespace felumora {

class Engine;
class SpriteLibrary;
class PlayerMovement;
class Mymessage;
class GameButtonEvent;
class NPCmanager;
class ActionList;

namespace scene {

struct Hubs {
    PlayerMovement* player = nullptr;
    Mymessage* texts = nullptr;
    GameButtonEvent* story = nullptr;
    NPCmanager* town = nullptr;
    ActionList* fillTexts = nullptr;  // writes the store's texts in the player's language, run again after changes
};

/// Puts the text store, the story director and the town manager into the game scene beside the player
/// controller, links the four to each other, gives them the player menu and the message window with its choice
/// box, fills the sound tables and fills the text store in the player's language.
Hubs placeHubs(Engine& engine, PlayerMovement& player, const SpriteLibrary& sprites, glm::vec4 screen);

}  // namespace scene
}  // namespace felumora
