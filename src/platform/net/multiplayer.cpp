/*
 * Keeps a local copy of one room, its peers, their properties and scores, and the room's own
 * properties, in step with a server reached through a Channel. Requests go out as an op name with
 * JSON fields; the join answer fills the copy, and later events change it before the listeners
 * hear of them. A localActor_ of zero means "not in a room", and events and listener calls both
 * stop on it. The answers and events arrive through callbacks set on the channel, so poll() has to
 * be called regularly for the copy to move on.
 */
#include "platform/net/multiplayer.h"

#include <algorithm>

#include "platform/net/channel.h"

namespace felumora::net {
namespace {

// Text stays text and a whole number becomes a 32-bit integer; anything else, such as 2.5 or true,
// becomes 0. Null never gets here from applyChanges(), which takes it as a removal first.
PropertyValue valueOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_number_integer() ? value.get<std::int32_t>() : 0;
}

Json toJson(const PropertyValue& value) {
    // Parentheses matter: with braces the JSON library may wrap the value in a one-element array.
    return std::visit([](const auto& held) { return Json(held); }, value);
}

// A PropertyValue has no null, so changes sent from here can set keys but not remove them.
Json toJson(const Properties& properties) {
    Json object = Json::object();
    for (const auto& [key, value] : properties) object[key] = toJson(value);
    return object;
}

/// Applies a change from the server and names the keys it touched; null removes a key.
std::vector<std::string> applyChanges(Properties& properties, const Json& changes) {
    std::vector<std::string> keys;
    // Anything but an object changes nothing and names no keys.
    if (!changes.is_object()) return keys;
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null())
            properties.erase(key);
        else
            properties[key] = valueOf(value);
        // A removed key is named too, even when it was not there to remove.
        keys.push_back(key);
    }
    return keys;
}

// A missing field falls back to its default, but one of the wrong kind throws Json::exception.
// Both paths that lead here, the join answer and the "joined" event, catch it.
Peer peerOf(const Json& described) {
    Peer peer;
    peer.actor = described.value("actor", 0);
    // Reading a missing key from a const Json with [] is not allowed, hence the check first.
    if (described.contains("props")) applyChanges(peer.properties, described["props"]);
    peer.score = described.value("score", std::int64_t{0});
    return peer;
}

