#pragma once

#include <glm/vec4.hpp>

namespace felumora {

class Engine;
class PlayerMovement;
class SpriteLibrary;

namespace scene {

/// Puts the help panel over the console's screen (x, y, width, height from 0 to 1 of the canvas) and gives the
/// player controller its lists: Select opens the panel, the cross and O browse it, triangle goes back.
void buildHelpScreens(Engine& engine, PlayerMovement& player, const SpriteLibrary& sprites, glm::vec4 screen);

}  // namespace scene
}  // namespace felumora
