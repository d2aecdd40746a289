/*
 * Runs a server inside the test process and drives it over real WebSocket connections with Wire
 * clients. A test first adjusts options, then calls start(), and only then opens its clients on
 * server->port(). From there it compares two kinds of message: answers, fetched with ask(), and
 * news about other players, read with next(). Because ask() throws away news that arrives before
 * its answer, the order of these calls decides what a client still has to read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "server/server.h"
#include "wire.h"

namespace felumora::server {
namespace {

using nlohmann::json;

struct ServerTest : testing::Test {
    ServerTest() {
        // The process id and the test's name together keep parallel runs apart. Process ids are
        // reused, so whatever an earlier run left under the same name is removed before the folder
        // is made.
        folder =
            std::filesystem::temp_directory_path() / ("felumora-hub-" + std::to_string(::getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        options.database = folder / "ranking.db";
    }
    ~ServerTest() override { std::filesystem::remove_all(folder); }

    // The server is built from options at this point, so limits have to be set before the call.
    // Until then the optional is empty and server->port() must not be used.
    void start() { server.emplace(options); }

    /// Two players in one room, each told of the other.
    void seatPair(Wire& first, Wire& second) {
        // Both clients send the same app, server and room, which is what puts them together. A
        // failed ASSERT here leaves only this helper, and the calling test runs on.
        const json join = {{"op", "join"}, {"app", "app"}, {"server", "s"}, {"room", "pair"}};
        ASSERT_EQ(first.ask(join)["actor"], 1);
        ASSERT_EQ(second.ask(join)["actor"], 2);
        // Reading this news now leaves nothing queued for the first client, so its next message
        // belongs to the test's own steps.
        ASSERT_EQ((*first.next())["ev"], "joined");
    }

    /// The pair still plays: a move of one reaches the other, and the first hears nothing else.
    void expectPairCarriesOn(Wire& first, Wire& second, int move) {
        const json answer = first.ask({{"op", "setProps"}, {"props", {{"move", move}}}});
        EXPECT_EQ(answer["ok"], true);
        // Exactly one message is read, so news left over from an earlier step would turn up here
        // in place of the props and fail the check.
        const auto told = second.next();
        ASSERT_TRUE(told);
        EXPECT_EQ((*told)["ev"], "props");
        EXPECT_EQ((*told)["props"]["move"], move);
    }

    std::filesystem::path folder;
    Options options;
    std::optional<BackgroundServer> server;
};

TEST_F(ServerTest, DropsBrokenClientsWhileAPairPlaysOn) {
    // The limits sit between the two kinds of client. The pair's busier side sends one join and
    // eight setProps, nine messages in all, while the flood sends 200; the padded ping is over
    // 8000 bytes against the 4096 allowed.
    options.burst = 20;
    options.messagesPerSecond = 5;
    options.largestMessage = 4096;
    start();
    Wire first(server->port()), second(server->port());
    seatPair(first, second);
    const json ping = {{"op", "ping"}, {"id", 1}};
    struct Case {
        const char* name;
        std::function<void(Wire&)> misbehave;
    };
    // The cases go out through sendText and sendBinary because ask() would add an id and wait for
    // an answer. Each breaks one thing: the binary frame, for example, carries the same JSON that
    // is valid as text.
    const Case cases[] = {
        {"not JSON", [](Wire& wire) { wire.sendText("{\"op\": \"ping\", "); }},
        {"not an object", [](Wire& wire) { wire.sendText("[1, 2]"); }},
        {"no id", [](Wire& wire) { wire.sendText(R"({"op": "ping"})"); }},
        {"unknown op", [](Wire& wire) { wire.sendText(R"({"op": "shutdown", "id": 1})"); }},
        {"wrong field type", [](Wire& wire) { wire.sendText(R"({"op": "setScore", "id": 1, "score": "9"})"); }},
        {"binary frame", [&](Wire& wire) { wire.sendBinary(ping.dump()); }},
        {"oversized",
         [&](Wire& wire) {
             wire.sendText(json{{"op", "ping"}, {"id", 1}, {"pad", std::string(8000, 'x')}}.dump());
         }},
        {"flooding",
         [&](Wire& wire) {
             // Wire ignores write errors, so the loop may run on after the server has closed the
             // connection.
             for (int i = 0; i < 200; ++i) wire.sendText(ping.dump());
         }},
    };
    // Raised before each use, so the cases send 100001, 100002 and so on, and props from an
    // earlier round can't pass for the current one.
    int move = 100000;
    for (const auto& [name, misbehave] : cases) {
        Wire bad(server->port());
        misbehave(bad);
        // dropped() reads past answers the server gave before closing. It gives up after 1000
        // messages, well above the 200 a flood could earn, and a mere 5 s timeout counts as not
        // dropped.
        EXPECT_TRUE(bad.dropped()) << name;
        expectPairCarriesOn(first, second, ++move);
    }
}

TEST_F(ServerTest, RefusesAThirdPlayerAndTellsOfLeaving) {
    start();
    Wire first(server->port()), second(server->port());
    seatPair(first, second);
    Wire third(server->port());
    // Being refused is an answer, not a disconnection: the same connection joins another room
    // right after.
    const json refused = third.ask({{"op", "join"}, {"app", "app"}, {"server", "s"}, {"room", "pair"}});
    EXPECT_EQ(refused["ok"], false);
    EXPECT_EQ(refused["error"], "room is full");
    // Another application or server name is another room.
    EXPECT_EQ(third.ask({{"op", "join"}, {"app", "other"}, {"server", "s"}, {"room", "pair"}})["actor"], 1);
    // Also shows that the refused join was not announced, since the second client would read that
    // news first.
    expectPairCarriesOn(first, second, 110000);

    EXPECT_EQ(second.ask({{"op", "leave"}})["ok"], true);
    const auto told = first.next();
    ASSERT_TRUE(told);
    EXPECT_EQ((*told)["ev"], "left");
    EXPECT_EQ((*told)["actor"], 2);
    // Its place is free again, under a new actor number.
    EXPECT_EQ(second.ask({{"op", "join"}, {"app", "app"}, {"server", "s"}, {"room", "pair"}})["actor"], 3);
}

TEST_F(ServerTest, DropsASilentClientAndTellsTheRoom) {
    // The first client pings about every 100 ms, so it stays well within 600 ms; the second stops
    // sending after its join. Wire's own 5 s read limit is longer, so the server's close comes
    // first.
    options.silence = std::chrono::milliseconds(600);
    start();
    Wire first(server->port()), second(server->port());
    seatPair(first, second);
    // The second says nothing more while the first keeps pinging.
    auto secondDropped = std::async(std::launch::async, [&] { return second.dropped(); });
    bool left = false;
    for (int i = 0; i < 100 && !left; ++i) {
        // Sent raw instead of with ask(), which would discard the very news this loop waits for.
        first.sendText(json{{"op", "ping"}, {"id", 1000 + i}}.dump());
        for (auto message = first.next(); message && !left; message = first.next()) {
            left = (*message)["ev"] == "left";
            // The answer ends this round. Another next() would find nothing to read and block for
            // up to 5 s, and the first client would then fall silent itself.
            if (message->contains("re")) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(secondDropped.get());
}

TEST_F(ServerTest, APlayerWritesOnlyItsOwnData) {
    start();
    Wire owner(server->port()), other(server->port());
    const auto ownerId =
        owner.ask({{"op", "login"}, {"title", "t"}, {"customId", "owner-id"}, {"create", true}})["playerId"];
    other.ask({{"op", "login"}, {"title", "t"}, {"customId", "other-id"}, {"create", true}});
    ASSERT_EQ(owner.ask({{"op", "setData"}, {"data", {{"imgcode", "aaa"}}}})["ok"], true);

    // Writing under another player's id is refused, but reading by id is allowed, so the other
    // player can check that the value is still "aaa".
    const json attempt = other.ask({{"op", "setData"}, {"playerId", ownerId}, {"data", {{"imgcode", "bbb"}}}});
    EXPECT_EQ(attempt["ok"], false);
    EXPECT_EQ(other.ask({{"op", "getData"}, {"playerId", ownerId}})["data"], json({{"imgcode", "aaa"}}));
    // Nothing but login works before logging in.
    Wire stranger(server->port());
    EXPECT_EQ(stranger.ask({{"op", "setData"}, {"data", {{"imgcode", "ccc"}}}})["error"], "not logged in");
}

TEST_F(ServerTest, KeepsTheCustomIdOnlyAsAHash) {
    start();
    const std::string customId = "1b4e28ba-2fa1-41d2-883f-0016d3cca427c3d2a1f0-1111-4222-8333-444455556666";
    {
        Wire wire(server->port());
        ASSERT_EQ(wire.ask({{"op", "login"}, {"title", "t"}, {"customId", customId}, {"create", true}})["ok"], true);
    }
    // The server is taken down first, so the scan below does not race its writes.
    server.reset();
    std::string stored;
    // Every file in the folder is searched, not just ranking.db, because a database may keep
    // content in files beside it.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(file.path(), std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(in), {});
    }
    // Without this, finding no files would let both searches below pass.
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(customId), std::string::npos);
    // The first eight characters are searched for alone, so a shortened copy would be noticed too.
    EXPECT_EQ(stored.find("1b4e28ba"), std::string::npos);
}

TEST_F(ServerTest, RefusesValuesOutOfBoundsButKeepsTheClient) {
    start();
    Wire wire(server->port());
    wire.ask({{"op", "login"}, {"title", "t"}, {"customId", "id"}, {"create", true}});
    // The requests are well formed and only their values or circumstances are wrong. For instance,
    // 1LL << 40 is 1099511627776, beyond 32 bits, and setScore comes from a client that joined no
    // room.
    const json refusals[] = {
        {{"op", "setName"}, {"name", ""}},
        {{"op", "setName"}, {"name", std::string(200, 'n')}},
        {{"op", "top"}, {"stat", "PvPRanking"}, {"start", 0}, {"count", 1000}},
        {{"op", "top"}, {"stat", "PvPRanking"}, {"start", -1}, {"count", 5}},
        {{"op", "postStat"}, {"stat", "PvPRanking"}, {"value", 1LL << 40}},
        {{"op", "getData"}, {"playerId", "NOBODY"}},
        {{"op", "login"}, {"title", "t"}, {"customId", "unknown"}, {"create", false}},
        {{"op", "setScore"}, {"score", 1}},
    };
    for (const auto& request : refusals) {
        const json answer = wire.ask(request);
        EXPECT_EQ(answer["ok"], false) << request.dump();
        EXPECT_TRUE(answer["error"].is_string()) << request.dump();
    }
    // The same connection still answers after eight refusals, unlike the malformed messages that
    // get a client dropped.
    EXPECT_EQ(wire.ask({{"op", "ping"}})["ok"], true);
}

}  // namespace
}  // namespace felumora::server
