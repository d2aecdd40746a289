#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "online/cloud.h"
#include "platform/engine/engine.h"
#include "platform/script/action.h"
#include "platform/script/variables.h"
#include "server/server.h"

namespace felumora {

/// A game with a real server on loopback behind its cloud, and frames to run until something comes true.
struct OnlineTest : testing::Test {
    OnlineTest() {
        folder =
            std::filesystem::temp_directory_path() / ("felumora-online-" + std::to_string(getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~OnlineTest() override {
        engine.clearServices();
        server.reset();
        std::filesystem::remove_all(folder);
    }

    std::string address() const { return "ws://127.0.0.1:" + std::to_string(server->port()); }
    net::Deployment deployment() const { return {address(), address(), "app-global", "app-china"}; }

    /// Starts the server and points the game's cloud at it.
    OnlineCloud& goOnline() {
        server::Options options;
        options.database = folder / "ranking.db";
        server.emplace(options);
        return OnlineCloud::install(engine, deployment());
    }

    /// Runs frames, as the game does, until the wish comes true (5 s at most).
    bool frameUntil(const std::function<bool()>& wish) {
        for (int i = 0; i < 5000; ++i) {
            engine.frame(0.02f);
            if (wish()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    /// A list that counts its runs.
    ActionList& countingList(const std::string& name, int& runs) {
        auto& list = engine.scene().create(name).add<ActionList>();
        list.onFinished([&runs] { ++runs; });
        return list;
    }

    Engine engine;
    std::filesystem::path folder;
    std::optional<server::BackgroundServer> server;
};

}  // namespace felumora
