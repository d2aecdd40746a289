#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/card_model.h"
#include "common/random.h"
#include "platform/engine/engine.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

namespace felumora::battle {

/// A number per kind, indexed by CardType.
inline constexpr int cardTypeCount = static_cast<int>(allCardTypes.size());
using TypeCounts = std::array<int, cardTypeCount>;
inline int& countOf(TypeCounts& counts, CardType type) {
    return counts[static_cast<int>(type)];
}
inline int countOf(const TypeCounts& counts, CardType type) {
    return counts[static_cast<int>(type)];
}

inline constexpr int diyFirst = 1001, diyLast = 1016;
inline constexpr std::size_t cardCodeLength = 1540;

/// Where the opponent's cards of one kind come from: fewer numbers than the kind has, and in this order.
struct DrawRange {
    CardType type;
    int first, last;  // both included
};
inline constexpr std::array<DrawRange, cardTypeCount> sameMixRanges{{
    {CardType::A, 2, 12},
    {CardType::Ar, 13, 16},
    {CardType::E, 32, 47},
    {CardType::S, 65, 75},
    {CardType::Sfat, 76, 79},
    {CardType::R, 96, 110},
    {CardType::F, 128, 142},
    {CardType::D, 144, 158},
    {CardType::ESP, 160, 174},
    {CardType::STR, 176, 186},
    {CardType::MSTa, 240, 247},
    {CardType::MSTd, 248, 250},
    {CardType::MSTf, 251, 253},
    {CardType::MSTesp, 254, 255},
    {CardType::Rob, 188, 201},
}};

/// Appends `count` numbers from min to max to the deck, none that the deck holds already. Once every number
/// of the range is in the deck, the rest repeat numbers, so a deck of five Mechanic Cats still gets five.
void addRandomCards(std::vector<int>& deck, float count, int min, int max, Random& random);

/// A deck with as many cards of each kind as `counts` says (indexed by CardType), drawn from the kinds' draw
/// ranges and shuffled.
std::vector<int> sameMixDeck(const std::array<float, cardTypeCount>& counts, Random& random);

/// Gives the computer opponent a deck with the same mix of kinds as the player's: counts the kinds of the
/// player's nine cards, draws as many cards of each kind and puts them, shuffled, at the front of a list.
class ActionMycardsList : public ScriptAction {
public:
    VariableRef deck_0, deck_1, deck_2, deck_3, deck_4, deck_5, deck_6, deck_7, deck_8;
    std::vector<VariableRef> DIY_code;  // entry k: the card code of DIY card 1001 + k
    // The last run's count of each kind in the player's deck.
    float my_deck_A = 0, my_deck_Ar = 0, my_deck_E = 0, my_deck_S = 0, my_deck_Sfat = 0, my_deck_R = 0, my_deck_F = 0,
          my_deck_D = 0, my_deck_ESP = 0, my_deck_STR = 0, my_deck_MSTa = 0, my_deck_MSTd = 0, my_deck_MSTf = 0,
          my_deck_MSTesp = 0, my_deck_Rob = 0;
    ListVariableRef listTo;

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;

    /// The opponent's deck, shuffled, from the current counts.
    std::vector<int> GenerateRandomDeck();
    static void AddRandomCards(std::vector<int>& deck, float count, int min, int max, Random& random) {
        addRandomCards(deck, count, min, max, random);
    }
    template <class T>
    void Shuffle(std::vector<T>& list) {
        engine().random().shuffle(list);
    }

private:
    float& counter(CardType type);
    /// The kind that one card of the player's deck counts as.
    std::optional<CardType> typeOfDeckCard(const VariableRef& card);
};

}  // namespace felumora::battle
