#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/address.h"
#include "platform/net/backend.h"
#include "platform/net/multiplayer.h"
#include "platform/script/action.h"
#include "platform/script/refs.h"

namespace felumora {

class Engine;

namespace server {
class BackgroundServer;
}

/// The game's way online: the ranking backend and the battle service, each made the first time the ranking or
/// the lobby asks for it, so that a game that stays offline opens no socket. When no server is configured it
/// plays against one on this machine, and starts that server itself (its database in the data folder) when
/// nobody listens there yet. Both clients are polled once a frame by an engine system.
class OnlineCloud {
public:
    OnlineCloud(Engine& engine, net::Deployment deployment, std::chrono::milliseconds timeout);
    ~OnlineCloud();
    OnlineCloud(const OnlineCloud&) = delete;
    OnlineCloud& operator=(const OnlineCloud&) = delete;

    /// The engine's cloud, made from the environment's settings on first use.
    static OnlineCloud& of(Engine& engine);
    /// Puts a cloud with these settings in place of any other, as a test or the app wants it.
    static OnlineCloud& install(Engine& engine, net::Deployment deployment,
                                std::chrono::milliseconds timeout = std::chrono::seconds(10));
    /// The engine's cloud when one was made; nothing is made here.
    static OnlineCloud* find(Engine& engine);

    net::BackendClient& backend();
    net::MultiplayerClient& multiplayer();
    /// The battle client only when someone already asked for it.
    net::MultiplayerClient* multiplayerIfMade() { return multiplayer_.get(); }

    const net::Deployment& deployment() const { return deployment_; }
    bool runsLocalServer() const { return localServer_ != nullptr; }

    void poll();

private:
    void ensureLocalServer();

    Engine& engine_;
    net::Deployment deployment_;
    std::chrono::milliseconds timeout_;
    std::unique_ptr<server::BackgroundServer> localServer_;
    bool localChecked_ = false;
    std::unique_ptr<net::BackendClient> backend_;
    std::unique_ptr<net::MultiplayerClient> multiplayer_;
};

/// Points the battle client at the global cloud or at the China cloud, before the scene's lists connect.
class myActionServerCh : public ScriptAction {
public:
    FELUMORA_COPYABLE(myActionServerCh)
    VariableRef cn;  // true: the China cloud

    bool RunInstant(ObjectRef target, ActionList& actions, int index) override;
};

/// The battle server name the scene's online lists use: flagged players get a room of their own.
class ActionMysetServerName : public ScriptAction {
public:
    FELUMORA_COPYABLE(ActionMysetServerName)
    VariableRef default_serverName;
    BoolSource checkBAN;
    VariableRef serverName;

    using ScriptAction::RunInstant;
    bool RunInstant(ObjectRef target, ActionList& actions, int index, const Parameters& parameters) override;
};

/// The service settings of one cloud choice.
net::ServiceSettings cloudSettings(const net::Deployment& deployment, bool china);

}  // namespace felumora
