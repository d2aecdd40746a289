#pragma once

#include <array>
#include <span>

// The coat patterns that stray cats are drawn from. A pattern that stands twice in a table comes out twice as
// often. Tables 1 and 3 hold the rare coats, of which only one cat may walk at a time.
namespace felumora::strays {

constexpr std::array commonCoats{101, 102, 106, 107, 108, 101, 109, 112, 102, 113, 115};
constexpr std::array rareCoats{105, 119, 120, 122, 121};
constexpr std::array plainCoats{110, 105, 111, 113, 114, 103, 104};
constexpr std::array placedCoats{125, 105, 129, 126, 127, 131, 128};
constexpr std::array fatCoats{116, 117, 118, 129, 123, 124, 128, 116, 117, 118, 123, 124};
constexpr std::array fatCoatsOnce{116, 117, 118, 123, 124, 128, 129};

/// Pattern table 0 to 5; empty for any other number.
constexpr std::span<const int> coatTable(int table) {
    switch (table) {
        case 0:
            return commonCoats;
        case 1:
            return rareCoats;
        case 2:
            return plainCoats;
        case 3:
            return placedCoats;
        case 4:
            return fatCoats;
        case 5:
            return fatCoatsOnce;
        default:
            return {};
    }
}

/// The tables that leave out the rare coats already on the map.
constexpr bool skipsCoatsOnMap(int table) {
    return table == 1 || table == 3;
}

// Coats with a place of their own: two wanderers, a shy cat that keeps well away from the player, and the big fat cat
// that sleeps.
constexpr int strongWanderer = 125, espWanderer = 126, shyCat = 127, popCat = 130, bigFatCat = 131;

}  // namespace felumora::strays
