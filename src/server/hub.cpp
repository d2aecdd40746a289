/*
 * Answers JSON requests from clients, covering rooms whose members share properties, scores and
 * calls, and a ranking with player data. `receive` checks the envelope, `handle` picks the handler
 * by op, and the handler's result goes back under the request's id. Room state lives in `rooms_`
 * and changes are sent out by `tell` before the reply; ranking requests go to `store_` under the
 * player id that `login` put on the client. Room members hold plain pointers to clients, so a
 * client has to pass through `forget` before it is destroyed.
 */
#include "server/hub.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/log.h"

namespace felumora::server {
namespace {

// Text limits count bytes, not characters, so a letter outside ASCII uses up more than one.
constexpr std::size_t maxName = 64;       // application ids, server and room names, keys, statistics
constexpr std::size_t maxCustomId = 128;  // the game's ids are 72 characters
constexpr std::size_t maxDisplayName = 128;
constexpr std::size_t maxPropertyText = 4096;
constexpr std::size_t maxProperties = 64;
constexpr std::size_t maxDataValue = 8192;  // a picture code with its back is about 3100 characters
// The most rows a single `top` or `around` request can ask for.
constexpr std::int64_t maxPage = 100;

// The result points into the message, so it may be used only while the message lives.
const Json& field(const Json& message, const char* name) {
    const auto found = message.find(name);
    if (found == message.end()) throw ProtocolError(std::string("no ") + name);
    return *found;
}

// A wrong type is a ProtocolError, which ends up with the caller of `receive`; a text of the wrong
// length is a Refused, which the client gets as an error reply. The other checks divide their
// failures in much the same way.
std::string text(const Json& message, const char* name, std::size_t longest) {
    const Json& value = field(message, name);
    if (!value.is_string()) throw ProtocolError(std::string(name) + " is not text");
    auto found = value.get<std::string>();
    if (found.empty() || found.size() > longest)
        throw Refused{fmt::format("{} must have 1 to {} bytes", name, longest)};
    return found;
}

std::int64_t integer(const Json& value, const char* name, std::int64_t lowest, std::int64_t highest) {
    if (!value.is_number_integer()) throw ProtocolError(std::string(name) + " is not a whole number");
    // An unsigned number is compared as unsigned because a huge one would turn negative when read
    // as signed: 18446744073709551615 would become -1.
    const bool inRange = value.is_number_unsigned()
                             ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                             : value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
    if (!inRange) throw Refused{fmt::format("{} must lie from {} to {}", name, lowest, highest)};
    return value.get<std::int64_t>();
}

std::int64_t integer(const Json& message, const char* name) {
    return integer(field(message, name), name, std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int32_t>::max());
}

// The cast to int loses nothing, since numbers above `maxPage` have been refused.
int count(const Json& message, const char* name, std::int64_t lowest) {
    return static_cast<int>(integer(field(message, name), name, lowest, maxPage));
}

/// A change of properties: whole numbers of 32 bits or texts, null to remove a key.
const Json& propertyChanges(const Json& message) {
    // Everything is checked before a handler touches any state, so one bad entry rejects the whole
    // change. Unlike names, a property text may be empty.
    const Json& changes = field(message, "props");
    if (!changes.is_object()) throw ProtocolError("props is not an object");
    for (const auto& [key, value] : changes.items()) {
        if (key.empty() || key.size() > maxName) throw Refused{"a property key must have 1 to 64 bytes"};
        if (value.is_string()) {
            if (value.get_ref<const std::string&>().size() > maxPropertyText) throw Refused{"property text too long"};
        } else if (!value.is_null()) {
            // Called for its checks alone; the number itself is not needed here.
            integer(value, "a property", std::numeric_limits<std::int32_t>::min(),
                    std::numeric_limits<std::int32_t>::max());
        }
    }
    return changes;
}

/// Applies the whole change or none of it.
void apply(Json& properties, const Json& changes) {
    // Works on a copy, so a change that is refused below leaves the old properties as they were.
    Json next = properties;
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null())
            next.erase(key);
        else
            next[key] = value;
    }
    // The limit applies to the result, not to the change: with 64 properties set, removing one key
    // and adding another in one message passes, and adding alone is refused.
    if (next.size() > maxProperties) throw Refused{"too many properties"};
    properties = std::move(next);
}

