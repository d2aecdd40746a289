/*
 * Checks how a collected card number raises one kind's counter, which stickers that completes and
 * what total results. The first tests call plain functions on card numbers and tallies, while the
 * last checks the same counting through a script step that reads and writes the invoker's local
 * variables. Results depend on the values read before the card is added, plus that one card, so
 * each expectation can be worked out from its starting numbers.
 */
#include "battle/collection.h"

#include <map>

#include "battle/collection_scene.h"

namespace felumora {
namespace {

using K = FriendKind;

TEST(FriendKinds, OnlyTheKindsOwnRangesCount) {
    // Empty braces make an empty optional, meaning no kind. The number 32.5 lies between two
    // numbers of one range and still has no kind, so only whole numbers count.
    const std::pair<float, std::optional<FriendKind>> cases[] = {
        {1, K::A},     {12, K::A},     {13, K::Ar},    {16, K::Ar},      {17, {}},         {18, {}},      {31, {}},
        {32, K::E},    {47, K::E},     {48, {}},       {63, {}},         {64, K::S},       {76, K::Sfat}, {96, K::R},
        {128, K::F},   {144, K::D},    {160, K::ESP},  {176, K::STR},    {188, K::Rob},    {191, K::Rob}, {192, {}},
        {240, K::MST}, {248, K::MSTd}, {251, K::MSTf}, {254, K::MSTesp}, {255, K::MSTesp}, {256, {}},     {0, {}},
        {999, {}},     {1001, {}},     {32.5f, {}},    {-1, {}},
    };
    for (const auto& [card, kind] : cases) EXPECT_EQ(friendKind(card), kind) << card;

    // Every kind's range holds exactly its set: 144 numbers in all.
    std::map<FriendKind, int> counted;
    int all = 0;
    for (int card = 1; card <= 255; ++card)
        if (const auto kind = friendKind(static_cast<float>(card))) ++counted[*kind], ++all;
    EXPECT_EQ(all, 144);
    // Indexing the map gives 0 for a kind that was not met, so a kind without numbers fails
    // against its set size instead of being passed over. The casts need the kinds to be numbered
    // from 0 without gaps.
    for (int kind = 0; kind < friendKindCount; ++kind)
        EXPECT_EQ(counted[static_cast<FriendKind>(kind)], setSize(static_cast<FriendKind>(kind))) << kind;
}

TEST(FriendKinds, AddingCompletesStickersByTheValuesAsRead) {
    struct Case {
        const char* what;
        std::map<FriendKind, float> counters, stickers;
        float card;
        std::vector<FriendKind> completed;
    };
    // An offshoot needs its parent full. With A at 11, card 1 makes 12 of 12 and also completes Ar
    // at 4 of 4, but not Ar at 5. A sticker already at 10 is not completed again: card 240 brings
    // MST to 8 and leaves the full MSTesp out.
    const Case cases[] = {
        {"E reaches its set", {{K::E, 15}}, {}, 32, {K::E}},
        {"E past its set", {{K::E, 16}}, {{K::E, 10}}, 33, {}},
        {"A completes and catches up a full Ar", {{K::A, 11}, {K::Ar, 4}}, {{K::Ar, 3}}, 1, {K::A, K::Ar}},
        {"Ar full before A", {{K::A, 11}, {K::Ar, 3}}, {}, 13, {}},
        {"Ar full after A", {{K::A, 12}, {K::Ar, 3}}, {}, 13, {K::Ar}},
        {"Ar pushed past its set", {{K::A, 11}, {K::Ar, 5}}, {}, 1, {K::A}},
        {"Sfat after S", {{K::S, 12}, {K::Sfat, 3}}, {}, 76, {K::Sfat}},
        {"STR catches up Rob", {{K::STR, 11}, {K::Rob, 4}}, {}, 176, {K::STR, K::Rob}},
        {"MSTesp after MST", {{K::MST, 8}, {K::MSTesp, 1}}, {}, 254, {K::MSTesp}},
        {"MST catches up the full offshoots not yet complete",
         {{K::MST, 7}, {K::MSTf, 3}, {K::MSTd, 2}, {K::MSTesp, 2}},
         {{K::MSTesp, 10}},
         240,
         {K::MST, K::MSTf}},
        {"MSTd while MST is not full", {{K::MST, 7}, {K::MSTd, 2}}, {}, 248, {}},
    };
    for (const auto& one : cases) {
        FriendTally tally;
        for (const auto& [kind, value] : one.counters) tally.counters[static_cast<int>(kind)] = value;
        for (const auto& [kind, value] : one.stickers) tally.stickers[static_cast<int>(kind)] = value;
        const AddedFriend added = addFriend(tally, one.card);
        std::vector<FriendKind> completed;
        // Gathers the flags in the order of the kinds' numbers, so the expected lists have to be
        // written in that order.
        for (int kind = 0; kind < friendKindCount; ++kind)
            if (added.completed[kind]) completed.push_back(static_cast<FriendKind>(kind));
        EXPECT_EQ(completed, one.completed) << one.what;
        EXPECT_EQ(added.counted, friendKind(one.card)) << one.what;
    }
}

TEST(FriendKinds, ACardOfNoKindStillRewritesTheTotal) {
    FriendTally tally;
    tally.counters[static_cast<int>(K::E)] = 30;
    tally.counters[static_cast<int>(K::Rob)] = 10;
    const AddedFriend added = addFriend(tally, 17);
    EXPECT_FALSE(added.counted);
    // 30 + 10 + 1: the card adds to the total although it raises no counter.
    EXPECT_EQ(added.total, 41);
    EXPECT_EQ(addFriend(tally, 32).total, 41);  // the total is the counters as read, plus one
}

using AddingFriends = testing::CollectionScene;

TEST_F(AddingFriends, TheStepCountsCompletesAndTotalsForTheInvokerAtOnce) {
    auto& add = step<ActionAddpawo>();
    add.mypawo = NumberSource::local("card");
    add.pawo_E = VariableRef::local("E"), add.pawo_Rob = VariableRef::local("Rob");
    add.typesticker_E = VariableRef::local("stickerE");
    add.pawoALL = VariableRef::local("all");
    locals.declare("card", Value(40.0f));
    locals.declare("E", Value(15.0f)), locals.declare("Rob", Value(2.0f));
    locals.declare("stickerE", Value(4.0f)), locals.declare("all", Value(0.0f));

    // Zero frames means that the list finished inside Run, before the engine advanced.
    EXPECT_EQ(frames(add), 0);
    EXPECT_EQ(localValue("E"), Value(16.0f));
    EXPECT_EQ(localValue("stickerE"), Value(10.0f));
    // 15 + 2 as read, plus one for the card.
    EXPECT_EQ(localValue("all"), Value(18.0f));
    EXPECT_EQ(add.has_Rob, 2);
    EXPECT_EQ(add.addpawo, 40);

    // A Rob card: its counter, which is bound, goes up; E stays complete.
    locals.declare("card", Value(190.0f));
    EXPECT_EQ(frames(add), 0);
    EXPECT_EQ(localValue("Rob"), Value(3.0f));
    EXPECT_EQ(localValue("E"), Value(16.0f));
    // 16 + 2 + 1: each run reads the counters afresh, so the 16 written by the first run counts
    // here.
    EXPECT_EQ(localValue("all"), Value(19.0f));

    // A kind whose variables are not bound reads as 0 and writes nowhere.
    locals.declare("card", Value(100.0f));
    EXPECT_EQ(frames(add), 0);
    // 16 + 3 + 1: the card still adds one to the total, though its own counter has nowhere to go.
    EXPECT_EQ(localValue("all"), Value(20.0f));
}

}  // namespace
}  // namespace felumora
