/*
 * Saves one game's variables to an in-memory provider and loads them into a second game, directly
 * through SaveManager and through list steps. Game declares the same variables with the same
 * starting values each time, so a value that differs after loading must have come from the
 * provider. The first game is destroyed before the second is built, which leaves the provider as
 * the only link between them.
 */
#include "platform/script/save.h"

#include <gtest/gtest.h>

#include "common/log.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"

namespace felumora {
namespace {

struct Game {
    // The engine comes first because the members below are references to things it holds, obtained
    // while they are initialised.
    Engine engine;
    Variable& money = engine.variables().declare("kane", number(0));
    Variable& name = engine.variables().declare("PlayerNameVar", Value(std::string()));
    Variable& busy = engine.variables().declare("Busy", Value(false));
    ListVariable& friends = engine.variables().declareList("hasnekoBango", ValueKind::number);
    LocalVariables& card = engine.scene().create("card").add<LocalVariables>();
    Game() {
        money.saved = name.saved = friends.saved = true;
        // The identity names the record of this object's local variables: "deck1" ends up as the
        // last part of the key checked in the first test.
        card.object().add<SaveIdentity>("deck1");
        card.declare("life", number(3)).saved = true;
    }
};

TEST(SaveManager, WhatIsMarkedSavedComesBackAndPassingStateDoesNot) {
    auto provider = std::make_shared<MemoryDataProvider>();
    {
        Game game;
        game.money.write(number(1234));
        game.name.write(Value(std::string("みけ猫")));
        // `busy` is not marked as saved, so this write must be missing after loading, when the
        // flag is false again.
        game.busy.write(Value(true));
        for (int n : {3, 17, 1001}) game.friends.Insert(number(n), ListPosition::Last);
        game.card.find("life")->write(number(1));
        SaveManager(game.engine, provider).Save();
    }
    Game fresh;
    int told = 0;
    fresh.money.watch([&](const Value&) { ++told; });
    SaveManager manager(fresh.engine, provider);
    EXPECT_TRUE(manager.HasSave());
    manager.Load();
    EXPECT_EQ(fresh.money.value(), number(1234));
    // Loading a value tells the watchers just as an ordinary write does, and does so once.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(fresh.name.value(), Value(std::string("みけ猫")));
    EXPECT_EQ(fresh.busy.value(), Value(false));
    EXPECT_EQ(fresh.friends.items(), (std::vector<Value>{number(3), number(17), number(1001)}));
    EXPECT_EQ(fresh.card.find("life")->value(), number(1));
    EXPECT_TRUE(provider->HasKey("gamedata:01:variables:local:deck1"));
    EXPECT_TRUE(provider->HasKey("gamedata:01:key-references"));
}

TEST(SaveManager, AnEmptyRecordIsNeverWrittenAndADamagedOneIsSkipped) {
    auto provider = std::make_shared<MemoryDataProvider>();
    Engine engine;
    engine.variables().declare("Busy", Value(true));  // not saved: the record is empty
    SaveManager manager(engine, provider);
    manager.Save();
    // With nothing marked as saved the manager writes no record, so Save() alone does not make
    // HasSave() true.
    EXPECT_FALSE(manager.HasSave());

    // This JSON breaks off inside an object. Load() has to log the problem and return normally,
    // leaving the variable at its declared 50 instead of a half-read value.
    provider->SetString("gamedata:01:variables:global", "{\"variables\":[{\"name\":\"kane\"");
    auto& money = engine.variables().declare("kane", number(50));
    money.saved = true;
    log::Capture lines;
    manager.Load();
    EXPECT_EQ(money.value(), number(50));
    EXPECT_TRUE(lines.contains("cannot be read"));
}

}  // namespace
}  // namespace felumora

namespace felumora {
namespace {

TEST(SaveSteps, ListsSaveAndLoadThroughTheEnginesManager) {
    auto provider = std::make_shared<MemoryDataProvider>();
    {
        Game game;
        // The steps carry no manager of their own; they find the one provided to the engine they
        // run in.
        game.engine.provide(std::make_shared<SaveManager>(game.engine, provider));
        game.engine.variables().declare("saved", Value(false));
        game.money.write(number(777));
        auto& list = game.engine.scene().create("hook").add<ActionList>();
        // The step reports its success by writing true to the variable named here. The check
        // follows Run() directly, so saving has to be finished without a single frame.
        list.add<ActionSave>().saved = VariableRef::global("saved");
        list.Run();
        EXPECT_EQ(game.engine.variables().read("saved"), Value(true));
    }
    Game next;
    next.engine.provide(std::make_shared<SaveManager>(next.engine, provider));
    auto& list = next.engine.scene().create("start").add<ActionList>();
    list.add<ActionLoad>();
    list.Run();
    EXPECT_EQ(next.money.value(), number(777));
}

}  // namespace
}  // namespace felumora
