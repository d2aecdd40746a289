#pragma once

#include <vector>

#include "platform/animation/animator.h"
#include "scene/hubs.h"

namespace felumora {

class ActionList;

namespace scene {

/// The opening's widgets over the whole canvas, hidden until the returned list shows them: the language list,
/// the professor's pages in the text box, boy or girl, and the name field. Its last confirm saves the new game
/// and hands the field to the player.
ActionList& buildOpening(Engine& engine, const Hubs& hubs, const SpriteLibrary& sprites);

/// The title screen, shown as the game starts, with its music. Its confirm loads the save and goes on where the
/// player was, or, without a save, runs `newGame`.
void buildTitle(Engine& engine, const Hubs& hubs, const SpriteLibrary& sprites, ActionList& newGame);

/// Keeps the player's place in saved variables, so that a save made anywhere holds it; `placeFromSave` puts the
/// player and the camera back there.
void keepPlayerPlace(Object& player);
/// Dresses the player as the look code says, one controller a look: an even code is the boy, an odd one the girl,
/// and each pair from 2 on another outfit. Follows the code as the opening, a load or the wardrobe changes it.
void followLook(Object& player, std::vector<ControllerRef> looks);
void placeFromSave(Engine& engine);

}  // namespace scene
}  // namespace felumora
