#pragma once

namespace felumora {

class Engine;
class SpriteLibrary;
class PlayerMovement;
class Mymessage;

namespace scene {

class StudioScreen;

/// Declares what the studio keeps: the picture being painted, the sixteen slot codes, the slot, type and species
/// chosen, and the highest dream level that unlocks slots.
void declareStudioVariables(Engine& engine);

/// Builds the DIY card studio into the game scene, closed, over the whole canvas, and the button on the console
/// that opens it. The studio's back button closes it again.
StudioScreen& buildStudio(Engine& engine, const SpriteLibrary& sprites, PlayerMovement& player, Mymessage& texts);

}  // namespace scene
}  // namespace felumora
