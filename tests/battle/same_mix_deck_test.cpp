/*
 * Checks how a player's nine cards are sorted into kinds and how an opponent's deck with the same
 * number of cards per kind is drawn from fixed number ranges. The first tests type single cards,
 * by number or by the header of a DIY code. The step tests then put a deck into global variables,
 * run the step and read its counters and the opponent list. The last test calls the draw directly
 * with many random decks, since its promises about repeats and order need more than one sample.
 */
#include "battle/same_mix_deck.h"

#include <algorithm>
#include <map>
#include <set>

#include "script_ext/variable_steps.h"

namespace felumora::battle {
namespace {

using testing::Fixture;

/// A DIY card code with the given type digit and subtype mark in its header.
std::string cardCode(char digit, char subtype, std::size_t length = cardCodeLength) {
    // The digit goes to index 1537 and the mark to 1538, so a code needs at least 1539 characters
    // to hold both. A shorter one stays all zeros.
    std::string code(length, '0');
    if (length > 1538) code[1537] = digit, code[1538] = subtype;
    return code;
}

TEST(DeckTyping, BuiltInNumbersCountForTheKindTheyFightAs) {
    using T = CardType;
    // The rows without a kind sit right beside typed numbers to pin the borders: 79 is Sfat and 80
    // is nothing, 223 is Rob and 224 is nothing.
    const std::vector<std::pair<int, std::optional<CardType>>> cases{
        {1, T::A},      {12, T::A},     {13, T::Ar},    {17, T::A},       {48, T::A},  {50, T::E},    {53, T::Sfat},
        {63, T::ESP},   {75, T::S},     {79, T::Sfat},  {111, T::R},      {143, T::F}, {159, T::D},   {175, T::ESP},
        {187, T::STR},  {188, T::Rob},  {192, T::Rob},  {204, T::STR},    {208, T::S}, {220, T::Rob}, {223, T::Rob},
        {247, T::MSTa}, {250, T::MSTd}, {253, T::MSTf}, {255, T::MSTesp}, {0, {}},     {18, {}},      {31, {}},
        {80, {}},       {95, {}},       {112, {}},      {127, {}},        {224, {}},   {239, {}},     {256, {}},
        {999, {}},      {-3, {}},
    };
    for (const auto& [number, type] : cases) EXPECT_EQ(deckType(number), type) << number;
}

TEST(DeckTyping, ADiyCardIsTypedByItsHeaderAndABrokenHeaderHasNoKind) {
    using T = CardType;
    struct Case {
        std::string code;
        std::optional<CardType> type;
    };
    // Digit and mark are judged together: '2' gives MSTa with 'M', Rob with 'R' and Ar with '1',
    // while 'M' after '1' or '3' gives no kind. The 1539 character row has both marks in place and
    // still has no kind, so the length counts too.
    const std::vector<Case> cases{
        {cardCode('2', 'M'), T::MSTa},    {cardCode('4', '5'), T::Sfat},   {cardCode('3', '0'), T::R},
        {cardCode('2', 'R'), T::Rob},     {cardCode('7', 'M'), T::MSTesp}, {cardCode('2', '1'), T::Ar},
        {cardCode('5', 'x'), T::F},  // an unknown mark makes the card plain
        {cardCode('3', 'M'), {}},         {cardCode('1', 'M'), {}},        {cardCode('3', '5'), {}},
        {cardCode('8', '0'), {}},         {cardCode('0', '0'), {}},        {cardCode('x', '0'), {}},
        {cardCode('-', '0'), {}},         {cardCode('2', 'M', 1539), {}},  {std::string(1536, 'f'), {}},
        {cardCode('1', '0', 3076), T::E},  // a full DIY code carries the same header
    };
    // substr throws if it starts past the end, so a code in the table needs at least 1536
    // characters. At exactly 1536 it prints an empty text.
    for (const Case& c : cases) EXPECT_EQ(diyCardType(c.code), c.type) << c.code.substr(1536);
}

/// The player's deck in nine global variables, and the step that reads them.
struct SameMix : testing::StepGame {
    ActionMycardsList& step = list.add<ActionMycardsList>();
    ListVariable& opponent = globalList("opponent", ValueKind::number);