Json describe(const Member& member) {
    return {{"actor", member.actor}, {"props", member.properties}, {"score", member.score}};
}

Json rows(const std::vector<RankRow>& found) {
    Json entries = Json::array();
    for (const auto& row : found)
        entries.push_back(
            {{"position", row.position}, {"name", row.displayName}, {"playerId", row.playerId}, {"value", row.value}});
    return {{"entries", std::move(entries)}};
}

// An empty player id is the mark of a client that has not logged in.
void requireLogin(const Client& from) {
    if (from.playerId.empty()) throw Refused{"not logged in"};
}

}  // namespace

void Hub::receive(Client& from, std::string_view textMessage) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // tests.
    Json message = Json::parse(textMessage, nullptr, false);
    if (message.is_discarded() || !message.is_object()) throw ProtocolError("not a JSON object");
    const Json& id = field(message, "id");
    if (!id.is_number_integer()) throw ProtocolError("id is not a whole number");
    const Json& op = field(message, "op");
    if (!op.is_string()) throw ProtocolError("op is not text");
    Json reply;
    try {
        // A handler returns just its own fields. For a ping that is an empty object, so the client
        // gets only `ok` and `re`.
        reply = handle(from, op.get<std::string>(), message);
        reply["ok"] = true;
    } catch (const Refused& refused) {
        reply = {{"ok", false}, {"error", refused.message}};
    } catch (const ProtocolError&) {
        throw;
    } catch (const std::exception& failure) {
        // A store that cannot write answers with an error: nothing unwritten is ever acknowledged.
        log::error("#{} {} failed: {}", from.number, op.get<std::string>(), failure.what());
        reply = {{"ok", false}, {"error", "server failure"}};
    }
    // Refusals carry the id too, so the client can match every reply to its request.
    reply["re"] = id;
    from.send(reply.dump());
}

Json Hub::handle(Client& from, const std::string& op, const Json& message) {
    using Handler = Json (Hub::*)(Client&, const Json&);
    // Built once, on the first call. Operations that need nothing from the message are picked out
    // by hand below, as their methods take only the client.
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"join", &Hub::join},
        {"setProps", &Hub::setProperties},
        {"setRoomProps", &Hub::setRoomProperties},
        {"setScore", &Hub::setScore},
        {"call", &Hub::call},
        {"login", &Hub::login},
        {"setName", &Hub::setName},
        {"postStat", &Hub::postStatistic},
        {"top", &Hub::top},
        {"around", &Hub::around},
        {"getData", &Hub::getData},
        {"setData", &Hub::setData},
    };
    if (op == "ping") return Json::object();
    if (op == "leave") return leave(from);
    if (op == "account") return account(from);
    const auto found = handlers.find(op);
    if (found == handlers.end()) throw ProtocolError("unknown op");
    return (this->*found->second)(from, message);
}

// Rooms

