#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/store.h"

namespace felumora::server {

using Json = nlohmann::json;

/// A client that broke the protocol: it is dropped, and nobody else hears of it.
struct ProtocolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Room;

/// What the hub knows of one connection: who logged in on it and where it plays.
class Client {
public:
    virtual ~Client() = default;
    /// Queues one message for this client; never blocks.
    virtual void send(std::string text) = 0;

    int number = 0;  // for the log
    std::string playerId;
    std::string title;
    Room* room = nullptr;
    int actor = 0;
};

struct Member {
    Client* client;
    int actor;
    Json properties = Json::object();
    std::int64_t score = 0;
};

/// Two peers at most, found by application id, server name and room name.
struct Room {
    std::string key;
    std::string name;
    Json properties = Json::object();
    std::vector<Member> members;
    int nextActor = 1;
};

/// The game's two services behind one door: rooms for online battles and the ranking backend. It reads one
/// message at a time from a client, answers it and tells the other peer of the room what changed.
class Hub {
public:
    explicit Hub(Store& store) : store_(store) {}

    /// Handles one text message. Throws ProtocolError when the client must be dropped.
    void receive(Client& from, std::string_view text);
    /// The client is gone: its room hears that it left.
    void forget(Client& client);

    static constexpr std::size_t roomSize = 2;

private:
    Json handle(Client& from, const std::string& op, const Json& message);

    Json join(Client& from, const Json& message);
    Json leave(Client& from);
    Json setProperties(Client& from, const Json& message);
    Json setRoomProperties(Client& from, const Json& message);
    Json setScore(Client& from, const Json& message);
    Json call(Client& from, const Json& message);

    Json login(Client& from, const Json& message);
    Json account(Client& from);
    Json setName(Client& from, const Json& message);
    Json postStatistic(Client& from, const Json& message);
    Json top(Client& from, const Json& message);
    Json around(Client& from, const Json& message);
    Json getData(Client& from, const Json& message);
    Json setData(Client& from, const Json& message);

    Member& member(Client& from);
    void tell(Room& room, const Json& event, const Client* except = nullptr);

    Store& store_;
    std::map<std::string, std::unique_ptr<Room>> rooms_;
};

}  // namespace felumora::server
