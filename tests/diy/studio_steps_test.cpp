/*
 * Tests the steps that reward dream levels with a DIY card and a sticker, and the step that stores
 * a friend's picture in the slot of its card number. The level table is checked first by itself,
 * and then through the two steps that use it. Input that matches nothing must leave lists,
 * variables and slots as they were.
 */
#include "diy/studio_steps.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/log.h"
#include "diy/picture_code.h"
#include "script_ext/object_scene.h"

namespace felumora::diy {
namespace {

using Steps = testing::ObjectScene;

TEST(DreamLevels, UnlockTheirCardAndSticker) {
    // Cards run from 1004 and stickers from 0 in step, so the sticker is the card number less
    // 1004. Levels match exactly: 35 and 5.5 lie between rewards and give nothing, and neither
    // does NaN, which equals no number.
    const std::pair<float, std::optional<DreamUnlock>> cases[] = {
        {5, DreamUnlock{1004, 0}},   {10, DreamUnlock{1005, 1}},  {15, DreamUnlock{1006, 2}},
        {20, DreamUnlock{1007, 3}},  {25, DreamUnlock{1008, 4}},  {30, DreamUnlock{1009, 5}},
        {40, DreamUnlock{1010, 6}},  {50, DreamUnlock{1011, 7}},  {60, DreamUnlock{1012, 8}},
        {70, DreamUnlock{1013, 9}},  {80, DreamUnlock{1014, 10}}, {90, DreamUnlock{1015, 11}},
        {99, DreamUnlock{1016, 12}}, {35, std::nullopt},          {0, std::nullopt},
        {1, std::nullopt},           {100, std::nullopt},         {5.5f, std::nullopt},
        {NAN, std::nullopt},
    };
    for (const auto& [level, unlock] : cases) EXPECT_EQ(dreamUnlock(level), unlock) << level;
}

TEST_F(Steps, UnlockingAddsTheCardWhereTheListSaysEachTimeItRuns) {
    auto& list = engine.variables().declareList("has", ValueKind::number);
    list.Insert(number(1001), ListPosition::Last);
    auto& unlock = step<ActionDreamLevelunLockDIY>();
    unlock.haspawolist = {ListVariableRef::global("has"), ListPosition::First};
    unlock.DreamLevel = 99;
    EXPECT_EQ(frames(unlock), 0);
    // The second run adds 1016 again, so the step does not look for a card that is already in the
    // list.
    EXPECT_EQ(frames(unlock), 0);
    unlock.DreamLevel = 35;
    run(unlock);
    unlock.DreamLevel = 5;
    unlock.haspawolist.position = ListPosition::Last;
    run(unlock);
    EXPECT_EQ(list.items(), (std::vector<Value>{number(1016), number(1016), number(1001), number(1004)}));

    unlock.haspawolist.list = ListVariableRef::global("missing");
    EXPECT_TRUE(run(unlock));
    EXPECT_EQ(list.count(), 4);
}

TEST_F(Steps, TheStickerOfTheLevelBecomesTheCurrentOne) {
    global("now", Value(ObjectRef{}));
    auto& pick = step<ActionDreamLevelunLockDIYnowSTK>();
    for (int i = 0; i < 13; ++i) pick.STKobjs.push_back(make("sticker" + std::to_string(i)).ref());
    pick.nowSTK = VariableRef::global("now");
    pick.DreamLevel = 99;
    EXPECT_EQ(frames(pick), 0);
    EXPECT_EQ(objectIn("now")->name(), "sticker12");
    pick.DreamLevel = 35;
    run(pick);
    EXPECT_EQ(objectIn("now")->name(), "sticker12");
    // Level 40 wants index 6, one past the end of six stickers, so the current one must stay.
    // Level 30 wants index 5, the last that is left.
    pick.STKobjs.resize(6);
    pick.DreamLevel = 40;
    run(pick);
    EXPECT_EQ(objectIn("now")->name(), "sticker12") << "no seventh sticker";
    pick.DreamLevel = 30;
    run(pick);
    EXPECT_EQ(objectIn("now")->name(), "sticker5");
}

TEST_F(Steps, AFriendsPictureGoesIntoTheSlotOfItsCardNumber) {
    auto& store = step<pawoCodeGOvarDIYcode>();
    Object& studio = make("studio");
    auto& locals = studio.add<LocalVariables>();
    // The slots are sixteen separate members, so this table lets the loops reach them by number.
    VariableRef* slots[] = {&store.VarDIY_1,  &store.VarDIY_2,  &store.VarDIY_3,  &store.VarDIY_4,
                            &store.VarDIY_5,  &store.VarDIY_6,  &store.VarDIY_7,  &store.VarDIY_8,
                            &store.VarDIY_9,  &store.VarDIY_10, &store.VarDIY_11, &store.VarDIY_12,
                            &store.VarDIY_13, &store.VarDIY_14, &store.VarDIY_15, &store.VarDIY_16};
    for (int k = 1; k <= 16; ++k) {
        locals.declare("diy" + std::to_string(k), Value(std::string("old")));
        *slots[k - 1] = VariableRef::local("diy" + std::to_string(k));
    }
    const auto slot = [&](int k) { return asText(locals.find("diy" + std::to_string(k))->value()); };
    const std::string code = defaultClearCode + "0101" + defaultClearCode;
    store.myDIYcode = code;

    for (int k = 1; k <= 16; ++k) {
        store.DIYpawo = static_cast<float>(1000 + k);
        log::Capture log;
        // The slots are local variables of the studio object, so the step has to run with that
        // object as its target to find them.
        EXPECT_EQ(frames(store, studio.ref()), 0);
        EXPECT_EQ(slot(k), defaultClearCode) << k;
        EXPECT_EQ(log.text, defaultClearCode + "\n");
        // Looking at both neighbours shows that the write hit its own slot: the one before keeps
        // its picture and the one after still has its old text.
        if (k > 1) {
            EXPECT_EQ(slot(k - 1), defaultClearCode) << "each number has a slot of its own";
        }
        if (k < 16) {
            EXPECT_EQ(slot(k + 1), "old") << k;
        }
    }

    // Puts the old text back into the slots, so that the failing runs below can be told from the
    // successful ones above.
    for (int k = 1; k <= 16; ++k) locals.declare("diy" + std::to_string(k), Value(std::string("old")));
    // 1000 and 1017 lie just outside the slots, and 1004.5 must not be rounded to a neighbour. The
    // picture is logged before the number matters, so the log has it although no slot changes.
    for (float card : {1000.0f, 1017.0f, 1004.5f, 0.0f, NAN}) {
        store.DIYpawo = card;
        log::Capture log;
        EXPECT_TRUE(run(store, studio.ref()));
        EXPECT_TRUE(log.contains(defaultClearCode)) << "logged all the same";
    }
    store.DIYpawo = 1001;
    // One character short of a picture, so nothing is logged even though card 1001 has a slot.
    store.myDIYcode = code.substr(0, 1535);
    log::Capture quiet;
    EXPECT_TRUE(run(store, studio.ref()));
    EXPECT_EQ(quiet.text, "");
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(slot(k), "old") << k;
}

}  // namespace
}  // namespace felumora::diy
