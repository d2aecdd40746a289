#pragma once

namespace felumora {

class Engine;

namespace scene {

/// Declares the game's global variables, once, before any scene is built.
void declareVariables(Engine& engine);
/// Everything the game sets up before its first scene: the variables, the save store and, once the runtime has
/// loaded the art and opened the fonts, the pictures that stand in for characters in the texts.
void prepare(Engine& engine);

/// Registers the game's two scenes: 0 boots, 1 is the game.
void addScenes(Engine& engine);

/// Leaves the game for its title, as a fresh start would show it: the game scene is built again at the end of the
/// frame from the declared values, and the title then goes on from the save.
void backToTitle(Engine& engine);

void buildBoot(Engine& engine);
void buildGame(Engine& engine);

}  // namespace scene
}  // namespace felumora