    SameMix() {
        int i = 0;
        // The step has nine separate fields instead of an array, so the loop goes over their
        // addresses to bind deck0 to deck8 in order.
        for (VariableRef* card : {&step.deck_0, &step.deck_1, &step.deck_2, &step.deck_3, &step.deck_4, &step.deck_5,
                                  &step.deck_6, &step.deck_7, &step.deck_8}) {
            const std::string name = "deck" + std::to_string(i++);
            engine.variables().declare(name, Value{});
            *card = VariableRef::global(name);
        }
        for (int k = 0; k < 16; ++k) {
            const std::string name = "diy" + std::to_string(k);
            engine.variables().declare(name, std::string());
            step.DIY_code.push_back(VariableRef::global(name));
        }
        step.listTo = ListVariableRef::global("opponent");
    }
    // All nine places are written on each call. Places beyond the given cards become empty, so a
    // shorter deck leaves nothing behind from an earlier one.
    void deck(std::vector<Value> cards) {
        for (int i = 0; i < 9; ++i)
            engine.variables().write("deck" + std::to_string(i), i < int(cards.size()) ? cards[i] : Value{});
    }
    std::vector<int> dealt() const {
        std::vector<int> numbers;
        for (const Value& item : opponent.items()) numbers.push_back(toInt(asNumber(item)));
        return numbers;
    }
};
using SameMixStep = Fixture<SameMix>;

// Both ends of the range count, as in the DrawRange entries checked further down.
std::vector<int> within(const std::vector<int>& numbers, int first, int last) {
    std::vector<int> found;
    for (int n : numbers)
        if (n >= first && n <= last) found.push_back(n);
    return found;
}

TEST_F(SameMixStep, DrawsTheSameMixOfKindsFromTheDrawRangesAtOnce) {
    deck(testing::numbers({2, 3, 4, 32, 33, 34, 96, 97, 98}));
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(step.my_deck_A, 3);
    EXPECT_EQ(step.my_deck_E, 3);
    EXPECT_EQ(step.my_deck_R, 3);
    EXPECT_EQ(step.my_deck_S + step.my_deck_Rob + step.my_deck_MSTesp, 0);

    const std::vector<int> dealt = this->dealt();
    ASSERT_EQ(dealt.size(), 9u);
    // A set drops duplicates, so nine distinct entries mean that no card was dealt twice.
    EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), 9u);
    EXPECT_EQ(within(dealt, 2, 12).size(), 3u);
    EXPECT_EQ(within(dealt, 32, 47).size(), 3u);
    EXPECT_EQ(within(dealt, 96, 110).size(), 3u);
}

TEST_F(SameMixStep, CardsTheDrawRangesLeaveOutCountButAreNotDealt) {
    // 17, 48, 204 and 220 count for A, A, STR and Rob; the opponent gets numbers of the draw ranges instead.
    // 0, 999, 230, a fraction and a text count for nothing, and neither does an empty deck place.
    deck({number(17), number(48), number(204), number(220), number(0), number(999), number(230), Value(5.5f),
          Value(std::string("7"))});
    run();
    EXPECT_EQ(step.my_deck_A, 2);
    EXPECT_EQ(step.my_deck_STR, 1);
    EXPECT_EQ(step.my_deck_Rob, 1);
    const std::vector<int> dealt = this->dealt();
    // Four of the nine places count, two A, one STR and one Rob, so four cards are dealt and the
    // deck is not filled up to nine.
    ASSERT_EQ(dealt.size(), 4u);
    EXPECT_EQ(within(dealt, 2, 12).size(), 2u);
    EXPECT_EQ(within(dealt, 176, 186).size(), 1u);
    EXPECT_EQ(within(dealt, 188, 201).size(), 1u);
}

TEST_F(SameMixStep, DiyCardsCountByTheirHeaders) {
    // Card 1001 reads diy0, 1002 reads diy1 and so on. The header of diy2 has no kind, diy3 is too
    // short to have one, and 1000 and 1017 lie outside the sixteen codes, which leaves two cards
    // that count.
    engine.variables().write("diy0", cardCode('2', 'M'));
    engine.variables().write("diy1", cardCode('4', '5'));
    engine.variables().write("diy2", cardCode('3', 'M'));
    engine.variables().write("diy3", std::string(1536, 'a'));  // a picture code alone
    step.DIY_code.resize(15);                                  // and card 1016 has no code to read
    deck(testing::numbers({1001, 1002, 1003, 1004, 1016, 1000, 1017}));
    run();
    EXPECT_EQ(step.my_deck_MSTa, 1);
    EXPECT_EQ(step.my_deck_Sfat, 1);
    const std::vector<int> dealt = this->dealt();
    ASSERT_EQ(dealt.size(), 2u);
    EXPECT_EQ(within(dealt, 240, 247).size(), 1u);
    EXPECT_EQ(within(dealt, 76, 79).size(), 1u);
}

