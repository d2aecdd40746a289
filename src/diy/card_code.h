#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/random.h"

/// A DIY card is a picture with a four-character header behind it (the card code): species digit, type digit,
/// subtype character and ability digit. A full DIY code adds the picture that the card's back shows. Which of
/// these a slot's text holds follows from its length alone.
namespace felumora::diy {

/// The header of a card code, read back into numbers.
struct CardHeader {
    int species = 0;      // 0 cat, 1 dog, 2 rat
    int type = 0;         // 1 E, 2 A, 3 R, 4 S, 5 F, 6 D, 7 ESP
    int subtype = 0;      // 0 plain, 1 Ar, 2 STR, 5 Sfat, 10 MST, 22 Rob
    std::string ability;  // one character, "0" to "5"
    friend bool operator==(const CardHeader&, const CardHeader&) = default;
};

/// The subtype number of a header's subtype character: "M" is 10, "R" is 22, a digit is itself, anything
/// else 0.
int subtypeNumber(char16_t character);

/// The header of a code of at least 1540 characters. Nothing for a shorter code, or when its species or type
/// character is not a digit: the game only ever writes digits there, so anything else is not a card.
std::optional<CardHeader> readCardHeader(std::string_view code);

/// The ability digit that a new card gets, from its type digit and subtype, its species text and its picture.
/// Most kinds draw it by chance; two built-in drawings earn a fixed one.
int abilityDigit(int type, int subtype, std::string_view species, std::string_view picture, Random& random);

/// A slot's new card code, and the species as the number that the studio keeps of it.
struct BuiltCard {
    std::string code;
    int species = 0;
};

/// Gives a DIY card's picture its header: the first 1536 characters of the slot's code, then the species digit,
/// the type digit, the subtype character and a fresh ability digit. A back picture that the slot had is dropped.
/// Nothing is built for a card number outside 1001 to 1016, a code shorter than a picture, a species that is
/// not one digit or a type code that is not three digits, as any of those would write a header that reads back
/// wrong.
std::optional<BuiltCard> buildCardCode(int card, std::string_view species, std::string_view typeCode,
                                       std::string_view slotCode, Random& random);

/// A full DIY code: the first 1540 characters of the slot's code, then the first 1536 of the back picture's
/// source. Nothing when either is too short.
std::optional<std::string> buildFullCode(std::string_view slotCode, std::string_view backSource);

/// Two pictures that ship with the game. A DIY picture that matches one exactly earns a fixed ability: the cat
/// face makes a plain A card a cat with ability 5, the bone makes a dog's S card ability 4.
const std::string& builtInDrawing1();
const std::string& builtInDrawing2();

}  // namespace felumora::diy
