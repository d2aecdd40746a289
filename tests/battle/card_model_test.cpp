/*
 * Checks three ways of finding a card's kind against fixed tables: from a type pair, from a card
 * number, and from the header inside a long card code. The two number readers are compared with
 * each other as well as with expected counts, because decks accept numbers that the collection
 * leaves untyped. A reader answers with an empty optional when no kind fits, so the tables list
 * rejected input beside accepted input. The tests share no state and can run in any order.
 */
#include "battle/card_model.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace felumora {
namespace {

TEST(CardTable, EachKindHasItsPairCodeAndLetterAndThePairsLeadBack) {
    struct Row {
        CardType type;
        TypePair pair;
        std::string code, letter;
    };
    const Row rows[] = {
        {CardType::E, {1, 0}, "100", "E"},
        {CardType::A, {2, 0}, "200", "A"},
        {CardType::Ar, {2, 1}, "201", "Ar"},
        {CardType::STR, {2, 2}, "202", "STR"},
        {CardType::MSTa, {2, 10}, "210", "MSTa"},
        {CardType::Rob, {2, 22}, "222", "Rob"},
        {CardType::R, {3, 0}, "300", "R"},
        {CardType::S, {4, 0}, "400", "S"},
        {CardType::Sfat, {4, 5}, "405", "Sfat"},
        {CardType::F, {5, 0}, "500", "F"},
        {CardType::MSTf, {5, 10}, "510", "MSTf"},
        {CardType::D, {6, 0}, "600", "D"},
        {CardType::MSTd, {6, 10}, "610", "MSTd"},
        {CardType::ESP, {7, 0}, "700", "ESP"},
        {CardType::MSTesp, {7, 10}, "710", "MSTesp"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(typePair(row.type), row.pair) << row.letter;
        EXPECT_EQ(typeCode(row.type), row.code);
        EXPECT_EQ(typeLetter(row.type), row.letter);
        // The way back yields an optional, so a pair that finds no kind fails this comparison.
        EXPECT_EQ(typeOfPair(row.pair), row.type) << row.letter;
    }
    // Pins the enumerator's number: a kind inserted before it shows up here even when the pairs
    // still match.
    EXPECT_EQ(static_cast<int>(CardType::MSTesp), 14);
    EXPECT_EQ(kindName(CardType::D), "Dorobou Cat");
    EXPECT_EQ(kindName(CardType::MSTf), "Cursed Cat");
    // Both halves must belong together: 10 goes with 2, 5, 6 and 7 but not with 1, and 5 goes with
    // 4 but not with 3.
    for (TypePair stranger : {TypePair{1, 10}, TypePair{3, 5}, TypePair{8, 0}, TypePair{0, 0}, TypePair{2, 3}})
        EXPECT_FALSE(typeOfPair(stranger)) << stranger.type << "/" << stranger.type2;
}

/// Walks every number from 0 to 300 and counts how many each reader types into each kind.
TEST(CardTable, TheCollectionTypesOnlyOwnRangesAndDecksTypeTheExtrasToo) {
    std::map<CardType, int> collected, decked;
    int collectedTotal = 0, deckedTotal = 0;
    for (int number = 0; number <= 300; ++number) {
        if (auto type = collectionType(number)) ++collected[*type], ++collectedTotal;
        if (auto type = deckType(number)) ++decked[*type], ++deckedTotal;
        // Decks may type more numbers than the collection but may not disagree with it. A number
        // that only decks type is not compared here.
        if (auto type = collectionType(number)) {
            EXPECT_EQ(deckType(number), type) << number;
        }
    }
    EXPECT_EQ(collectedTotal, 144);
    // The extras come to 49, so decks type 193 of the 301 numbers walked.
    EXPECT_EQ(deckedTotal, 144 + 1 + 16 + 32);
    EXPECT_EQ(collected[CardType::A], 12);
    EXPECT_EQ(decked[CardType::A], 12 + 1 + 2 + 3);
    EXPECT_EQ(decked[CardType::Rob], 4 + 12 + 4);
    EXPECT_EQ(decked[CardType::MSTesp], 2);

    struct Case {
        int number;
        std::optional<CardType> collection, deck;
    };
    // Neighbours mark the edges: 16 is typed by both readers, 17 by decks alone and 18 by neither.
    const Case cases[] = {
        {17, std::nullopt, CardType::A},           {188, CardType::Rob, CardType::Rob},
        {192, std::nullopt, CardType::Rob},        {18, std::nullopt, std::nullopt},
        {0, std::nullopt, std::nullopt},           {999, std::nullopt, std::nullopt},
        {1001, std::nullopt, std::nullopt},        {13, CardType::Ar, CardType::Ar},
        {16, CardType::Ar, CardType::Ar},          {204, std::nullopt, CardType::STR},
        {187, CardType::STR, CardType::STR},       {53, std::nullopt, CardType::Sfat},
        {239, std::nullopt, std::nullopt},         {240, CardType::MSTa, CardType::MSTa},
        {255, CardType::MSTesp, CardType::MSTesp}, {224, std::nullopt, std::nullopt},
        {223, std::nullopt, CardType::Rob},        {-5, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(collectionType(c.number), c.collection) << c.number;
        EXPECT_EQ(deckType(c.number), c.deck) << c.number;
    }
}

std::string withHeader(std::string header, std::size_t length = cardCodeLength) {
    std::string code(1536, 'A');
    code += header;
    // Resizing pads a short code and cuts a long one. With "02" and 1539, the 1538 characters gain
    // one zero, which leaves three characters where the header's four belong.
    code.resize(length, '0');
    return code;
}

TEST(CardTable, ADiyCardTakesItsKindFromItsHeader) {
    struct Case {
        std::string code;
        std::optional<CardType> type;
    };
    // The second header character gives the first half of the pair and the third gives the other
    // half, with M for 10 and R for 22. So "12R1" reads as {2, 22}, and the 1 at either end does
    // not change the kind.
    const Case cases[] = {
        {withHeader("0203"), CardType::A},
        {withHeader("0130"), std::nullopt},  // a subtype that does not go with its digit is no kind
        {withHeader("02M0"), CardType::MSTa},
        {withHeader("01M0"), std::nullopt},
        {withHeader("07M0"), CardType::MSTesp},
        {withHeader("12R1"), CardType::Rob},
        {withHeader("0450"), CardType::Sfat},
        {withHeader("0350"), std::nullopt},
        {withHeader("0650"), std::nullopt},
        {withHeader("0600"), CardType::D},
        {withHeader("06x0"), CardType::D},  // an unknown subtype character means plain
        {withHeader("0220"), CardType::STR},
        {withHeader("0210"), CardType::Ar},
        {withHeader("0800"), std::nullopt},
        {withHeader("0000"), std::nullopt},
        {withHeader("0x00"), std::nullopt},  // no digit where the type goes
        {withHeader("02", 1539), std::nullopt},
        {withHeader("0200", 3076), CardType::A},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(diyCardType(c.code), c.type) << c.code.substr(1536, 4) << " of " << c.code.size();
}

}  // namespace
}  // namespace felumora
