// felumora-server: the rooms and the ranking that online play needs, for one deployment.

#include <charconv>
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "common/log.h"
#include "server/server.h"

namespace {

/// "HOST:PORT", the host possibly an IPv6 address in brackets.
bool parseListen(const std::string& text, felumora::server::Options& options) {
    // The last colon splits host from port, so the colons inside an IPv6 address stay with the
    // host: "[::1]:7788" gives "[::1]" and "7788", and the brackets come off next.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string port = text.substr(colon + 1);
    int value = -1;
    // from_chars stops where the number does, so comparing end refuses "80x"; an empty port sets
    // error, and 70000 fails the range check. Port 0 passes and means any free port.
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (error != std::errc() || end != port.data() + port.size() || value < 0 || value > 65535) return false;
    options.host = host;
    options.port = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace felumora;
    server::Options options;
    std::string listen = "127.0.0.1:7788";
    CLI::App app{"Rooms for online battles and the ranking, for Felumora"};
    app.add_option("--listen", listen, "HOST:PORT to listen on (loopback unless told otherwise)");
    app.add_option("--db", options.database, "the SQLite file of the ranking")->required();
    app.add_option("--cert", options.certificate, "TLS certificate chain (PEM)");
    app.add_option("--key", options.key, "TLS private key (PEM)");
    CLI11_PARSE(app, argc, argv);
    if (!parseListen(listen, options)) {
        std::fprintf(stderr, "--listen wants HOST:PORT, not %s\n", listen.c_str());
        return 2;
    }
    options.stopOnSignals = true;
    log::showFrom(log::Level::info);
    try {
        // The constructor opens the database and binds the address, so a bad path or a host that
        // is not a numeric address lands in the catch below. A signal makes run() return, and the
        // exit code is then 0.
        server::Server server(options);
        server.run();
    } catch (const std::exception& failure) {
        log::error("cannot serve: {}", failure.what());
        return 1;
    }
    return 0;
}
