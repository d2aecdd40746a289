#pragma once

#include <array>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/lookup.h"
#include "platform/script/refs.h"
#include "platform/ui/graphics.h"

namespace felumora {

class Engine;
class GameButtonEvent;
class Mymessage;
class NPCmanager;
class PlayerMovement;
class SpriteLibrary;

namespace scene {

/// The Strong friends that have a Mecha form, in the order of the friend flag string: twelve cats, two rats and
/// two dogs. A friend's Mecha form is its number plus 16.
inline constexpr std::array<int, 16> strongFriends{176, 177, 178, 179, 180, 181, 182, 183,
                                                   184, 185, 186, 187, 204, 205, 206, 207};
inline constexpr int mechaStep = 16;

/// Declares the friend counters, the type stickers that a completed kind gives, and the workbench's flags.
void declareFriendVariables(Engine& engine);
/// Lets the town manager's per-kind counters read the collection's.
void bindFriendCounters(NPCmanager& town);
/// Builds what keeps the collection: every friend gained is counted once, by its kind.
void buildFriendCollection(Engine& engine);

/// Counts a friend among those the player has, once, and raises the counter of its kind.
void befriend(Engine& engine, int card);
/// The number in which an owned friend plays: a Strong friend switched at the workbench plays its Mecha form.
int playedForm(Engine& engine, int card);

/// The workbench at home: the Strong friends the player has, each in its present form; a tap switches one
/// between its Strong and its Mecha form, in both decks as well, and DONE leaves.
class Workbench : public Component {
public:
    static constexpr int places = static_cast<int>(strongFriends.size());

    Mymessage* texts = nullptr;
    PlayerMovement* player = nullptr;
    const SpriteLibrary* sprites = nullptr;
    ObjectRef screen;
    ObjectRef forms;  // holds the friend flag string's keeper
    std::array<ObjectRef, places> cards{};
    ComponentRef<ui::Text> title, hint, doneText;
    VariableRef busy;

    void open();
    void close();
    /// Switches the friend shown at a place, counted among the friends the player has.
    void tap(int place);

private:
    void refresh();
    std::vector<int> owned_;  // indexes into the strong friends
};

Workbench& buildWorkbench(Engine& engine, const SpriteLibrary& sprites, Mymessage& texts, PlayerMovement& player);

}  // namespace scene
}  // namespace felumora
