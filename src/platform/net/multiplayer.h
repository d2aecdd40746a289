#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/net/address.h"
#include "platform/net/error.h"

namespace felumora::net {

class Channel;

/// A replicated value: a whole number or a text.
using PropertyValue = std::variant<std::int32_t, std::string>;
using Properties = std::map<std::string, PropertyValue>;

/// The other player, or this one, as the room knows it.
struct Peer {
    int actor = 0;
    Properties properties;
    std::int64_t score = 0;

    /// The fallback when the key is missing or holds the other kind.
    std::int32_t readInt(const std::string& key, std::int32_t fallback = 0) const;
    std::string readText(const std::string& key, const std::string& fallback = {}) const;
};

/// Told of what happens in the room. Every call comes inside MultiplayerClient::poll().
class RoomListener {
public:
    virtual ~RoomListener() = default;
    virtual void onPeerJoined(const Peer&) {}
    virtual void onPeerLeft(int /*actor*/) {}
    virtual void onPeerPropertiesChanged(const Peer&, const std::vector<std::string>& /*changedKeys*/) {}
    virtual void onRoomPropertiesChanged(const std::vector<std::string>& /*changedKeys*/) {}
    virtual void onRemoteCall(const Peer& /*from*/, const std::string& /*name*/,
                              const std::vector<PropertyValue>& /*args*/) {}
};

/// Which cloud to reach; written before connecting, used at the next connection.
struct ServiceSettings {
    std::string fixedRegion;    // empty: no fixed region
    bool useNameServer = true;  // one server answers both roles, so this changes nothing on ours
    std::string appId;
    std::string serverAddress;  // empty: the deployment's server
};

/// The client of online battles: one room of two peers, each with replicated properties and a score, room
/// properties and remote calls. Polled on the main thread each frame; nothing here waits on the network.
/// A peer's own changes take effect when the server passes them back, so both peers see one order of changes.
class MultiplayerClient {
public:
    explicit MultiplayerClient(Deployment deployment = Deployment::fromEnvironment(),
                               std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~MultiplayerClient();
    MultiplayerClient(const MultiplayerClient&) = delete;
    MultiplayerClient& operator=(const MultiplayerClient&) = delete;

    ServiceSettings& settings() { return settings_; }
    /// Clears the stored best-region choice, so the next connection picks again.
    void forgetBestRegion() { bestRegion_.clear(); }
    const std::string& bestRegion() const { return bestRegion_; }

    /// Joins (or makes) the room of this name; connects first when needed.
    void joinRoom(const std::string& serverName, const std::string& room, Done joined, Failed failed);
    void leaveRoom();
    void disconnect();

    bool isConnected() const;
    bool inRoom() const { return localActor_ != 0; }
    int localActor() const { return localActor_; }
    /// Nothing for an actor who is not in the room.
    const Peer* peer(int actor) const;
    const Peer* localPeer() const { return peer(localActor_); }
    /// The first peer that is not this player.
    const Peer* otherPeer() const;
    std::vector<const Peer*> peers() const;
    std::int32_t roomInt(const std::string& key, std::int32_t fallback = 0) const;
    std::string roomText(const std::string& key, const std::string& fallback = {}) const;

    void setLocalProperties(const Properties& changes, Failed failed = {});
    void setRoomProperties(const Properties& changes, Failed failed = {});
    void setLocalScore(std::int64_t score, Failed failed = {});
    /// To the other peer, or to both (this one included) when `everybody`.
    void callRemote(const std::string& name, const std::vector<PropertyValue>& args, bool everybody = false,
                    Failed failed = {});

    void registerListener(RoomListener* listener);
    void unregisterListener(RoomListener* listener);

    /// Hands over the server's news and answers, keeps the connection alive and times requests out.
    void poll();

    /// Must stay well below the server's silence limit.
    std::chrono::milliseconds pingInterval{5000};

private:
    void connect();
    void joined(const nlohmann::json& answer);
    void handleEvent(const nlohmann::json& message);
    void send(const std::string& op, nlohmann::json fields, Failed failed);
    void leftRoom();
    template <class Call>
    void tellListeners(Call call);

    Deployment deployment_;
    ServiceSettings settings_;
    std::string bestRegion_;
    std::unique_ptr<Channel> channel_;
    std::map<int, Peer> peers_;
    Properties roomProperties_;
    int localActor_ = 0;
    std::vector<RoomListener*> listeners_;
    std::chrono::steady_clock::time_point lastPing_;
};

}  // namespace felumora::net
