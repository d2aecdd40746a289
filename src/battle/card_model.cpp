/*
 * Maps card numbers, type pairs and DIY card codes onto kinds of card, using one constant table
 * that holds each kind's pair, names and number ranges. Lookups by kind index the table directly,
 * while lookups by number or by pair scan it and give nothing when no row fits. Deck typing builds
 * on the collection lookup, and the DIY lookup turns two header characters into a pair and then
 * searches for that pair.
 */
#include "battle/card_model.h"

#include "common/text.h"

namespace felumora {
namespace {

// Both ends belong to the range, so {13, 16} covers four numbers and {52, 52} just one.
struct Range {
    int first, last;
};
using Ranges = std::vector<Range>;

/// One row of the card table. Deck typing knows more numbers of a kind than its own range; the friend
/// counters count only the own range.
struct Kind {
    CardType type;
    std::string_view letter, name;
    TypePair pair;
    Ranges own, deckOnly;
};

// Rows must stand in the order of CardType, because kind() uses the enum value as the index. The
// ranges must not overlap either, since the scans stop at the first row that fits.
const std::array<Kind, 15> kinds{{
    {CardType::A, "A", "Kenka Cat", {2, 0}, {{1, 12}}, {{17, 17}, {48, 49}, {209, 211}}},
    {CardType::E, "E", "Eater Cat", {1, 0}, {{32, 47}}, {{50, 51}, {212, 213}}},
    {CardType::S, "S", "Sad Cat", {4, 0}, {{64, 75}}, {{52, 52}, {208, 208}, {216, 216}}},
    {CardType::Sfat, "Sfat", "SadFat Cat", {4, 5}, {{76, 79}}, {{53, 53}, {217, 217}}},
    {CardType::R, "R", "Relax Cat", {3, 0}, {{96, 111}}, {{54, 56}, {218, 219}}},
    {CardType::F, "F", "Fat Cat", {5, 0}, {{128, 143}}, {{57, 57}, {214, 214}}},
    {CardType::D, "D", "Dorobou Cat", {6, 0}, {{144, 159}}, {{58, 59}, {215, 215}}},
    {CardType::ESP, "ESP", "Esper Cat", {7, 0}, {{160, 175}}, {{60, 63}}},
    {CardType::Rob, "Rob", "Mecha Cat", {2, 22}, {{188, 191}}, {{192, 203}, {220, 223}}},
    {CardType::STR, "STR", "Strong Cat", {2, 2}, {{176, 187}}, {{204, 207}}},
    {CardType::Ar, "Ar", "Mechanic Cat", {2, 1}, {{13, 16}}, {}},
    {CardType::MSTa, "MSTa", "Cursed Cat", {2, 10}, {{240, 247}}, {}},
    {CardType::MSTd, "MSTd", "Cursed Cat", {6, 10}, {{248, 250}}, {}},
    {CardType::MSTf, "MSTf", "Cursed Cat", {5, 10}, {{251, 253}}, {}},
    {CardType::MSTesp, "MSTesp", "Cursed Cat", {7, 10}, {{254, 255}}, {}},
}};

const Kind& kind(CardType type) {
    return kinds[static_cast<std::size_t>(type)];
}

bool within(const Ranges& ranges, int number) {
    for (const Range& range : ranges)
        if (number >= range.first && number <= range.last) return true;
    return false;
}

std::optional<int> digit(std::optional<char16_t> unit) {
    if (!unit || *unit < u'0' || *unit > u'9') return std::nullopt;
    return *unit - u'0';
}

/// The subtype that a header's subtype character stands for. "0" and anything unknown mean plain.
int subtypeOf(std::optional<char16_t> unit) {
    // The letters cover the subtypes 10 and 22, which a single digit cannot express. Other digits
    // pass through unchanged: "3" gives 3, and typeOfPair then finds no row for it.
    if (unit == u'M') return subtype::cursed;
    if (unit == u'R') return subtype::mecha;
    return digit(unit).value_or(subtype::plain);
}

}  // namespace

TypePair typePair(CardType type) {
    return kind(type).pair;
}

std::optional<CardType> typeOfPair(TypePair pair) {
    for (const Kind& one : kinds)
        if (one.pair == pair) return one.type;
    return std::nullopt;
}

// The subtype is padded with a zero so that the code keeps three digits: {3, 0} gives "300" and
// {2, 22} gives "222".
std::string typeCode(CardType type) {
    const TypePair pair = typePair(type);
    return fmt::format("{}{:02}", pair.type, pair.type2);
}

std::string_view typeLetter(CardType type) {
    return kind(type).letter;
}

// The four MST kinds share one name, so a name cannot be turned back into a kind.
std::string_view kindName(CardType type) {
    return kind(type).name;
}

std::optional<CardType> collectionType(int number) {
    for (const Kind& one : kinds)
        if (within(one.own, number)) return one.type;
    return std::nullopt;
}

// Own ranges are tried first, then the extra ones: 12 is A on the first pass, 50 misses it and
// becomes E on the second, and 20 is in neither.
std::optional<CardType> deckType(int number) {
    if (auto type = collectionType(number)) return type;
    for (const Kind& one : kinds)
        if (within(one.deckOnly, number)) return one.type;
    return std::nullopt;
}

// "4" followed by "5" makes {4, 5}, which is Sfat, and "2" followed by "M" makes {2, 10}, which is
// MSTa.
std::optional<CardType> diyCardType(std::string_view cardCode) {
    if (text::length(cardCode) < cardCodeLength) return std::nullopt;
    const auto type = digit(text::charAt(cardCode, 1537));
    if (!type) return std::nullopt;
    const int sub = subtypeOf(text::charAt(cardCode, 1538));
    // A subtype that does not go with its digit makes no kind; it never falls back to the plain one.
    return typeOfPair({*type, sub});
}

}  // namespace felumora
