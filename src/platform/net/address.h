#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace felumora::net {

/// Where the game's server listens: "ws://host:port/path", or "wss://..." for TLS.
struct ServerAddress {
    bool secure = false;
    std::string host;
    std::string port;
    std::string path = "/";
};

/// Nothing for text that is not such an address. The port defaults to 80 or 443.
std::optional<ServerAddress> parseAddress(std::string_view text);

/// 127.x.x.x, ::1 and localhost: a server on this machine, whose certificate need not be checked.
bool isLoopback(std::string_view host);

/// The deployment's values, read from the environment; each has a default, so a game with none set plays
/// against a server on this machine.
struct Deployment {
    std::string server;       // FELUMORA_SERVER
    std::string serverChina;  // FELUMORA_SERVER_CN, the name server of the China cloud
    std::string appId;        // FELUMORA_APP_ID
    std::string appIdChina;   // FELUMORA_APP_ID_CN

    static constexpr std::string_view localServer = "ws://127.0.0.1:7788";
    static Deployment fromEnvironment();
};

}  // namespace felumora::net
