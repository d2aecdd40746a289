/*
 * Tests two action steps that prepare an online session: one chooses the cloud settings, the other
 * the server name. Each test binds a step to global variables, runs its list by hand and reads the
 * result, then changes a variable and runs the list again. The second run matters, since a step
 * must replace what an earlier run left.
 */
#include "online/cloud.h"

#include "online_fixture.h"
#include "platform/engine/object.h"

namespace felumora {
namespace {

using Cloud = OnlineTest;

TEST_F(Cloud, TheServerSettingPicksTheCloudBeforeConnecting) {
    OnlineCloud::install(engine, {"ws://127.0.0.1:1", "ws://cn.example:7788", "global-id", "china-id"});
    engine.variables().declare("china", Value(true));
    auto& list = engine.scene().create("lists").add<ActionList>();
    list.add<myActionServerCh>().cn = VariableRef::global("china");
    engine.frame(0.02f);

    auto& client = OnlineCloud::of(engine).multiplayer();
    // Fills the settings with values that neither choice produces, so a field the step forgot
    // would show.
    client.settings() = {"eu", false, "stale", "stale"};
    list.Run();
    EXPECT_EQ(client.settings().fixedRegion, "cn");
    EXPECT_TRUE(client.settings().useNameServer);
    EXPECT_EQ(client.settings().appId, "china-id");
    EXPECT_EQ(client.settings().serverAddress, "ws://cn.example:7788");

    engine.variables().global("china")->write(Value(false));
    list.Run();
    EXPECT_EQ(client.settings().fixedRegion, "");
    EXPECT_TRUE(client.settings().useNameServer);
    EXPECT_EQ(client.settings().appId, "global-id");
    // The global choice clears the address, so the one from the China choice does not linger.
    EXPECT_EQ(client.settings().serverAddress, "");
    EXPECT_TRUE(client.bestRegion().empty());
}

TEST_F(Cloud, FlaggedPlayersGetAServerNameOfTheirOwn) {
    auto& vars = engine.variables();
    vars.declare("default", Value(std::string("felumora1")));
    vars.declare("name", Value(std::string()));
    vars.declare("flagged", Value(false));
    auto& list = engine.scene().create("lists").add<ActionList>();
    auto& action = list.add<ActionMysetServerName>();
    action.default_serverName = VariableRef::global("default");
    action.checkBAN = BoolSource::global("flagged");
    action.serverName = VariableRef::global("name");
    engine.frame(0.02f);

    // The flagged case runs twice: the name is built from the default each time, so it stays
    // felumora1x instead of growing to felumora1xx.
    for (const auto& [flagged, expected] :
         {std::pair{false, "felumora1"}, {true, "felumora1x"}, {true, "felumora1x"}}) {
        vars.global("flagged")->write(Value(flagged));
        list.Run();
        EXPECT_EQ(asText(*VariableRef::global("name").Read(engine)), expected);
    }
}

}  // namespace
}  // namespace felumora
