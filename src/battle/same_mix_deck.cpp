#include "battle/same_mix_deck.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace felumora::battle {
namespace {

constexpr std::array<std::string_view, cardTypeCount> typeNames{
    "A", "E", "S", "Sfat", "R", "F", "D", "ESP", "Rob", "STR", "Ar", "MSTa", "MSTd", "MSTf", "MSTesp"};

struct TypedRange {
    int first, last;
    CardType type;
};

// Every built-in number that counts in a deck, friends and fighting forms alike.
constexpr auto deckTyping = std::to_array<TypedRange>({
    {1, 12, CardType::A},       {13, 16, CardType::Ar},       {17, 17, CardType::A},      {32, 47, CardType::E},
    {48, 49, CardType::A},      {50, 51, CardType::E},        {52, 52, CardType::S},      {53, 53, CardType::Sfat},
    {54, 56, CardType::R},      {57, 57, CardType::F},        {58, 59, CardType::D},      {60, 63, CardType::ESP},
    {64, 75, CardType::S},      {76, 79, CardType::Sfat},     {96, 111, CardType::R},     {128, 143, CardType::F},
    {144, 159, CardType::D},    {160, 175, CardType::ESP},    {176, 187, CardType::STR},  {188, 203, CardType::Rob},
    {204, 207, CardType::STR},  {208, 208, CardType::S},      {209, 211, CardType::A},    {212, 213, CardType::E},
    {214, 214, CardType::F},    {215, 215, CardType::D},      {216, 216, CardType::S},    {217, 217, CardType::Sfat},
    {218, 219, CardType::R},    {220, 223, CardType::Rob},    {240, 247, CardType::MSTa}, {248, 250, CardType::MSTd},
    {251, 253, CardType::MSTf}, {254, 255, CardType::MSTesp},
});

constexpr std::size_t typeDigitAt = 1537, subtypeAt = 1538;

int subtypeOf(char mark) {
    if (mark == 'M') return 10;
    if (mark == 'R') return 22;
    if (mark >= '1' && mark <= '9') return mark - '0';
    return 0;  // "0" and anything the studio never writes: a plain card
}

}  // namespace

std::string_view cardTypeName(CardType type) {
    return typeNames[static_cast<int>(type)];
}

std::optional<CardType> typeOfPair(int digit, int subtype) {
    struct Pair {
        int digit, subtype;
        CardType type;
    };
    static constexpr auto pairs = std::to_array<Pair>({
        {1, 0, CardType::E},
        {2, 0, CardType::A},
        {3, 0, CardType::R},
        {4, 0, CardType::S},
        {5, 0, CardType::F},
        {6, 0, CardType::D},
        {7, 0, CardType::ESP},
        {2, 1, CardType::Ar},
        {2, 2, CardType::STR},
        {2, 10, CardType::MSTa},
        {2, 22, CardType::Rob},
        {4, 5, CardType::Sfat},
        {5, 10, CardType::MSTf},
        {6, 10, CardType::MSTd},
        {7, 10, CardType::MSTesp},
    });
    for (const Pair& pair : pairs)
        if (pair.digit == digit && pair.subtype == subtype) return pair.type;
    return std::nullopt;
}

std::optional<CardType> deckTypeOf(int number) {
    for (const TypedRange& range : deckTyping)
        if (number >= range.first && number <= range.last) return range.type;
    return std::nullopt;
}

std::optional<CardType> diyDeckType(std::string_view code) {
    if (code.size() < cardCodeLength) return std::nullopt;
    const char digit = code[typeDigitAt];
    if (digit < '0' || digit > '9') return std::nullopt;
    return typeOfPair(digit - '0', subtypeOf(code[subtypeAt]));
}

void addRandomCards(std::vector<int>& deck, float count, int min, int max, Random& random) {
    if (!(count > 0) || max < min) return;
    const auto holds = [&](int number) { return std::find(deck.begin(), deck.end(), number) != deck.end(); };
    const auto rangeUsedUp = [&] {
        for (int number = min; number <= max; ++number)
            if (!holds(number)) return false;
        return true;
    };
    for (int added = 0; static_cast<float>(added) < count; ++added) {
        int drawn = random.range(min, max + 1);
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
        const int slot = number - diyFirst;
        if (!validIndex(DIY_code, slot)) return std::nullopt;
        return diyDeckType(asText(DIY_code[slot].Read(engine()).value_or(Value{})));
    }
    return deckTypeOf(number);
}

bool ActionMycardsList::RunInstant(ObjectRef target, ActionList&, int) {
    for (int type = 0; type < cardTypeCount; ++type) counter(static_cast<CardType>(type)) = 0;
    for (const VariableRef* card : {&deck_0, &deck_1, &deck_2, &deck_3, &deck_4, &deck_5, &deck_6, &deck_7, &deck_8})
        if (const auto type = typeOfDeckCard(*card)) counter(*type) += 1;

    ListVariable* list = listTo.find(engine(), target);
    if (!list) return true;
    const std::vector<int> deck = GenerateRandomDeck();
    for (int i = 0; i < static_cast<int>(deck.size()); ++i) list->Insert(number(deck[i]), ListPosition::Index, i);
    return true;
}

std::vector<int> ActionMycardsList::GenerateRandomDeck() {
    std::array<float, cardTypeCount> counts{};
    for (int type = 0; type < cardTypeCount; ++type) counts[type] = counter(static_cast<CardType>(type));
    return sameMixDeck(counts, engine().random());
}

}  // namespace felumora::battle