// Null both for a missing key and for a value of the other kind, which is what gives the readers
// their fallback. The pointer looks into the map, so it lasts only until that entry changes.
template <class T>
const T* held(const Properties& properties, const std::string& key) {
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

std::int32_t Peer::readInt(const std::string& key, std::int32_t fallback) const {
    const auto* value = held<std::int32_t>(properties, key);
    return value ? *value : fallback;
}

std::string Peer::readText(const std::string& key, const std::string& fallback) const {
    const auto* value = held<std::string>(properties, key);
    return value ? *value : fallback;
}

MultiplayerClient::MultiplayerClient(Deployment deployment, std::chrono::milliseconds timeout)
    : deployment_(std::move(deployment)), channel_(std::make_unique<Channel>(timeout)) {
    // The callbacks hold this client's address, which stays right because the client can be
    // neither copied nor moved.
    channel_->onEvent = [this](const Json& message) {
        try {
            handleEvent(message);
        } catch (const Json::exception&) {
            // A field of the wrong kind: the news is not ours to understand.
        }
    };
    // Losing the connection empties the room without a listener call; the game notices through
    // inRoom().
    channel_->onLost = [this](const std::string&) { leftRoom(); };
    channel_->onOpened = [this] {
        // Ours is one region; what is remembered is the one reached, until forgotten.
        if (bestRegion_.empty()) bestRegion_ = settings_.fixedRegion.empty() ? "default" : settings_.fixedRegion;
    };
}

MultiplayerClient::~MultiplayerClient() = default;

bool MultiplayerClient::isConnected() const {
    return channel_->isOpen();
}

void MultiplayerClient::connect() {
    // An address in the settings wins over the deployment's.
    const std::string& text = settings_.serverAddress.empty() ? deployment_.server : settings_.serverAddress;
    // Text that does not parse starts no connection.
    if (const auto address = parseAddress(text)) {
        channel_->connect(*address);
        // Counts the first ping from here, so a new connection gets a full interval before it.
        lastPing_ = std::chrono::steady_clock::now();
    }
}

void MultiplayerClient::joinRoom(const std::string& serverName, const std::string& room, Done done, Failed failed) {
    if (!channel_->active()) connect();
    const std::string app = settings_.appId.empty() ? deployment_.appId : settings_.appId;
    channel_->request(
        "join", {{"app", app}, {"server", serverName}, {"room", room}},
        [this, done, failed](const Json& answer) {
            try {
                joined(answer);
            } catch (const Json::exception&) {
                // The answer may have been half applied when it threw, so the partial room is
                // wiped before the caller is told.
                leftRoom();
                if (failed) failed({"bad answer", "join: the server's answer is not understood"});
                return;
            }
            if (done) done();
        },
        failed);
}

// Replaces the whole room rather than merging, so nothing of an earlier one stays. The actor
// number is set last: until everything else has been read, inRoom() gives no sign of the new room.
void MultiplayerClient::joined(const Json& answer) {
    peers_.clear();
    roomProperties_.clear();
    for (const auto& described : answer.value("peers", Json::array())) {
        Peer peer = peerOf(described);
        peers_[peer.actor] = std::move(peer);
    }
    applyChanges(roomProperties_, answer.value("roomProps", Json::object()));
    localActor_ = answer.value("actor", 0);
}

// Outside a room this sends nothing. Inside one, the local copy is emptied at once without waiting
// for the answer, and events still on their way are then dropped by handleEvent().
void MultiplayerClient::leaveRoom() {
    if (!inRoom()) return;
    send("leave", Json::object(), {});
    leftRoom();
}

void MultiplayerClient::disconnect() {
    channel_->close("disconnected");
    leftRoom();
}

void MultiplayerClient::leftRoom() {
    localActor_ = 0;
    peers_.clear();
    roomProperties_.clear();
}

const Peer* MultiplayerClient::peer(int actor) const {
    const auto found = peers_.find(actor);
    return found == peers_.end() ? nullptr : &found->second;
}

// The map is ordered by actor number, so with actors 1, 2 and 3 and this player as 1, the result
// is 2. Null when this player is alone.
const Peer* MultiplayerClient::otherPeer() const {
    for (const auto& [actor, peer] : peers_)
        if (actor != localActor_) return &peer;
    return nullptr;
}

// Ordered by actor number. The pointers stay good while other peers come and go, but not after
// their own peer leaves or the room is emptied.
std::vector<const Peer*> MultiplayerClient::peers() const {
    std::vector<const Peer*> all;
    for (const auto& [actor, peer] : peers_) all.push_back(&peer);
    return all;
}

std::int32_t MultiplayerClient::roomInt(const std::string& key, std::int32_t fallback) const {
    const auto* value = held<std::int32_t>(roomProperties_, key);
    return value ? *value : fallback;
}

std::string MultiplayerClient::roomText(const std::string& key, const std::string& fallback) const {
    const auto* value = held<std::string>(roomProperties_, key);
    return value ? *value : fallback;
}

// For requests whose success needs no reaction: only a failure is reported, and only if a callback
// is given.
void MultiplayerClient::send(const std::string& op, Json fields, Failed failed) {
    channel_->request(op, std::move(fields), {}, std::move(failed));
}

void MultiplayerClient::setLocalProperties(const Properties& changes, Failed failed) {
    send("setProps", {{"props", toJson(changes)}}, std::move(failed));
}

void MultiplayerClient::setRoomProperties(const Properties& changes, Failed failed) {
    send("setRoomProps", {{"props", toJson(changes)}}, std::move(failed));
}

void MultiplayerClient::setLocalScore(std::int64_t score, Failed failed) {
    send("setScore", {{"score", score}}, std::move(failed));
}

void MultiplayerClient::callRemote(const std::string& name, const std::vector<PropertyValue>& args, bool everybody,
                                   Failed failed) {
    // Starting from an array sends a call without arguments as [] instead of null.
    Json list = Json::array();
    for (const auto& arg : args) list.push_back(toJson(arg));
    send("call", {{"name", name}, {"args", std::move(list)}, {"to", everybody ? "all" : "others"}}, std::move(failed));
}

void MultiplayerClient::registerListener(RoomListener* listener) {
    // Registering twice still gives one call per event. The pointer is not owned, so a listener
    // must unregister before it is destroyed.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void MultiplayerClient::unregisterListener(RoomListener* listener) {
    std::erase(listeners_, listener);
}

// A listener may register or unregister listeners, or leave the room, while it is told.
template <class Call>
void MultiplayerClient::tellListeners(Call call) {
    // Walking a copy keeps the loop valid when listeners_ changes. If A unregisters B and
    // registers C while told, B is skipped and C waits for the next event; if A leaves the room,
    // nobody after A is told.
    const auto told = listeners_;
    for (RoomListener* listener : told)
        if (inRoom() && std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) call(*listener);
}

void MultiplayerClient::handleEvent(const Json& message) {
    if (!inRoom()) return;  // news of a room we have left
    const std::string kind = message.value("ev", std::string());
    if (kind == "joined") {
        Peer peer = peerOf(message.value("peer", Json::object()));
        const int actor = peer.actor;
        peers_[actor] = std::move(peer);
        tellListeners([&](RoomListener& listener) { listener.onPeerJoined(peers_[actor]); });
    } else if (kind == "left") {
        const int actor = message.value("actor", 0);
        // Erased before the listeners are told, so they get only the number and peer() no longer
        // finds it.
        peers_.erase(actor);
        tellListeners([&](RoomListener& listener) { listener.onPeerLeft(actor); });
    } else if (kind == "props" || kind == "score" || kind == "call") {
        // This player is in peers_ as well, so its own changes come through here too. News of an
        // unknown actor is dropped.
        const auto found = peers_.find(message.value("actor", 0));
        if (found == peers_.end()) return;
        Peer& peer = found->second;
        if (kind == "props") {
            const auto keys = applyChanges(peer.properties, message.value("props", Json::object()));
            tellListeners([&](RoomListener& listener) { listener.onPeerPropertiesChanged(peer, keys); });
        } else if (kind == "score") {
            // No listener is told of a score; it is read from the peer when wanted.
            peer.score = message.value("score", std::int64_t{0});
        } else {
            std::vector<PropertyValue> args;
            for (const auto& arg : message.value("args", Json::array())) args.push_back(valueOf(arg));
            const std::string name = message.value("name", std::string());
            tellListeners([&](RoomListener& listener) { listener.onRemoteCall(peer, name, args); });
        }
    } else if (kind == "roomProps") {
        const auto keys = applyChanges(roomProperties_, message.value("props", Json::object()));
        tellListeners([&](RoomListener& listener) { listener.onRoomPropertiesChanged(keys); });
    }
}

void MultiplayerClient::poll() {
    // Runs first, so a connection lost in this call is not pinged below.
    channel_->poll();
    const auto now = std::chrono::steady_clock::now();
    if (channel_->isOpen() && now - lastPing_ >= pingInterval) {
        lastPing_ = now;
        // A ping that goes unanswered means the server is gone: leave, so the game sees it.
        send("ping", Json::object(), [this](const NetError& error) {
            // Only silence ends the connection; any other error still shows that something
            // answered or is handled elsewhere.
            if (error.message == "timed out") {
                channel_->close("the server stopped answering");
                leftRoom();
            }
        });
    }
}

}  // namespace felumora::net
