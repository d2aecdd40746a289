#include "online/cloud.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "common/log.h"
#include "platform/device/data_folder.h"
#include "platform/engine/engine.h"
#include "platform/script/variables.h"
#include "server/server.h"

namespace felumora {
namespace {

constexpr const char* backendTitle = "felumora";

// Whether something already accepts connections on this loopback port. A refusal on loopback comes at once,
// so the frame that opens the ranking does not wait on it.
bool someoneListens(std::uint16_t port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) return false;
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool accepted = connect(probe, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0;
    close(probe);
    return accepted;
}

}  // namespace

OnlineCloud::OnlineCloud(Engine& engine, net::Deployment deployment, std::chrono::milliseconds timeout)
    : engine_(engine), deployment_(std::move(deployment)), timeout_(timeout) {}

OnlineCloud::~OnlineCloud() = default;

OnlineCloud& OnlineCloud::of(Engine& engine) {
    if (auto* cloud = find(engine)) return *cloud;
    return install(engine, net::Deployment::fromEnvironment());
}

OnlineCloud& OnlineCloud::install(Engine& engine, net::Deployment deployment, std::chrono::milliseconds timeout) {
    auto cloud = std::make_shared<OnlineCloud>(engine, std::move(deployment), timeout);
    engine.provide(cloud);
    // The system holds the cloud weakly: a cloud put in its place, or the engine letting go of its services,
    // simply silences it.
    std::weak_ptr<OnlineCloud> weak = cloud;
    engine.addSystem(Engine::Phase::beforeUpdate, [weak] {
        if (auto alive = weak.lock()) alive->poll();
    });
    return *cloud;
}

OnlineCloud* OnlineCloud::find(Engine& engine) {
    return engine.service<OnlineCloud>();
}

net::BackendClient& OnlineCloud::backend() {
    if (!backend_) {
        ensureLocalServer();
        backend_ = std::make_unique<net::BackendClient>(backendTitle, deployment_, timeout_);
    }
    return *backend_;
}

net::MultiplayerClient& OnlineCloud::multiplayer() {
    if (!multiplayer_) {
        ensureLocalServer();
        multiplayer_ = std::make_unique<net::MultiplayerClient>(deployment_, timeout_);
    }
    return *multiplayer_;
}

void OnlineCloud::poll() {
    if (backend_) backend_->poll();
    if (multiplayer_) multiplayer_->poll();
}

// Only the built-in address counts: a server that the player configured is theirs to run.
void OnlineCloud::ensureLocalServer() {
    if (localChecked_) return;
    localChecked_ = true;
    if (deployment_.server != net::Deployment::localServer) return;
    const auto address = net::parseAddress(deployment_.server);
    if (!address) return;
    const auto port = static_cast<std::uint16_t>(std::stoi(address->port));
    if (someoneListens(port)) return;
    server::Options options;
    options.port = port;
    auto* folder = engine_.service<device::DataFolder>();
    options.database = folder && !folder->path().empty() ? folder->path() / "ranking.db" : ":memory:";
    try {
        localServer_ = std::make_unique<server::BackgroundServer>(options);
        log::info("Started the local server on port {}", port);
    } catch (const std::runtime_error& failure) {
        // Another game may have taken the port a moment ago; its server serves us as well.
        log::warning("Could not start the local server: {}", failure.what());
    }
}

net::ServiceSettings cloudSettings(const net::Deployment& deployment, bool china) {
    if (china) return {"cn", true, deployment.appIdChina, deployment.serverChina};
    return {"", true, deployment.appId, ""};
}

bool myActionServerCh::RunInstant(ObjectRef, ActionList&, int) {
    const auto chosen = cn.Read(engine());
    const bool china = chosen && asBool(*chosen);
    auto& cloud = OnlineCloud::of(engine());
    auto& client = cloud.multiplayer();
    client.forgetBestRegion();
    client.settings() = cloudSettings(cloud.deployment(), china);
    return true;
}

bool ActionMysetServerName::RunInstant(ObjectRef target, ActionList&, int, const Parameters&) {
    const auto read = default_serverName.Read(engine(), target);
    std::string name = read ? asText(*read) : std::string();
    if (checkBAN.get(engine(), target)) name += "x";
    serverName.Write(engine(), Value(name), target);
    return true;
}

}  // namespace felumora