Json Hub::join(Client& from, const Json& message) {
    const std::string app = text(message, "app", maxName);
    const std::string server = text(message, "server", maxName);
    const std::string name = text(message, "room", maxName);
    if (from.room) throw Refused{"already in a room"};
    // The app is part of the key, so the same server and room name under two apps give two rooms.
    const std::string key = app + '\n' + server + '\n' + name;
    auto& slot = rooms_[key];
    // The room sits behind a pointer, so its address, which each member's client keeps, stays the
    // same while other rooms come and go.
    if (!slot) slot = std::make_unique<Room>(Room{key, name});
    Room& room = *slot;
    if (room.members.size() >= roomSize) {
        log::info("#{} refused: room {} is full", from.number, Json(name).dump());
        throw Refused{"room is full"};
    }
    // Actor numbers only count up while the room exists, so a member who leaves and returns gets a
    // new one.
    Member joined{&from, room.nextActor++};
    // Told before the newcomer is added, so only those already present hear of it. The newcomer
    // finds everyone, itself included, in the `peers` of its reply.
    tell(room, {{"ev", "joined"}, {"peer", describe(joined)}});
    room.members.push_back(joined);
    from.room = &room;
    from.actor = joined.actor;
    log::info("#{} joined room {} as actor {}", from.number, Json(name).dump(), joined.actor);
    Json peers = Json::array();
    for (const auto& member : room.members) peers.push_back(describe(member));
    return {{"actor", joined.actor}, {"peers", std::move(peers)}, {"roomProps", room.properties}};
}

Json Hub::leave(Client& from) {
    if (!from.room) throw Refused{"not in a room"};
    forget(from);
    return Json::object();
}

// Does nothing for a client outside any room, so it can be called without asking first.
void Hub::forget(Client& client) {
    Room* room = std::exchange(client.room, nullptr);
    if (!room) return;
    std::erase_if(room->members, [&](const Member& member) { return member.client == &client; });
    log::info("#{} left room {}", client.number, Json(room->name).dump());
    // The member is already off the list, so the leaver does not get this event.
    tell(*room, {{"ev", "left"}, {"actor", client.actor}});
    // The last one out destroys the room with its properties and actor count, and `room` must not
    // be used after this. A later join under the same key starts afresh.
    if (room->members.empty()) rooms_.erase(room->key);
}

// Also serves as the membership check: handlers call it before they touch `from.room`, which may
// be null.
Member& Hub::member(Client& from) {
    if (!from.room) throw Refused{"not in a room"};
    for (auto& member : from.room->members)
        if (member.client == &from) return member;
    throw Refused{"not in a room"};
}

void Hub::tell(Room& room, const Json& event, const Client* except) {
    // The event is turned into text once and the same text goes to each member.
    const std::string text = event.dump();
    for (const auto& member : room.members)
        if (member.client != except) member.client->send(text);
}

// Every change goes to both peers, the sender too, so that both see the same order of changes.
Json Hub::setProperties(Client& from, const Json& message) {
    const Json& changes = propertyChanges(message);
    Member& self = member(from);
    apply(self.properties, changes);
    // Sends the change rather than the full set, so a removed key reaches the peers as null.
    tell(*from.room, {{"ev", "props"}, {"actor", self.actor}, {"props", changes}});
    return Json::object();
}

Json Hub::setRoomProperties(Client& from, const Json& message) {
    const Json& changes = propertyChanges(message);
    // Called only for its check; the member itself is not needed.
    member(from);
    apply(from.room->properties, changes);
    tell(*from.room, {{"ev", "roomProps"}, {"props", changes}});
    return Json::object();
}

Json Hub::setScore(Client& from, const Json& message) {
    const std::int64_t score = integer(message, "score");
    Member& self = member(from);
    // The score is replaced, not added to.
    self.score = score;
    tell(*from.room, {{"ev", "score"}, {"actor", self.actor}, {"score", score}});
    return Json::object();
}

Json Hub::call(Client& from, const Json& message) {
    const std::string name = text(message, "name", maxName);
    const Json& args = field(message, "args");
    if (!args.is_array()) throw ProtocolError("args is not a list");
    // Arguments are texts or whole numbers; fractions, null, booleans and nested lists are
    // rejected.
    for (const auto& arg : args)
        if (!arg.is_string() && !arg.is_number_integer()) throw ProtocolError("an argument is not text or a number");
    const std::string to = text(message, "to", maxName);
    if (to != "others" && to != "all") throw ProtocolError("to is neither others nor all");
    Member& self = member(from);
    // Nothing about the call is stored, so a peer that joins later does not learn of it.
    tell(*from.room, {{"ev", "call"}, {"actor", self.actor}, {"name", name}, {"args", args}},
         to == "others" ? &from : nullptr);
    return Json::object();
}

