#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/handle.h"

namespace felumora {

class Engine;

namespace net {
class MultiplayerClient;
struct Peer;
}  // namespace net

/// The online room as the battle scene sees it: the multiplayer client, the scene object that stands for each
/// peer, and the move codes heard from the other peer that are still to be replayed. The app provides one per
/// engine; without it the game is offline.
class OnlineRoom {
public:
    explicit OnlineRoom(net::MultiplayerClient& client) : client_(&client) {}

    net::MultiplayerClient& client() const { return *client_; }
    /// In a room of the multiplayer service.
    bool online() const;

    /// The scene object that stands for a peer; an empty reference takes the link away.
    void setTagObject(int actor, ObjectRef object);
    ObjectRef tagObject(int actor) const;
    /// The actor whose tag object this is; 0 for none.
    int actorOf(ObjectRef object) const;

    /// A move code as it arrived, kept until the replay list takes it. The property holds only the latest
    /// code, so a code that arrives while the previous one still replays would otherwise be lost.
    struct HeardCode {
        int actor = 0;
        int code = 0;
        ObjectRef invoker;
    };
    void hear(const std::string& property, HeardCode heard);
    /// The oldest code of that property still waiting; nothing when none waits.
    const HeardCode* waiting(const std::string& property) const;
    /// Takes the oldest waiting code of that property when it came from that actor.
    std::optional<HeardCode> take(const std::string& property, int actor);
    /// Drops every waiting code, as when the room is left.
    void forgetHeard() { heard_.clear(); }

private:
    net::MultiplayerClient* client_;
    std::map<int, ObjectRef> tags_;
    std::map<std::string, std::deque<HeardCode>, std::less<>> heard_;
};

/// The engine's room; nothing when the app plugged none in.
OnlineRoom* onlineRoom(Engine& engine);
/// The local player is in a room.
bool isOnline(Engine& engine);

/// Which peer a step reads, bound in the scene: the local player, the other player of the room, or the peer
/// whose tag object invoked the step.
struct TargetPeer {
    enum class Mode { Player, Other, Invoker };
    Mode mode = Mode::Player;

    /// Nothing when offline or when the mode names no peer in the room.
    const net::Peer* resolve(Engine& engine, ObjectRef invoker = {}) const;
};

}  // namespace felumora