TEST_F(SameMixStep, ANewDeckGoesInFrontOfWhatTheListHeld) {
    deck(testing::numbers({2, 3, 4, 32, 33, 34, 96, 97, 98}));
    run();
    const std::vector<int> first = dealt();
    run();
    const std::vector<int> both = dealt();
    ASSERT_EQ(both.size(), 18u);
    // The second run's nine cards take indexes 0 to 8, so the first deck must be found unchanged
    // from index 9 on.
    EXPECT_EQ(std::vector<int>(both.begin() + 9, both.end()), first);
    // The counters are rewritten, not added to.
    EXPECT_EQ(step.my_deck_A, 3);
}

TEST_F(SameMixStep, AKindThatFillsItsRangeTakesEveryNumberAndOnlyThenRepeats) {
    deck(testing::numbers({76, 77, 78, 79}));
    run();
    std::vector<int> dealt = this->dealt();
    // The order of the draw is random, so the numbers are sorted before they are compared.
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<int>{76, 77, 78, 79}));

    // A run keeps what the list already holds, so without this the four cards dealt above would be
    // counted again.
    opponent.clear();
    deck(testing::numbers({13, 14, 15, 16, 13, 254, 255, 254}));  // five Mechanic Cats, three cursed Espers
    run();
    dealt = this->dealt();
    ASSERT_EQ(dealt.size(), 8u);
    const std::vector<int> mechanics = within(dealt, 13, 16), espers = within(dealt, 254, 255);
    EXPECT_EQ(mechanics.size(), 5u);
    // The range 13 to 16 has four numbers for five cards, so all four appear and one comes twice.
    // Three cursed Espers share two numbers in the same way.
    EXPECT_EQ(std::set<int>(mechanics.begin(), mechanics.end()).size(), 4u);
    EXPECT_EQ(std::set<int>(espers.begin(), espers.end()).size(), 2u);
}

TEST(SameMixDeck, TenThousandDecksKeepTheMixAndNeverRepeatACard) {
    // The fixed seed makes a failing run repeatable.
    Random random(2024);
    std::array<int, 3> firstKinds{};
    for (int run = 0; run < 10000; ++run) {
        // A player's deck of nine typed cards, any mix.
        std::array<float, cardTypeCount> counts{};
        for (int card = 0; card < 9; ++card) {
            int number = 0;
            // The loop body is empty because the condition does the work: it draws a number and
            // tries again while that number has no kind. Each pass of the outer loop thus adds
            // exactly one typed card, and the counts sum to nine.
            while (!deckType(number = random.range(1, 256))) {
            }
            counts[static_cast<int>(*deckType(number))] += 1;
        }
        const std::vector<int> deck = sameMixDeck(counts, random);
        ASSERT_EQ(deck.size(), 9u);
        for (const DrawRange& range : sameMixRanges) {
            const std::vector<int> dealt = within(deck, range.first, range.last);
            const std::size_t wanted = static_cast<std::size_t>(toInt(counts[static_cast<int>(range.type)]));
            const std::size_t size = static_cast<std::size_t>(range.last - range.first + 1);
            ASSERT_EQ(dealt.size(), wanted) << typeLetter(range.type);
            // Repeats are allowed only once a range is used up. Six cards wanted from a range of
            // four numbers must show four distinct ones.
            EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), std::min(wanted, size));
        }
    }
    // And the order is shuffled: in a deck of three A, three E and three R, any kind can come first.
    std::array<float, cardTypeCount> mix{};
    mix[int(CardType::A)] = mix[int(CardType::E)] = mix[int(CardType::R)] = 3;
    for (int run = 0; run < 300; ++run) {
        const int first = sameMixDeck(mix, random).front();
        // The upper ends of the ranges sort the first card: up to 12 is A, up to 47 is E, and what
        // is left can only be R.
        ++firstKinds[first <= 12 ? 0 : first <= 47 ? 1 : 2];
    }
    // An even shuffle puts each kind first about 100 times in 300, so a bound of 50 leaves wide
    // room for chance.
    for (int seen : firstKinds) EXPECT_GT(seen, 50);
}

}  // namespace
}  // namespace felumora::battle
