#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/net/address.h"
#include "platform/net/error.h"

namespace felumora::net {

class Channel;

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
};

struct AccountInfo {
    std::string playerId;
    std::string displayName;  // as the player gave it: show it as plain text
};

struct LeaderboardEntry {
    int position = 0;  // 0-based
    std::string displayName;
    std::string playerId;
    std::int64_t value = 0;
};

using PlayerData = std::map<std::string, std::string>;

/// The client of the ranking backend: login by custom id, the display name, one statistic, leaderboard pages
/// and public player data. Every request answers once, with its result or an error, inside poll() on the main
/// thread; nothing waits on the network. After a lost connection the next request logs in again by itself.
class BackendClient {
public:
    /// `title` keeps one game's players apart from another's on the same server.
    explicit BackendClient(std::string title, Deployment deployment = Deployment::fromEnvironment(),
                           std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    /// Empty: the deployment's server.
    void setServerAddress(std::string address) { address_ = std::move(address); }

    void loginWithCustomId(const std::string& customId, bool createAccount,
                           std::function<void(const LoginResult&)> done, Failed failed);
    void fetchAccountInfo(std::function<void(const AccountInfo&)> done, Failed failed);
    void changeDisplayName(const std::string& name, std::function<void(const std::string&)> done, Failed failed);
    void postStatistic(const std::string& statistic, std::int64_t value, Done done, Failed failed);
    void fetchTopEntries(const std::string& statistic, int start, int count,
                         std::function<void(const std::vector<LeaderboardEntry>&)> done, Failed failed);
    void fetchEntriesAroundPlayer(const std::string& statistic, int count,
                                  std::function<void(const std::vector<LeaderboardEntry>&)> done, Failed failed);
    /// Another player's public data, or this player's when `playerId` is empty.
    void fetchPlayerData(const std::string& playerId, std::function<void(const PlayerData&)> done, Failed failed);
    /// Stores these keys as public data of this player; the others stay.
    void storePlayerData(const PlayerData& data, Done done, Failed failed);

    bool loggedIn() const { return !playerId_.empty(); }
    const std::string& playerId() const { return playerId_; }

    void poll();

private:
    void request(const std::string& op, nlohmann::json fields, std::function<void(const nlohmann::json&)> answered,
                 Failed failed);
    void connect();
    void fetchEntries(const std::string& op, nlohmann::json fields,
                      std::function<void(const std::vector<LeaderboardEntry>&)> done, Failed failed);

    std::string title_;
    Deployment deployment_;
    std::string address_;
    std::unique_ptr<Channel> channel_;
    std::string customId_;  // kept in memory only, to log in again after a lost connection
    bool createAccount_ = false;
    std::string playerId_;
};

}  // namespace felumora::net
