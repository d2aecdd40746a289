/*
 * Gives a test two complete games that talk through a real server in the same process. The
 * constructor starts the server and then both clients, seat() puts them into one room, and
 * pumpUntil() drives both games from the calling thread. Nothing moves in either game between
 * pumps, so a test sends first, then pumps, then checks.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "online/online_room.h"
#include "platform/engine/engine.h"
#include "platform/net/multiplayer.h"
#include "server/server.h"

namespace felumora {

/// Two games in one room of a real server on this machine: player 1 and player 2, each with its own engine.
struct TwoPeers {
    struct Game {
        explicit Game(const net::Deployment& deployment)
            : client(deployment), room(std::make_shared<OnlineRoom>(client)) {
            engine.provide<OnlineRoom>(room);
        }
        Engine engine;
        // Declared before room, which is constructed from it.
        net::MultiplayerClient client;
        std::shared_ptr<OnlineRoom> room;
    };

    TwoPeers() {
        // Process id and test name keep parallel runs apart. The name comes from the running test,
        // so a TwoPeers can be built only while one runs.
        folder =
            std::filesystem::temp_directory_path() / ("felumora-online-" + std::to_string(getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        server::Options options;
        options.database = folder / "ranking.db";
        server.emplace(options);
        // The port is asked of the running server, so the address can be built only after emplace.
        const std::string address = "ws://127.0.0.1:" + std::to_string(server->port());
        const net::Deployment deployment{address, address, "app-global", "app-china"};
        one = std::make_unique<Game>(deployment);
        two = std::make_unique<Game>(deployment);
    }
    ~TwoPeers() {
        // Clients go before their server, and the server before the folder that holds its
        // database.
        one.reset();
        two.reset();
        server.reset();
        std::filesystem::remove_all(folder);
    }

    /// Polls both clients and runs a frame of both games until the wish comes true (5 s at most).
    bool pumpUntil(const std::function<bool()>& wish) {
        for (int i = 0; i < 5000; ++i) {
            for (Game* game : {one.get(), two.get()}) {
                game->client.poll();
                game->engine.frame(1.0f / 60);
            }
            // Checked after the frames, so at least one round runs even if the wish is already
            // true.
            if (wish()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    /// A few more frames, for what must not happen.
    void settle(int frames = 30) {
        // With 30 the countdown reaches 0 after the thirtieth round, which is half a second of
        // game time.
        int left = frames;
        pumpUntil([&] { return --left <= 0; });
    }

    bool seat() {
        int seated = 0;
        one->client.joinRoom("server", "room", [&] { ++seated; }, {});
        if (!pumpUntil([&] { return seated == 1; })) return false;
        two->client.joinRoom("server", "room", [&] { ++seated; }, {});
        // Player 1 may hear of the newcomer later than player 2 hears of its own success, so both
        // are awaited.
        return pumpUntil([&] { return seated == 2 && one->client.otherPeer() != nullptr; });
    }

    std::filesystem::path folder;
    std::optional<server::BackgroundServer> server;
    std::unique_ptr<Game> one, two;
};

}  // namespace felumora
