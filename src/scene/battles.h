#pragma once

#include <array>
#include <string>
#include <vector>

namespace felumora {

class Engine;
class GameButtonEvent;

namespace scene {

class BattleBoard;

/// What an opponent of the town brings to a battle: the computer's level, how many cards of each kind its deck
/// holds (in card-type order), the badges it holds, its skill and the prize for beating it.
struct OpponentDeck {
    int level = 1;
    std::array<int, 15> kinds{};
    const char* badges = "00000000";
    int skill = 0;
    int prize = 0;
};

/// The opponent of a battle-roster slot; slots without an entry of their own play a mixed deck at level 1.
const OpponentDeck& opponentDeck(int slot);
/// The deck an opponent plays this time, drawn from its mix of kinds.
std::vector<int> drawOpponentDeck(int slot, std::uint64_t seed);

/// The four friends of the training battle, and the five that the professor adds after it.
inline constexpr std::array<int, 4> trainingDeck{1, 32, 64, 96};
inline constexpr std::array<int, 5> professorsGift{2, 33, 97, 128, 65};

/// Declares the player's deck and the values a battle leaves behind.
void declareBattleVariables(Engine& engine);

/// Lets the story's battle steps open the board: the versus line, the battle itself, and the result handed back
/// to the story when the player has seen the end.
void wireBattles(Engine& engine, GameButtonEvent& story, BattleBoard& board);

}  // namespace scene
}  // namespace felumora
