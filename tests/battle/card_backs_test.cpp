/*
 * Runs one link-writing step against a table of DIY numbers and card names, then reads back the
 * sixteen local links it may touch. The number picks the link, counting from 1001, and the digit
 * that ends the card's name is the value written: 1005 with deckCard7 puts 7 in ura4. The save
 * list runs once after a write and not at all without one. The cases share the links, the card and
 * the save record, so each resets them before it steps.
 */
#include "battle/card_backs.h"

#include "battle/collection_scene.h"
#include "platform/script/steps.h"

namespace felumora {
namespace {

using CardBacks = testing::CollectionScene;

TEST_F(CardBacks, ALinkIsWrittenThenTheSaveListRuns) {
    auto& back = step<ActionUraCheckAction>();
    for (int link = 0; link < 16; ++link) {
        locals.declare("ura" + std::to_string(link), Value(0.0f));
        back.uras.push_back(VariableRef::local("ura" + std::to_string(link)));
    }
    Object& card = engine.scene().create("deckCard7");
    back.checkcard = ObjectSource(card.ref());
    back.checkpawo = NumberSource::local("diy");
    std::vector<Value> seenBySave;
    auto& save = engine.scene().create("save").add<ActionList>();
    save.add<ActionCall>([&] { seenBySave.push_back(localValue("ura4")); });
    back.saveCheck = &save;
    engine.wakeNew();

    struct Case {
        float diy;
        const char* name;
        int link;  // -1: none written
    };
    const Case cases[] = {
        {1005, "deckCard7", 4},  {1005.7f, "deckCard3", 4}, {1016, "deckCard2", 15}, {1001, "deckCard0", 0},
        {1000, "deckCard5", -1}, {1017, "deckCard5", -1},   {1005, "deckCard", -1},
    };
    for (const auto& one : cases) {
        // Minus one is a value no card digit gives, so an untouched link differs from one that
        // deckCard0 set to 0.
        for (int link = 0; link < 16; ++link) locals.declare("ura" + std::to_string(link), Value(-1.0f));
        locals.declare("diy", Value(one.diy));
        card.setName(one.name);
        seenBySave.clear();
        EXPECT_EQ(frames(back), 1) << one.diy;  // it always waits one frame
        for (int link = 0; link < 16; ++link) {
            const float expected = link == one.link ? static_cast<float>(one.name[8] - '0') : -1.0f;
            EXPECT_EQ(localValue("ura" + std::to_string(link)), Value(expected)) << one.diy << " " << link;
        }
        EXPECT_EQ(seenBySave.size(), one.link < 0 ? 0u : 1u) << one.diy;
    }
    // The save list saw the link already written.
    locals.declare("diy", Value(1005.0f));
    card.setName("deckCard6");
    frames(back);
    EXPECT_EQ(seenBySave, std::vector<Value>{Value(6.0f)});

    // Fewer links than DIY cards: nothing for a card past them, and nothing to save.
    back.uras.resize(4);
    seenBySave.clear();
    locals.declare("diy", Value(1010.0f));
    frames(back);
    EXPECT_TRUE(seenBySave.empty());
}

}  // namespace
}  // namespace felumora
