/*
 * Splits a server address into its TLS flag, host, port and path, and tells whether a host is the
 * local machine. A wrong scheme, a missing host or a port with anything but digits gives nothing,
 * not a half-filled address. The deployment values come from environment variables with built-in
 * fallbacks and are not parsed here, so a malformed one shows up only when it is parsed.
 */
#include "platform/net/address.h"

#include <algorithm>
#include <cstdlib>

namespace felumora::net {
namespace {

std::string setting(const char* name, std::string_view fallback) {
    const char* value = std::getenv(name);
    // A variable set to the empty string counts as unset.
    return value && *value ? std::string(value) : std::string(fallback);
}

}  // namespace

std::optional<ServerAddress> parseAddress(std::string_view text) {
    ServerAddress address;
    if (text.starts_with("wss://")) {
        address.secure = true;
        text.remove_prefix(6);
    } else if (text.starts_with("ws://")) {
        text.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        address.path = std::string(text.substr(slash));
        text = text.substr(0, slash);
    }
    std::string_view port;
    if (text.starts_with('[')) {  // an IPv6 address
        const auto close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // The brackets are dropped, the form isLoopback compares with: [::1]:7788 gives host ::1
        // and port 7788.
        address.host = std::string(text.substr(1, close - 1));
        const auto rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) return std::nullopt;
        if (!rest.empty()) port = rest.substr(1);
    } else if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        address.host = std::string(text.substr(0, colon));
        port = text.substr(colon + 1);
    } else {
        address.host = std::string(text);
    }
    if (address.host.empty()) return std::nullopt;
    if (port.empty()) port = address.secure ? "443" : "80";
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    address.port = std::string(port);
    return address;
}

bool isLoopback(std::string_view host) {
    if (host == "localhost" || host == "::1") return true;
    // An address, not a name that merely starts like one.
    return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::count(host.begin(), host.end(), '.') == 3;
}

Deployment Deployment::fromEnvironment() {
    return {
        setting("FELUMORA_SERVER", localServer),
        setting("FELUMORA_SERVER_CN", localServer),
        setting("FELUMORA_APP_ID", "5c1f0e8a-2b7d-4e39-9a61-0d3c4f7b8e21"),
        setting("FELUMORA_APP_ID_CN", "a7e4d2c9-61b0-4f5e-8c3a-92d1e0b6f4a7"),
    };
}

}  // namespace felumora::net
