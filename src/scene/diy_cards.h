#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/sim/state.h"
#include "platform/draw/sprite.h"

namespace felumora {
class Engine;
}

// The player's DIY cards as the deck and the battle see them: each of the sixteen slots keeps its card code in a
// text variable, and a slot whose header gives a kind is a friend that can join the deck.

namespace felumora::scene {

/// The name of the text variable that keeps a DIY card's code, for card numbers 1001 to 1016.
std::string diyCodeVariable(int card);
/// The code a DIY card's slot keeps; empty for any other number.
std::string diyCode(Engine& engine, int card);
/// What a DIY card is in battle; nothing while its slot holds no card of a kind.
std::optional<sim::DiyCard> diyCard(Engine& engine, int card);
/// The kind of any card the player may hold: a built-in card's by its number, a DIY card's by its slot.
std::optional<CardType> cardKind(Engine& engine, int card);
/// The sixteen slots as a side brings them into battle.
sim::DiyCards diyCards(Engine& engine);
/// The DIY cards whose slots hold a card of a kind, in slot order.
std::vector<int> typedDiyCards(Engine& engine);

/// Pictures of the DIY cards, each made from its slot's code and made again only when that code changes.
class DiyPictures {
public:
    /// The picture of a DIY card; nothing for another number or a slot without a picture.
    SpriteRef find(Engine& engine, int card);

private:
    struct Kept {
        std::string picture;
        SpriteRef sprite;
    };
    std::array<Kept, sim::DiyCards{}.size()> kept_{};
};

}  // namespace felumora::scene
