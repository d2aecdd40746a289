#pragma once

#include <string>
#include <vector>

#include "online/online_room.h"
#include "platform/net/multiplayer.h"
#include "platform/script/refs.h"
#include "platform/script/trigger.h"

namespace felumora {

/// Watches a variable of the scene until the component goes away. The reference names a global variable, or a
/// variable of the component's own object; with lists allowed, a list variable of that name too.
class WatchedVariable {
public:
    void watch(Engine& engine, const VariableRef& ref, ObjectRef owner, bool lists, std::function<void()> changed,
               std::function<void()> listChanged = {});
    void stop();

private:
    Variable* variable_ = nullptr;
    ListVariable* list_ = nullptr;
    int id_ = 0;
};

/// Fires when a number variable receives a move code of the other side.
class MyIgniterSync : public TriggerSource {
public:
    void start() override;
    void onDestroy() override { watched_.stop(); }

    VariableRef variable;
    bool isOL = false;
    bool IMP2 = false;
    float getSynCODE = 0;

private:
    void changed();
    WatchedVariable watched_;
};

/// Fires when a peer's move-code property receives a code of the other side. Every code heard is kept until
/// the replay list has taken it, and the source fires again each frame while one waits, so two quick moves, or
/// two equal ones, are both replayed and in order.
class IgniterOnMyPlayerProperty : public TriggerSource, public net::RoomListener {
public:
    IgniterOnMyPlayerProperty() { targetPlayer.mode = TargetPeer::Mode::Player; }
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onPeerPropertiesChanged(const net::Peer& peer, const std::vector<std::string>& changedKeys) override;

    TargetPeer targetPlayer;
    /// Only updates that carry this key count; empty, the move-code property's own key is the filter, as an
    /// update of another property (a chat stamp) would otherwise bring the last move back.
    TextSource property;
    std::string mypropertyName;
    bool isOL = false;
    bool IMP2 = false;
    int getSynCODE = 0;

private:
    net::MultiplayerClient* client_ = nullptr;
};

/// Fires with the object that a string code of the other side names, once the battle started, and keeps it.
class MyIgniterString : public TriggerSource {
public:
    void start() override;
    void onDestroy() override { watched_.stop(); }

    VariableRef variable;
    bool isStart = false;
    bool isOL = false;
    bool IMP2 = false;
    VariableRef goOBJ;
    std::vector<ObjectRef> goOBJlist;
    std::string getCODE, WhoAction, objname;

private:
    void changed();
    WatchedVariable watched_;
};

/// Fires with the object that a string code of the other side names, whether or not the battle started.
class MyIgniterSyncVarChange : public TriggerSource {
public:
    void start() override;
    void onDestroy() override { watched_.stop(); }

    VariableRef variable;
    bool isOL = false;
    bool WHOAMI = false;
    std::vector<ObjectRef> goOBJlist;
    std::string getCODE, WhoAction, objname;

private:
    void changed();
    WatchedVariable watched_;
};

/// The object that a string code of the other side names: the code is the sender's side digit and an object
/// name, at least 3 characters in all. Nothing for a short code, the local side's own code or an unknown name.
ObjectRef namedByOtherSide(const std::string& code, bool localIsPlayer2, const std::vector<ObjectRef>& objects);

}  // namespace felumora
