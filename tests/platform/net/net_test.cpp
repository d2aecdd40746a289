/*
 * Runs a real server in this process and real clients against it over loopback sockets. The
 * NetTest fixture prepares a folder and options for each test; start() launches the server with
 * them, and local() then gives clients its address. Clients are driven by polling, so each test
 * sends requests and calls pumpUntil until the callbacks have changed some local variable. Pair
 * seats two players in one room and records what each hears. Room play, accounts and rankings,
 * failing connections, TLS and address parsing are covered in turn.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "platform/net/backend.h"
#include "platform/net/multiplayer.h"
#include "server/server.h"

namespace felumora::net {
namespace {

/// Polls the clients, as the game does each frame, until the wish comes true (5 s at most).
template <class... Clients>
bool pumpUntil(const std::function<bool()>& wish, Clients&... clients) {
    // Only the clients passed in are polled; one that is left out stands still, which the test for
    // silence relies on. The wish is checked after the polls of each round, so it sees what they
    // just delivered.
    for (int i = 0; i < 5000; ++i) {
        (clients.poll(), ...);
        if (wish()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Giving up is reported, not asserted, so callers wrap the call in ASSERT_TRUE to stop before
    // they read results that never came.
    return false;
}

/// Notes every property change it hears of, with the value of "move" at that moment.
struct Recorder : RoomListener {
    void onPeerJoined(const Peer& peer) override { joined.push_back(peer.actor); }
    void onPeerLeft(int actor) override { left.push_back(actor); }
    void onPeerPropertiesChanged(const Peer& peer, const std::vector<std::string>& keys) override {
        // The value is copied now because the peer goes on changing; read at the end of a test,
        // each entry would show only the last move. A peer without a move is noted as -1.
        changes.push_back({peer.actor, keys, peer.readInt("move", -1)});
    }
    void onRemoteCall(const Peer& from, const std::string& name, const std::vector<PropertyValue>& args) override {
        // Packs a call into one string: actor 1 calling turnEnd with 7 becomes "1turnEnd7". The
        // first argument must exist and be a 32-bit integer, or at() or std::get throws.
        calls.push_back(std::to_string(from.actor) + name + std::to_string(std::get<std::int32_t>(args.at(0))));
    }
    struct Change {
        int actor;
        std::vector<std::string> keys;
        int move;
        bool operator==(const Change&) const = default;
    };
    std::vector<int> joined, left;
    std::vector<Change> changes;
    std::vector<std::string> calls;
};

struct NetTest : testing::Test {
    NetTest() {
        // Process id and test name keep tests that run side by side from sharing a database. A
        // folder left by an earlier run under the same name is cleared first.
        folder =
            std::filesystem::temp_directory_path() / ("felumora-net-" + std::to_string(getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The server is not started yet, so that a test can still change the options; changes made
        // after start() come too late for it.
        options.database = folder / "ranking.db";
    }
    ~NetTest() override {
        // The server goes first because its database lies in the folder. Left to the member's own
        // destructor, it would stop only after this body had deleted the files.
        server.reset();
        std::filesystem::remove_all(folder);
    }

    void start() { server.emplace(options); }
    // Call this only after start(): the port is read from the running server, and the optional
    // must not be empty. One address serves for both entries of the deployment, while the two
    // application ids differ.
    Deployment local() const {
        const std::string address =
            std::string(secure ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(server->port());
        return {address, address, "app-global", "app-china"};
    }

    std::filesystem::path folder;
    server::Options options;
    // Chooses only the scheme in local(). The server speaks TLS through the certificate and key in
    // the options, so the two have to be set together.
    bool secure = false;
    std::optional<server::BackgroundServer> server;
};

struct Pair {
    explicit Pair(const Deployment& deployment) : first(deployment), second(deployment) {
        // Listening starts before either client joins, so that no arrival is missed.
        first.registerListener(&heardByFirst);
        second.registerListener(&heardBySecond);
    }
    bool seat(const std::string& room = "room") {
        int seated = 0;
        // The first client is seated before the second one asks, which fixes the actor numbers at
        // 1 and 2. A refused join has no handler here; it simply ends in a timeout and false.
        first.joinRoom("server", room, [&] { ++seated; }, {});
        if (!pumpUntil([&] { return seated == 1; }, first)) return false;
        second.joinRoom("server", room, [&] { ++seated; }, {});
        // Being seated is not enough: the first client must also have heard of the second, or a
        // test could start while the two still disagree about who is in the room.
        return pumpUntil([&] { return seated == 2 && !heardByFirst.joined.empty(); }, first, second);
    }
    MultiplayerClient first, second;
    Recorder heardByFirst, heardBySecond;
};

TEST_F(NetTest, PeersSeeEachOthersChangesInOrder) {
    start();
    Pair pair(local());
    ASSERT_TRUE(pair.seat());
    MultiplayerClient& first = pair.first;
    MultiplayerClient& second = pair.second;
    EXPECT_TRUE(first.inRoom());
    EXPECT_EQ(first.localActor(), 1);
    EXPECT_EQ(second.localActor(), 2);
    EXPECT_EQ(pair.heardByFirst.joined, std::vector<int>{2});

    // Two equal moves in a row are two moves.
    for (const int move : {115043, 115043, 99999}) first.setLocalProperties({{"move", move}});
    first.setLocalProperties({{"emoji", std::string("1cat")}});
    first.setLocalScore(3);
    first.callRemote("turnEnd", {PropertyValue(7)});
    // Setting one property leaves the others alone, so the emoji entry still reads 99999 for the
    // move. The score adds no entry here.
    const std::vector<Recorder::Change> expected = {
        {1, {"move"}, 115043}, {1, {"move"}, 115043}, {1, {"move"}, 99999}, {1, {"emoji"}, 99999}};
    // The call was sent last, so its arrival shows that the changes before it have arrived too,
    // and the exact comparison below cannot run too early.
    ASSERT_TRUE(pumpUntil([&] { return pair.heardBySecond.calls.size() == 1; }, first, second));
    EXPECT_EQ(pair.heardBySecond.changes, expected);
    EXPECT_EQ(pair.heardBySecond.calls, std::vector<std::string>{"1turnEnd7"});
    EXPECT_TRUE(pair.heardByFirst.calls.empty());  // a call goes to the other peer only

    // Both sides read the same values, with the fallback for what is missing or of the other kind.
    ASSERT_TRUE(pumpUntil([&] { return first.localPeer()->score == 3; }, first, second));
    for (MultiplayerClient* reader : {&first, &second}) {
        // Peers are looked up by actor number, and a client finds itself this way as well: for the
        // first client this is its own entry.
        const Peer* sender = reader->peer(1);
        ASSERT_NE(sender, nullptr);
        EXPECT_EQ(sender->readInt("move", -1), 99999);
        EXPECT_EQ(sender->readText("emoji", "none"), "1cat");
        EXPECT_EQ(sender->readText("move", "none"), "none");
        EXPECT_EQ(sender->readInt("absent", -1), -1);
        EXPECT_EQ(sender->score, 3);
    }
    EXPECT_EQ(second.otherPeer()->actor, 1);

    // An unregistered listener hears nothing more.
    second.unregisterListener(&pair.heardBySecond);
    first.setLocalProperties({{"move", 120000}});
    // With the listener gone, the arrival has to be watched through the peer's state, which is
    // kept up to date regardless.
    ASSERT_TRUE(pumpUntil([&] { return second.peer(1)->readInt("move") == 120000; }, first, second));
    EXPECT_EQ(pair.heardBySecond.changes.size(), expected.size());
}

TEST_F(NetTest, RefusesAThirdAndTellsOfLeavingAndSilence) {
    // Has to be set before start(), which hands the options to the server.
    options.silence = std::chrono::milliseconds(600);
    start();
    Pair pair(local());
    // Six pings fit into the 600 ms of allowed silence, so a client that is being polled is in no
    // danger of being dropped.
    pair.first.pingInterval = pair.second.pingInterval = std::chrono::milliseconds(100);
    ASSERT_TRUE(pair.seat());

    MultiplayerClient third(local());
    std::optional<NetError> refused;
    third.joinRoom("server", "room", {}, [&](const NetError& error) { refused = error; });
    ASSERT_TRUE(pumpUntil([&] { return refused.has_value(); }, third, pair.first, pair.second));
    EXPECT_EQ(refused->message, "room is full");
    EXPECT_FALSE(third.inRoom());

    pair.second.leaveRoom();
    // Leaving takes effect locally at once, before any poll; the other player hears of it through
    // the server.
    EXPECT_FALSE(pair.second.inRoom());
    ASSERT_TRUE(pumpUntil([&] { return !pair.heardByFirst.left.empty(); }, pair.first, pair.second));
    EXPECT_EQ(pair.first.peer(2), nullptr);

    // A peer that stops polling stops pinging, and the server lets it go.
    bool joined = false;
    third.joinRoom("server", "room", [&] { joined = true; }, {});
    // The place given up by the second client is free again, so the same join now succeeds. The
    // list of arrivals holds two entries: the second client and then the third.
    ASSERT_TRUE(pumpUntil([&] { return joined && pair.heardByFirst.joined.size() == 2; }, third, pair.first));
    // Only the first client is polled here. The third falls silent, and its removal is the second
    // departure after the one above, while the first stays because it keeps pinging.
    ASSERT_TRUE(pumpUntil([&] { return pair.heardByFirst.left.size() == 2; }, pair.first));
    EXPECT_TRUE(pair.first.inRoom());
}

TEST_F(NetTest, ALostServerEndsTheRoom) {
    start();
    Pair pair(local());
    ASSERT_TRUE(pair.seat());
    // Stops the server without either client leaving; both have to notice the broken connection
    // while they are polled.
    server.reset();
    ASSERT_TRUE(pumpUntil([&] { return !pair.first.inRoom() && !pair.second.inRoom(); }, pair.first, pair.second));
}

TEST_F(NetTest, SettingsPickTheServerAndTheApplication) {
    start();
    Deployment unreachable = local();
    // The deployment's own address is useless on purpose: the join can succeed only if the address
    // in the settings takes precedence.
    unreachable.server = "ws://127.0.0.1:1";  // nothing listens there
    MultiplayerClient client(unreachable);
    client.settings().serverAddress = local().server;
    client.settings().appId = "china";
    Pair others(local());  // the global application: another room of the same name
    ASSERT_TRUE(others.seat());
    bool joined = false;
    client.joinRoom("server", "room", [&] { joined = true; }, {});
    ASSERT_TRUE(pumpUntil([&] { return joined; }, client));
    // Number 1 shows that the room was empty. In the other application a room of the same name
    // already has two players and would have turned this client away.
    EXPECT_EQ(client.localActor(), 1);
    EXPECT_FALSE(client.bestRegion().empty());
    client.forgetBestRegion();
    EXPECT_TRUE(client.bestRegion().empty());
}

TEST_F(NetTest, RanksPlayersAndSharesTheirPublicData) {
    start();
    BackendClient alice("title", local()), bob("title", local());
    int answers = 0;
    const auto counted = [&] { ++answers; };
    // For requests that must succeed: an error fails the test with its report, and the wait that
    // follows then runs out.
    const auto fail = [](const NetError& error) { ADD_FAILURE() << error.report; };
    std::optional<LoginResult> aliceLogin, bobLogin;
    alice.loginWithCustomId(
        "alice-id", true, [&](const LoginResult& done) { aliceLogin = done; }, fail);
    bob.loginWithCustomId(
        "bob-id", true, [&](const LoginResult& done) { bobLogin = done; }, fail);
    ASSERT_TRUE(pumpUntil([&] { return aliceLogin && bobLogin; }, alice, bob));
    EXPECT_TRUE(aliceLogin->newlyCreated);
    EXPECT_NE(aliceLogin->playerId, bobLogin->playerId);

    // Names are kept as given, the filler glyphs too.
    alice.changeDisplayName(
        "A\xEF\xBF\xAD\xEF\xBF\xAD", [&](const std::string&) { counted(); }, fail);
    bob.changeDisplayName(
        "<b>Bob</b>", [&](const std::string&) { counted(); }, fail);
    alice.postStatistic("PvPRanking", 73, counted, fail);
    bob.postStatistic("PvPRanking", 7, counted, fail);
    alice.storePlayerData({{"imgcode", "2d261e"}}, counted, fail);
    // Two names, two scores and one set of player data make five answers. The reads below start
    // only after all of them, so they are sure to find what was written.
    ASSERT_TRUE(pumpUntil([&] { return answers == 5; }, alice, bob));

    std::optional<AccountInfo> info;
    std::vector<LeaderboardEntry> top, around;
    std::optional<PlayerData> aliceSeenByBob, bobOwn;
    alice.fetchAccountInfo([&](const AccountInfo& given) { info = given; }, fail);
    bob.fetchTopEntries(
        "PvPRanking", 0, 5, [&](const auto& rows) { top = rows; }, fail);
    bob.fetchEntriesAroundPlayer(
        "PvPRanking", 5, [&](const auto& rows) { around = rows; }, fail);
    bob.fetchPlayerData(
        aliceLogin->playerId, [&](const PlayerData& data) { aliceSeenByBob = data; }, fail);
    bob.fetchPlayerData(
        "", [&](const PlayerData& data) { bobOwn = data; }, fail);
    // Five entries were asked for, but only two players have a score, so both lists are complete
    // with two rows.
    ASSERT_TRUE(pumpUntil([&] { return info && top.size() == 2 && around.size() == 2 && aliceSeenByBob && bobOwn; },
                          alice, bob));
    EXPECT_EQ(info->displayName, "A\xEF\xBF\xAD\xEF\xBF\xAD");
    EXPECT_EQ(top[0].displayName, info->displayName);
    EXPECT_EQ(top[0].playerId, aliceLogin->playerId);
    // Higher scores come first, and positions count from 0: the second row has position 1.
    EXPECT_EQ(top[0].value, 73);
    EXPECT_EQ(top[1].position, 1);
    EXPECT_EQ(top[1].displayName, "<b>Bob</b>");
    EXPECT_EQ(around[1].playerId, bobLogin->playerId);
    EXPECT_EQ(aliceSeenByBob->at("imgcode"), "2d261e");
    // A player who has stored nothing gets an empty map, not an error.
    EXPECT_TRUE(bobOwn->empty());

    // The same id logs in to the same account, also after the server restarted on its file.
    options.port = server->port();
    server.reset();
    start();
    BackendClient again("title", local());
    std::optional<LoginResult> back;
    std::optional<PlayerData> kept;
    again.loginWithCustomId(
        "alice-id", true, [&](const LoginResult& done) { back = done; }, fail);
    // Sent without waiting for the login to be answered; the client has to keep the two in order.
    again.fetchPlayerData(
        "", [&](const PlayerData& data) { kept = data; }, fail);
    ASSERT_TRUE(pumpUntil([&] { return back && kept; }, again));
    EXPECT_FALSE(back->newlyCreated);
    EXPECT_EQ(back->playerId, aliceLogin->playerId);
    EXPECT_EQ(kept->at("imgcode"), "2d261e");

    // A client whose connection was lost logs in again by itself: a request that was on the old connection
    // fails, the next one is answered.
    std::optional<AccountInfo> relogged;
    bool lost = false;
    // Both outcomes are allowed, since the request may go out before or after the client notices
    // the loss. What must not happen is that neither callback runs.
    alice.fetchAccountInfo([&](const AccountInfo& given) { relogged = given; }, [&](const NetError&) { lost = true; });
    ASSERT_TRUE(pumpUntil([&] { return relogged || lost; }, alice));
    // By now the loss has been reported, so a further error is a real failure.
    if (!relogged) alice.fetchAccountInfo([&](const AccountInfo& given) { relogged = given; }, fail);
    ASSERT_TRUE(pumpUntil([&] { return relogged.has_value(); }, alice));
    EXPECT_EQ(relogged->playerId, aliceLogin->playerId);
}

TEST_F(NetTest, EveryRequestEndsInAnAnswerOrAnError) {
    // A listener that never answers the handshake, and a port where nothing listens.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one at bind; getsockname below reads back
    // which.
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
    // Nothing ever calls accept. The system completes the TCP connection from the backlog, so the
    // client gets connected and then waits in vain for the handshake.
    ASSERT_EQ(listen(silent, 4), 0);
    socklen_t length = sizeof where;
    getsockname(silent, reinterpret_cast<sockaddr*>(&where), &length);
    struct Case {
        std::string address;
        const char* message;
    };
    const Case cases[] = {
        {"ws://127.0.0.1:" + std::to_string(ntohs(where.sin_port)), "timed out"},
        {"ws://127.0.0.1:1", "connection lost"},
        {"not an address", "not connected"},
    };
    for (const auto& [address, message] : cases) {
        // The 300 ms limit is far below the 5 s of pumpUntil, so the client's own error must
        // arrive before the test gives up.
        BackendClient client("title", {address, address, "a", "b"}, std::chrono::milliseconds(300));
        std::optional<NetError> failed;
        client.loginWithCustomId("id", true, {}, [&](const NetError& error) { failed = error; });
        ASSERT_TRUE(pumpUntil([&] { return failed.has_value(); }, client)) << address;
        EXPECT_EQ(failed->message, message) << address;
        EXPECT_FALSE(failed->report.empty());
    }
    close(silent);
}

TEST_F(NetTest, SpeaksTlsToAServerOnThisMachine) {
    const auto certificate = folder / "cert.pem", key = folder / "key.pem";
    // Makes a self-signed certificate for one day, with an unencrypted key so that no passphrase
    // is asked for. The openssl command must be installed. The client accepts the certificate
    // because it connects to a loopback address.
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=localhost -keyout " +
        key.string() + " -out " + certificate.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(make.c_str()), 0);
    options.certificate = certificate;
    options.key = key;
    secure = true;
    start();
    BackendClient client("title", local());
    std::optional<LoginResult> done;
    client.loginWithCustomId(
        "id", true, [&](const LoginResult& given) { done = given; },
        [](const NetError& error) { ADD_FAILURE() << error.report; });
    ASSERT_TRUE(pumpUntil([&] { return done.has_value(); }, client));
    EXPECT_TRUE(done->newlyCreated);
}

TEST(ServerAddress, ReadsTheFormsTheDeploymentUses) {
    struct Case {
        const char* text;
        bool valid, secure;
        const char *host, *port, *path;
    };
    // A missing port becomes 443 for wss, a missing path becomes "/", and the brackets around an
    // IPv6 address are dropped from the host. Another scheme, an empty host or a port that is no
    // number is refused.
    const Case cases[] = {
        {"ws://127.0.0.1:7788", true, false, "127.0.0.1", "7788", "/"},
        {"wss://play.example.org/rooms", true, true, "play.example.org", "443", "/rooms"},
        {"ws://[::1]:9000", true, false, "::1", "9000", "/"},
        {"http://example.org", false},
        {"ws://:80", false},
        {"ws://host:port", false},
    };
    for (const auto& c : cases) {
        const auto address = parseAddress(c.text);
        ASSERT_EQ(address.has_value(), c.valid) << c.text;
        // Rows for refused addresses leave the remaining fields empty, so they must not be
        // compared.
        if (!address) continue;
        EXPECT_EQ(address->secure, c.secure) << c.text;
        EXPECT_EQ(address->host, c.host) << c.text;
        EXPECT_EQ(address->port, c.port) << c.text;
        EXPECT_EQ(address->path, c.path) << c.text;
    }
    // Only this machine skips the certificate check, not a name that starts like its address.
    for (const auto& [host, loopback] : {std::pair{"127.0.0.1", true},
                                         {"localhost", true},
                                         {"::1", true},
                                         {"127.0.0.1.example.org", false},
                                         {"example.org", false}})
        EXPECT_EQ(isLoopback(host), loopback) << host;
}

}  // namespace
}  // namespace felumora::net
