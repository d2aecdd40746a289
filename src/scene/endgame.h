#pragma once

namespace felumora {
class ActionList;
class Engine;
class GameButtonEvent;
class NPCmanager;
class SpriteLibrary;
}  // namespace felumora

namespace felumora::scene {

class Town;

/// The scene's part of the end of the game: the maid who lets a player with all eight badges into the YMCA, the
/// fourth member's words, the champion's ring, the president's talk before the big monitor, and the way home
/// afterwards. The outfits that the ending gives are put on at the wardrobe.
/// The time tunnel in the forest and the time slip, after which the adventure begins again with the opening.
void wireEndgame(Engine& engine, GameButtonEvent& story, Town& town, NPCmanager& manager, const SpriteLibrary& sprites,
                 ActionList& opening);

}  // namespace felumora::scene
