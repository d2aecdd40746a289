/*
 * Builds the opponent's deck from the make-up of the player's. RunInstant turns each of the nine
 * deck variables into a kind and raises that kind's counter; GenerateRandomDeck then passes the
 * counters to sameMixDeck, which draws from each kind's range and shuffles. The counters are
 * fields that outlast a run, so they must be filled before GenerateRandomDeck is called. A card
 * without a kind is not counted and leaves the new deck one card shorter.
 */
#include "battle/same_mix_deck.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace felumora::battle {
namespace {}  // namespace

void addRandomCards(std::vector<int>& deck, float count, int min, int max, Random& random) {
    // Written as a negation so that a NaN count adds nothing either.
    if (!(count > 0) || max < min) return;
    const auto holds = [&](int number) { return std::find(deck.begin(), deck.end(), number) != deck.end(); };
    const auto rangeUsedUp = [&] {
        for (int number = min; number <= max; ++number)
            if (!holds(number)) return false;
        return true;
    };
    for (int added = 0; static_cast<float>(added) < count; ++added) {
        int drawn = random.range(min, max + 1);
        // Without this test the redraw would never end once the range is used up. For 254 to 255
        // and a count of 3, the third card keeps its first draw and repeats a number.
        if (!rangeUsedUp())
            while (holds(drawn)) drawn = random.range(min, max + 1);
        deck.push_back(drawn);
    }
}

std::vector<int> sameMixDeck(const std::array<float, cardTypeCount>& counts, Random& random) {
    std::vector<int> deck;
    for (const DrawRange& range : sameMixRanges)
        addRandomCards(deck, counts[static_cast<int>(range.type)], range.first, range.last, random);
    random.shuffle(deck);
    return deck;
}

float& ActionMycardsList::counter(CardType type) {
    using Self = ActionMycardsList;
    // The enum value is the index, so the entries must follow the order of CardType, not that of
    // sameMixRanges.
    static constexpr std::array<float Self::*, cardTypeCount> counters{
        &Self::my_deck_A,  &Self::my_deck_E,    &Self::my_deck_S,    &Self::my_deck_Sfat, &Self::my_deck_R,
        &Self::my_deck_F,  &Self::my_deck_D,    &Self::my_deck_ESP,  &Self::my_deck_Rob,  &Self::my_deck_STR,
        &Self::my_deck_Ar, &Self::my_deck_MSTa, &Self::my_deck_MSTd, &Self::my_deck_MSTf, &Self::my_deck_MSTesp};
    return this->*counters[static_cast<int>(type)];
}

std::optional<CardType> ActionMycardsList::typeOfDeckCard(const VariableRef& card) {
    const auto held = card.Read(engine());
    if (!held || kindOf(*held) != ValueKind::number) return std::nullopt;
    const float value = std::get<float>(*held);
    if (value != std::floor(value)) return std::nullopt;
    const int number = toInt(value);
    if (number >= diyFirst && number <= diyLast) {
        // Card 1003 gives slot 2, the third entry of DIY_code.
        const int slot = number - diyFirst;
        if (!validIndex(DIY_code, slot)) return std::nullopt;
        return diyCardType(asText(DIY_code[slot].Read(engine()).value_or(Value{})));
    }
    return deckType(number);
}

bool ActionMycardsList::RunInstant(ObjectRef target, ActionList&, int) {
    for (int type = 0; type < cardTypeCount; ++type) counter(static_cast<CardType>(type)) = 0;
    for (const VariableRef* card : {&deck_0, &deck_1, &deck_2, &deck_3, &deck_4, &deck_5, &deck_6, &deck_7, &deck_8})
        if (const auto type = typeOfDeckCard(*card)) counter(*type) += 1;

    ListVariable* list = listTo.find(engine(), target);
    if (!list) return true;
    const std::vector<int> deck = GenerateRandomDeck();
    // Inserting at i instead of 0 keeps the shuffled order and pushes the list's earlier entries
    // behind the deck.
    for (int i = 0; i < static_cast<int>(deck.size()); ++i) list->Insert(number(deck[i]), ListPosition::Index, i);
    return true;
}

std::vector<int> ActionMycardsList::GenerateRandomDeck() {
    std::array<float, cardTypeCount> counts{};
    for (int type = 0; type < cardTypeCount; ++type) counts[type] = counter(static_cast<CardType>(type));
    return sameMixDeck(counts, engine().random());
}

}  // namespace felumora::battle
