#pragma once

namespace felumora {

class Engine;

namespace scene {

/// Registers the game's two scenes: 0 boots, 1 is the game.
void addScenes(Engine& engine);

void buildBoot(Engine& engine);
void buildGame(Engine& engine);

}  // namespace scene
}  // namespace felumora