// Ranking

Json Hub::login(Client& from, const Json& message) {
    const std::string title = text(message, "title", maxName);
    const std::string customId = text(message, "customId", maxCustomId);
    const Json& create = field(message, "create");
    if (!create.is_boolean()) throw ProtocolError("create is not true or false");
    const Login done = store_.login(title, customId, create.get<bool>());
    // Set only once the store has answered; if it throws, the client keeps the login it had. A
    // second login replaces the first.
    from.playerId = done.playerId;
    from.title = title;
    log::info("#{} logged in as player {}{}", from.number, done.playerId, done.created ? " (new)" : "");
    return {{"playerId", done.playerId}, {"created", done.created}};
}

Json Hub::account(Client& from) {
    requireLogin(from);
    return {{"playerId", from.playerId}, {"displayName", store_.displayName(from.playerId)}};
}

Json Hub::setName(Client& from, const Json& message) {
    const std::string name = text(message, "name", maxDisplayName);
    requireLogin(from);
    store_.setDisplayName(from.playerId, name);
    return {{"displayName", name}};
}

Json Hub::postStatistic(Client& from, const Json& message) {
    const std::string statistic = text(message, "stat", maxName);
    const std::int64_t value = integer(message, "value");
    // Comes after the fields are read, so a malformed message is a protocol error even from a
    // client that is not logged in.
    requireLogin(from);
    store_.postStatistic(from.playerId, statistic, value);
    return Json::object();
}

Json Hub::top(Client& from, const Json& message) {
    const std::string statistic = text(message, "stat", maxName);
    const int start = static_cast<int>(integer(field(message, "start"), "start", 0, 1 << 30));
    const int rowsWanted = count(message, "count", 1);
    requireLogin(from);
    // The title comes from the login, not from the message, so a client sees only rankings of the
    // title it logged in to.
    return rows(store_.top(from.title, statistic, start, rowsWanted));
}

Json Hub::around(Client& from, const Json& message) {
    const std::string statistic = text(message, "stat", maxName);
    const int rowsWanted = count(message, "count", 1);
    requireLogin(from);
    return rows(store_.around(from.playerId, statistic, rowsWanted));
}

Json Hub::getData(Client& from, const Json& message) {
    requireLogin(from);
    // Without a `playerId` the client reads its own data; with one it may read another player's.
    const std::string player = message.contains("playerId") ? text(message, "playerId", maxName) : from.playerId;
    return {{"data", store_.data(player)}};
}

// A player writes its own data only; naming somebody else is refused rather than quietly ignored.
Json Hub::setData(Client& from, const Json& message) {
    const Json& changes = field(message, "data");
    if (!changes.is_object()) throw ProtocolError("data is not an object");
    // The whole change is gathered first and handed to the store in one call, so a bad value late
    // in the list means nothing is written. Null becomes an empty optional, which keeps it apart
    // from an empty text.
    std::map<std::string, std::optional<std::string>> wanted;
    for (const auto& [key, value] : changes.items()) {
        if (key.empty() || key.size() > maxName) throw Refused{"a data key must have 1 to 64 bytes"};
        if (value.is_null()) {
            wanted[key] = std::nullopt;
        } else if (value.is_string()) {
            if (value.get_ref<const std::string&>().size() > maxDataValue) throw Refused{"data value too long"};
            wanted[key] = value.get<std::string>();
        } else {
            throw ProtocolError("a data value is not text");
        }
    }
    requireLogin(from);
    // Naming oneself is allowed.
    if (message.contains("playerId") && text(message, "playerId", maxName) != from.playerId)
        throw Refused{"a player writes only its own data"};
    store_.setData(from.playerId, wanted);
    return Json::object();
}

}  // namespace felumora::server
