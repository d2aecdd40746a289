#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace felumora::server {

/// A refusal that the player's client is told about, worded for developers.
struct Refused {
    std::string message;
};

struct RankRow {
    int position = 0;  // 0-based
    std::string displayName;
    std::string playerId;
    std::int64_t value = 0;
};

struct Login {
    std::string playerId;
    bool created = false;
};

/// The ranking backend's records in one SQLite file: accounts, display names, statistics and public data.
/// Every write is committed before it returns, so an answered request survives a killed server. The custom id
/// that logs a player in is a credential: only a keyed hash of it, under a random key kept in the file, is stored.
class Store {
public:
    /// Opens or creates the file. Throws std::runtime_error when it cannot.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Logs in the account of this custom id within a title, making it when asked to.
    Login login(const std::string& title, const std::string& customId, bool create);

    std::string displayName(const std::string& playerId);
    void setDisplayName(const std::string& playerId, const std::string& name);

    /// The latest value wins; posting the value that stands keeps the player's place among equals.
    void postStatistic(const std::string& playerId, const std::string& statistic, std::int64_t value);

    /// Rows from a 0-based position, best first; among equal values the one that got there first.
    std::vector<RankRow> top(const std::string& title, const std::string& statistic, int start, int count);
    /// The page of `count` rows that holds the player, as near the middle as the table allows.
    std::vector<RankRow> around(const std::string& playerId, const std::string& statistic, int count);

    /// Every public key of a player. Refused for an unknown player.
    std::map<std::string, std::string> data(const std::string& playerId);
    /// Sets the given keys; an empty optional removes one.
    void setData(const std::string& playerId, const std::map<std::string, std::optional<std::string>>& changes);

    static constexpr int maxDataKeys = 32;

private:
    std::string titleOf(const std::string& playerId);
    std::int64_t keyCount(const std::string& playerId);
    std::string loginHash(const std::string& title, const std::string& customId) const;

    sqlite3* db_ = nullptr;
    std::string salt_;
};

}  // namespace felumora::server
