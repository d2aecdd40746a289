/*
 * Turns each backend call into a named JSON request and its answer into a typed result. The public
 * methods go through request(), which opens the connection when there is none, and the callbacks
 * run later, from poll(). Each answer handler reads the fields it needs before it calls the
 * caller's callback, so a malformed answer ends in the failure callback instead. A successful
 * login is remembered, so that connect() can repeat it on a new connection.
 */
#include "platform/net/backend.h"

#include "platform/net/channel.h"

namespace felumora::net {
namespace {

// Missing or wrongly typed fields throw, and the guard in request() turns that into a failure, so
// one bad row fails the whole list. Call it only from an answer handler.
std::vector<LeaderboardEntry> entriesOf(const Json& answer) {
    std::vector<LeaderboardEntry> entries;
    for (const auto& row : answer.at("entries"))
        entries.push_back({row.at("position").get<int>(), row.at("name").get<std::string>(),
                           row.at("playerId").get<std::string>(), row.at("value").get<std::int64_t>()});
    return entries;
}

}  // namespace

BackendClient::BackendClient(std::string title, Deployment deployment, std::chrono::milliseconds timeout)
    : title_(std::move(title)), deployment_(std::move(deployment)), channel_(std::make_unique<Channel>(timeout)) {}

// Defined here because the header only declares Channel, and unique_ptr needs the complete type to
// delete it.
BackendClient::~BackendClient() = default;

// An address that does not parse leaves the channel inactive, and the request that wanted the
// connection then fails as not connected in a later poll. A changed server address takes effect
// here, not on a connection already under way. The repeated login is queued before the caller's
// request, which therefore reaches the server after it.
void BackendClient::connect() {
    const auto address = parseAddress(address_.empty() ? deployment_.server : address_);
    if (!address) return;
    channel_->connect(*address);
    // The server forgets who we are with the connection; a player who had logged in does so again first.
    if (!customId_.empty())
        channel_->request("login", {{"title", title_}, {"customId", customId_}, {"create", createAccount_}}, {}, {});
}

// Every answer is read inside a guard: a server that answers in a shape we do not know fails the request.
void BackendClient::request(const std::string& op, Json fields, std::function<void(const Json&)> answered,
                            Failed failed) {
    // A channel that is still connecting counts as active, so several requests in a row share one
    // connection and one repeated login.
    if (!channel_->active()) connect();
    channel_->request(
        op, std::move(fields),
        [op, answered, failed](const Json& answer) {
            try {
                answered(answer);
            } catch (const Json::exception& broken) {
                if (failed) failed({"bad answer", op + ": " + broken.what()});
            }
        },
        failed);
}

void BackendClient::loginWithCustomId(const std::string& customId, bool createAccount,
                                      std::function<void(const LoginResult&)> done, Failed failed) {
    request(
        "login", {{"title", title_}, {"customId", customId}, {"create", createAccount}},
        [this, customId, createAccount, done](const Json& answer) {
            // Both fields are read before any member changes, so a bad answer leaves the earlier
            // login in place. The members are set before the callback, which can then rely on
            // loggedIn() and playerId(). Since only an accepted login is stored, connect() never
            // repeats a refused one.
            LoginResult result{answer.at("playerId").get<std::string>(), answer.at("created").get<bool>()};
            playerId_ = result.playerId;
            customId_ = customId;
            createAccount_ = createAccount;
            if (done) done(result);
        },
        std::move(failed));
}

void BackendClient::fetchAccountInfo(std::function<void(const AccountInfo&)> done, Failed failed) {
    request(
        "account", Json::object(),
        [done](const Json& answer) {
            AccountInfo info{answer.at("playerId").get<std::string>(), answer.at("displayName").get<std::string>()};
            if (done) done(info);
        },
        std::move(failed));
}

void BackendClient::changeDisplayName(const std::string& name, std::function<void(const std::string&)> done,
                                      Failed failed) {
    request(
        "setName", {{"name", name}},
        [done](const Json& answer) {
            // The callback gets the name the server reports, not the one that was asked for.
            const auto given = answer.at("displayName").get<std::string>();
            if (done) done(given);
        },
        std::move(failed));
}

void BackendClient::postStatistic(const std::string& statistic, std::int64_t value, Done done, Failed failed) {
    request(
        "postStat", {{"stat", statistic}, {"value", value}},
        [done](const Json&) {
            if (done) done();
        },
        std::move(failed));
}

void BackendClient::fetchEntries(const std::string& op, Json fields,
                                 std::function<void(const std::vector<LeaderboardEntry>&)> done, Failed failed) {
    request(
        op, std::move(fields),
        [done](const Json& answer) {
            const auto entries = entriesOf(answer);
            if (done) done(entries);
        },
        std::move(failed));
}

void BackendClient::fetchTopEntries(const std::string& statistic, int start, int count,
                                    std::function<void(const std::vector<LeaderboardEntry>&)> done, Failed failed) {
    fetchEntries("top", {{"stat", statistic}, {"start", start}, {"count", count}}, std::move(done), std::move(failed));
}

void BackendClient::fetchEntriesAroundPlayer(const std::string& statistic, int count,
                                             std::function<void(const std::vector<LeaderboardEntry>&)> done,
                                             Failed failed) {
    fetchEntries("around", {{"stat", statistic}, {"count", count}}, std::move(done), std::move(failed));
}

void BackendClient::fetchPlayerData(const std::string& playerId, std::function<void(const PlayerData&)> done,
                                    Failed failed) {
    Json fields = Json::object();
    // For this player's own data the key is left out, not sent empty.
    if (!playerId.empty()) fields["playerId"] = playerId;
    request(
        "getData", std::move(fields),
        [done](const Json& answer) {
            // A value that is not a string makes the conversion throw, which fails the whole
            // request.
            const auto data = answer.at("data").get<PlayerData>();
            if (done) done(data);
        },
        std::move(failed));
}

void BackendClient::storePlayerData(const PlayerData& data, Done done, Failed failed) {
    request(
        "setData", {{"data", data}},
        [done](const Json&) {
            if (done) done();
        },
        std::move(failed));
}

// Answers and time-outs are delivered from here, so this must be called regularly, even while
// waiting for a single answer.
void BackendClient::poll() {
    channel_->poll();
}

}  // namespace felumora::net
