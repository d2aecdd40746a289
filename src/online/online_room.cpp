/*
 * Keeps which object stands for which actor, queues the move codes heard for each property, and
 * finds the peer that a script step means. Codes are looked at first and taken later, so a reader
 * that is not ready can leave its code in place.
 */
#include "online/online_room.h"

#include "platform/engine/engine.h"
#include "platform/net/multiplayer.h"

namespace felumora {

bool OnlineRoom::online() const {
    return client_->inRoom();
}

void OnlineRoom::setTagObject(int actor, ObjectRef object) {
    if (object)
        tags_[actor] = object;
    else
        tags_.erase(actor);
}

ObjectRef OnlineRoom::tagObject(int actor) const {
    const auto found = tags_.find(actor);
    return found == tags_.end() ? ObjectRef{} : found->second;
}

// 0 stands for no actor, and resolve relies on that to return no peer.
int OnlineRoom::actorOf(ObjectRef object) const {
    if (!object) return 0;
    for (const auto& [actor, tag] : tags_)
        if (tag == object) return actor;
    return 0;
}

void OnlineRoom::hear(const std::string& property, HeardCode heard) {
    heard_[property].push_back(heard);
}

// The result points into the queue, so copy what you need before take removes the entry.
const OnlineRoom::HeardCode* OnlineRoom::waiting(const std::string& property) const {
    const auto found = heard_.find(property);
    return found == heard_.end() || found->second.empty() ? nullptr : &found->second.front();
}

std::optional<OnlineRoom::HeardCode> OnlineRoom::take(const std::string& property, int actor) {
    const auto found = heard_.find(property);
    // Only the front entry can be taken, which keeps the order of arrival. With actor 2 in front,
    // a request for actor 3 gets nothing and changes nothing.
    if (found == heard_.end() || found->second.empty() || found->second.front().actor != actor) return std::nullopt;
    HeardCode heard = found->second.front();
    found->second.pop_front();
    return heard;
}

OnlineRoom* onlineRoom(Engine& engine) {
    return engine.service<OnlineRoom>();
}

bool isOnline(Engine& engine) {
    const OnlineRoom* room = onlineRoom(engine);
    // Without a room service the game counts as offline.
    return room && room->online();
}

const net::Peer* TargetPeer::resolve(Engine& engine, ObjectRef invoker) const {
    const OnlineRoom* room = onlineRoom(engine);
    if (!room || !room->online()) return nullptr;
    const net::MultiplayerClient& client = room->client();
    switch (mode) {
        case Mode::Player:
            return client.localPeer();
        case Mode::Other:
            return client.otherPeer();
        case Mode::Invoker: {
            const int actor = room->actorOf(invoker);
            return actor ? client.peer(actor) : nullptr;
        }
    }
    return nullptr;
}

}  // namespace felumora
