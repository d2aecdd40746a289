// The friend collection as the game keeps it: every friend gained is counted once, in the counter of its kind,
// and a Strong friend plays in the form that its flag at the workbench says.
#include <gtest/gtest.h>

#include "diy/friend_flags.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"
#include "scene/friends.h"

namespace felumora::scene {
namespace {

struct Friends : ::testing::Test {
    Engine engine;

    Friends() {
        auto& store = engine.variables();
        store.declareList("OwnedFriends", ValueKind::number);
        for (const char* name : {"has_cat", "hasRat_pawo", "hasDog_pawo"}) store.declare(name, number(0));
        declareFriendVariables(engine);
        buildFriendCollection(engine);
    }

    float value(const char* name) { return asNumber(*engine.variables().read(name)); }
    int owned() { return engine.variables().list("OwnedFriends")->count(); }
};

TEST_F(Friends, EachFriendIsCountedOnceByItsKind) {
    befriend(engine, 176);
    befriend(engine, 176);  // won again: nothing more
    befriend(engine, 128);
    EXPECT_EQ(owned(), 2);
    EXPECT_EQ(value("pawo_STR"), 1);
    EXPECT_EQ(value("pawo_F"), 1);
    EXPECT_EQ(value("has_cat"), 2);
    EXPECT_EQ(value("pawoALL"), 2);

    // A Strong rat and a dog are counted as rat, dog and Strong friends beside the cats, never by the cats' kinds.
    befriend(engine, 204);
    befriend(engine, 62);
    EXPECT_EQ(owned(), 4);
    EXPECT_EQ(value("hasRat_pawo"), 1);
    EXPECT_EQ(value("hasDog_pawo"), 1);
    EXPECT_EQ(value("hasSTRnoneko"), 1);
    EXPECT_EQ(value("pawo_STR"), 1);
    EXPECT_EQ(value("has_cat"), 2);
}

TEST_F(Friends, AStrongFriendPlaysInTheFormItsFlagSays) {
    EXPECT_EQ(playedForm(engine, 176), 176);
    auto* flags = engine.scene().find("FriendCollection")->get<diy::str2rob>();
    // The workbench marks the rat 205 by its present value and then loads the flags back into the values.
    VariableRef::global("StrongFormCheck").Write(engine, number(205));
    flags->str2rob_pawo();
    flags->str2robGO();
    EXPECT_EQ(playedForm(engine, 205), 221);
    EXPECT_EQ(value("StrongForm13"), 221);
    EXPECT_EQ(playedForm(engine, 176), 176);
    EXPECT_EQ(playedForm(engine, 32), 32);  // no Strong friend: always itself
    flags->rob2str_pawo();
    EXPECT_EQ(playedForm(engine, 205), 205);
}

}  // namespace
}  // namespace felumora::scene
