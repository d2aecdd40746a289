/*
 * Checks the state in which a new Mymessage component starts, before a frame has run or one of its
 * methods was called. The first test pins the lengths of its text arrays and a few other defaults,
 * the second its price lists and quantities. Each test builds an engine of its own, so nothing
 * carries over between them.
 */
#include "messages/mymessage.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace felumora {
namespace {

TEST(Mymessage, EveryArrayHasRoomForTheHighestIndexTheTablesWrite) {
    Engine engine;
    auto& store = engine.scene().create("texts").add<Mymessage>();
    // Holds a reference, so the table below measures the store's own arrays without copying them.
    // A size is the highest index plus one: 59 for help_msgs allows 0 to 58.
    struct Sized {
        const std::vector<std::string>& texts;
        std::size_t size;
    };
    const Sized sizes[] = {
        {store.PnameB, 5},          {store.opening_hakase, 14},
        {store.opening_sel, 10},    {store.vsNPC, 9},
        {store.vsNORA, 5},          {store.Badge, 24},
        {store.gotBadge, 17},       {store.getNewpawo, 5},
        {store.gottypesticker, 15}, {store.help_pawos, 18},
        {store.help_msgs, 59},      {store.help_up_Ls, 22},
        {store.help_typeinfos, 10}, {store.help_skills, 9},
        {store.settings, 21},       {store.other, 84},
        {store.map_event, 23},      {store.DIYitem_name_page3, 2},
        {store.rewards, 9},         {store.VSagain, 8},
        {store.tutorial, 39},       {store.colortext, 20},
        {store.tutorial_nora, 8},   {store.help_types_2, 11},
        {store.help_types_7, 10},   {store.NPC, 41},
        {store.NPC_run, 41},        {store.NPC_xb, 10},
        {store.NPCs, 23},           {store.neko, 31},
    };
    for (const auto& [texts, size] : sizes) EXPECT_EQ(texts.size(), size);
    EXPECT_EQ(store.typestickercolor.size(), 15u);
    EXPECT_EQ(store.serifuGO, "");
    EXPECT_EQ(store.alphabet_Region, (std::vector<float>{1, 4}));
}

TEST(Mymessage, TheShopsOpenAtTheirListPrices) {
    Engine engine;
    auto& store = engine.scene().create("texts").add<Mymessage>();
    const std::vector<float> items{300, 400, 500, 1000};
    EXPECT_EQ(store.item_nedan, items);
    // item_nedan is the running price, quantity times unit price, so with quantities starting at 1
    // it has to equal the defaults.
    EXPECT_EQ(store.item_nedan_default, items);
    EXPECT_EQ(store.item_nedan_backup, items);
    EXPECT_EQ(store.my_item_x, (std::vector<float>{1, 1, 1, 1}));
    EXPECT_EQ(store.DIYitem_default_page0, (std::vector<float>{250, 250, 250, 250}));
    EXPECT_EQ(store.DIYitem_default_page1, (std::vector<float>{500, 500, 500, 500}));
    EXPECT_EQ(store.DIYitem_default_page2, (std::vector<float>{2000, 1500, 1500, 10000}));
    // Page 3 has two names in DIYitem_name_page3, so its last two prices stay 0.
    EXPECT_EQ(store.DIYitem_default_page3, (std::vector<float>{5000, 5000, 0, 0}));
}

}  // namespace
}  // namespace felumora
