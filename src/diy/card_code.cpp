/*
 * Takes DIY card codes apart and puts them together. A card code is a picture followed by a header
 * whose characters give species, type, subtype and ability, in that order. buildCardCode checks
 * the chosen values, gets the ability from abilityDigit and appends the header to the picture;
 * readCardHeader does the reverse. Subtypes 10 and 22 become the single characters M and R, so the
 * header keeps its width.
 */
#include "diy/card_code.h"

#include <array>

#include "common/text.h"
#include "diy/picture_code.h"

namespace felumora::diy {

namespace {

std::optional<int> digit(char16_t character) {
    if (character < u'0' || character > u'9') return std::nullopt;
    return character - u'0';
}

/// A uniform whole number from `low` to `high`, both included.
int between(Random& random, int low, int high) {
    return random.range(low, high + 1);
}

bool isPlainACatDrawing(int type, int subtype, std::string_view picture) {
    return type == 2 && subtype == 0 && picture == builtInDrawing1();
}

int abilityOfA(int subtype, std::string_view picture, Random& random) {
    switch (subtype) {
        case 0:
            return picture == builtInDrawing1() ? 5 : between(random, 0, 2);
        case 1:
            return 3;
        case 2:
            return between(random, 0, 1);
        default:
            return 0;
    }
}

int abilityOfF(int subtype, Random& random) {
    if (subtype == 0) return between(random, 0, 1);
    // Gives 0 or 2, never 1.
    if (subtype == 10) return 2 * between(random, 0, 1);
    return 0;
}

int abilityOfD(int subtype, Random& random) {
    constexpr std::array mst{0, 1, 3};
    if (subtype == 0) return between(random, 0, 2);
    // The draw is an index, not the ability, so its bounds must follow the array: index 2 gives
    // ability 3, and ability 2 never comes out.
    if (subtype == 10) return mst[between(random, 0, 2)];
    return 0;
}

int abilityOfEsp(int subtype, Random& random) {
    if (subtype == 0) return between(random, 0, 1);
    if (subtype == 10) return between(random, 0, 2);
    return 0;
}

}  // namespace

int subtypeNumber(char16_t character) {
    if (character == u'M') return 10;
    if (character == u'R') return 22;
    // An unknown character reads as 0, the same as a plain subtype; readCardHeader refuses a bad
    // species or type but not a bad subtype.
    return digit(character).value_or(0);
}

std::optional<CardHeader> readCardHeader(std::string_view code) {
    if (text::length(code) < cardCodeLength) return std::nullopt;
    const std::u16string header = text::toUtf16(text::substring(code, pictureLength, headerLength));
    if (header.size() < static_cast<std::size_t>(headerLength)) return std::nullopt;
    const auto species = digit(header[0]), type = digit(header[1]);
    if (!species || !type) return std::nullopt;
    return CardHeader{*species, *type, subtypeNumber(header[2]), text::toUtf8(header.substr(3, 1))};
}

int abilityDigit(int type, int subtype, std::string_view species, std::string_view picture, Random& random) {
    switch (type) {
        case 0:
        case 1:
        case 3:
            return subtype < 10 ? between(random, 0, 3) : 0;
        case 2:
            return abilityOfA(subtype, picture, random);
        case 4:
            // The subtype has no say for this type. The built-in drawing gives 4 without a draw,
            // though the draw can give 4 as well.
            return species == "1" && picture == builtInDrawing2() ? 4 : between(random, 0, 4);
        case 5:
            return abilityOfF(subtype, random);
        case 6:
            return abilityOfD(subtype, random);
        case 7:
            return abilityOfEsp(subtype, random);
        default:
            return 0;
    }
}

std::optional<BuiltCard> buildCardCode(int card, std::string_view species, std::string_view typeCode,
                                       std::string_view slotCode, Random& random) {
    const auto picture = picturePart(slotCode);
    // All checks come before the first draw, so refused input uses up no random number.
    if (!diySlotIndex(card) || !picture) return std::nullopt;
    if (species.size() != 1 || !digit(species[0])) return std::nullopt;
    if (typeCode.size() != 3 || !digit(typeCode[0]) || !digit(typeCode[1]) || !digit(typeCode[2])) return std::nullopt;

    const int type = typeCode[0] - '0';
    const int subtype = (typeCode[1] - '0') * 10 + (typeCode[2] - '0');
    const char subtypeCharacter = subtype == 22 ? 'R' : subtype == 10 ? 'M' : typeCode[2];
    // With species 1 and type code 210, the type is 2, the subtype 10 and its character M;
    // abilityOfA gives 0, so 12M0 follows the picture.
    const int ability = abilityDigit(type, subtype, species, *picture, random);
    // The cat-face drawing is always a cat, whatever species the player chose; the studio still keeps the choice.
    const char speciesCharacter = isPlainACatDrawing(type, subtype, *picture) ? '0' : species[0];

    BuiltCard built{*picture, species[0] - '0'};
    built.code += speciesCharacter;
    built.code += typeCode[0];
    built.code += subtypeCharacter;
    built.code += static_cast<char>('0' + ability);
    return built;
}

// The card part comes from one slot's code and the back from the picture in another; if either is
// lacking, there is no full code.
std::optional<std::string> buildFullCode(std::string_view slotCode, std::string_view backSource) {
    const auto card = cardCodePart(slotCode);
    const auto back = picturePart(backSource);
    if (!card || !back) return std::nullopt;
    return *card + *back;
}

}  // namespace felumora::diy
