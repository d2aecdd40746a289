#pragma once

#include <array>
#include <optional>

// Stands in for the card model until it lands: the fifteen kinds and the own number range of each, which is
// all the collection asks of it. Replace the include of this header with "battle/card_model.h" and delete it.

namespace felumora {

enum class CardType { A, E, S, Sfat, R, F, D, ESP, Rob, STR, Ar, MSTa, MSTd, MSTf, MSTesp };

/// The kind that the friend counters count a newly collected card in: only the kinds' own ranges.
inline std::optional<CardType> collectionType(int number) {
    struct Own {
        CardType type;
        int first, last;
    };
    static constexpr std::array<Own, 15> ranges{{
        {CardType::A, 1, 12},
        {CardType::E, 32, 47},
        {CardType::S, 64, 75},
        {CardType::Sfat, 76, 79},
        {CardType::R, 96, 111},
        {CardType::F, 128, 143},
        {CardType::D, 144, 159},
        {CardType::ESP, 160, 175},
        {CardType::Rob, 188, 191},
        {CardType::STR, 176, 187},
        {CardType::Ar, 13, 16},
        {CardType::MSTa, 240, 247},
        {CardType::MSTd, 248, 250},
        {CardType::MSTf, 251, 253},
        {CardType::MSTesp, 254, 255},
    }};
    for (const Own& own : ranges)
        if (number >= own.first && number <= own.last) return own.type;
    return std::nullopt;
}

}  // namespace felumora
