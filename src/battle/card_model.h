#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What a card is: its number, its kind and the seven stats every card object carries. Built-in cards take
// their kind from their number, DIY cards from the header of their card code.

namespace felumora {

/// The fifteen kinds of card, in the order the random decks draw them.
enum class CardType { A, E, S, Sfat, R, F, D, ESP, Rob, STR, Ar, MSTa, MSTd, MSTf, MSTesp };

inline constexpr std::array allCardTypes{CardType::A,    CardType::E,    CardType::S,     CardType::Sfat,
                                         CardType::R,    CardType::F,    CardType::D,     CardType::ESP,
                                         CardType::Rob,  CardType::STR,  CardType::Ar,    CardType::MSTa,
                                         CardType::MSTd, CardType::MSTf, CardType::MSTesp};

/// A card's "type" (the type digit, 1 E to 7 ESP) and "type2" (the subtype: 0 plain, 1 Ar, 2 STR, 5 Sfat,
/// 10 Cursed, 22 Mecha).
struct TypePair {
    int type = 0;
    int type2 = 0;
    friend bool operator==(const TypePair&, const TypePair&) = default;
};

namespace typedigit {
inline constexpr int E = 1, A = 2, R = 3, S = 4, F = 5, D = 6, ESP = 7;
}
namespace subtype {
inline constexpr int plain = 0, Ar = 1, STR = 2, Sfat = 5, cursed = 10, mecha = 22;
}

TypePair typePair(CardType type);
/// The kind a pair stands for; a pair that names no kind has none.
std::optional<CardType> typeOfPair(TypePair pair);
/// The type digit and the subtype in two digits: "405" for SadFat. The key of the kind's type sticker.
std::string typeCode(CardType type);
/// "A", "Sfat", "MSTesp" and the like.
std::string_view typeLetter(CardType type);
/// The name the help texts give the kind: "Kenka Cat", "Cursed Cat".
std::string_view kindName(CardType type);

// Card numbers. Built-in cards are 1 to 255, DIY cards 1001 to 1016; 0 and 999 stand for an empty entry.
inline constexpr int firstDiyCard = 1001, lastDiyCard = 1016;
constexpr bool isDiyCard(int number) {
    return number >= firstDiyCard && number <= lastDiyCard;
}
constexpr bool isEmptyEntry(int number) {
    return number == 0 || number == 999;
}

/// The kind that the friend counters count a newly collected card in: only the kinds' own ranges.
std::optional<CardType> collectionType(int number);
/// The kind that deck typing counts a built-in card in: the own ranges and the extra numbers of each kind.
std::optional<CardType> deckType(int number);

/// A DIY card's kind, from the type digit (index 1537) and the subtype character (1538) of its card code.
/// A code too short to carry the header, or a type character that is not a digit, gives no kind.
std::optional<CardType> diyCardType(std::string_view cardCode);

/// A card code is a 1536-character picture and the four-character card header.
inline constexpr int cardCodeLength = 1540;

/// The local variables of every card object, in the order they are copied to the board's lists.
inline constexpr std::array<std::string_view, 7> cardStatNames{"type", "type2", "life", "mood", "Zzz", "Xsee", "lifeM"};

}  // namespace felumora
