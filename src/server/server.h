#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace felumora::server {

struct Options {
    std::string host = "127.0.0.1";  // loopback unless told otherwise
    std::uint16_t port = 0;          // 0 takes any free port
    std::filesystem::path database;
    std::filesystem::path certificate;  // with the key, clients must speak TLS
    std::filesystem::path key;
    std::chrono::milliseconds silence{30000};  // a client that sends nothing for this long is dropped
    std::size_t largestMessage = 16 * 1024;
    double messagesPerSecond = 50;  // a client may send this many on average...
    double burst = 200;             // ...and this many at once
    std::size_t backlog = 1024;     // messages waiting for a client that does not read
    bool stopOnSignals = false;     // SIGTERM and SIGINT stop it
};

/// The game's own server for online battles and the ranking: WebSocket (TLS when given a certificate) with JSON
/// messages, one thread, one SQLite file. Every client is handled on that thread, so a slow or broken client
/// cannot stall another: it is dropped.
class Server {
public:
    /// Opens the database and starts listening. Throws std::runtime_error when either fails.
    explicit Server(const Options& options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::uint16_t port() const;
    /// Serves until stopped.
    void run();
    /// Closes every connection and makes run() return. Safe from any thread.
    void stop();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

/// A server on a thread of its own, stopped and joined when it goes.
class BackgroundServer {
public:
    explicit BackgroundServer(const Options& options);
    ~BackgroundServer();

    std::uint16_t port() const { return server_.port(); }

private:
    Server server_;
    std::thread thread_;
};

}  // namespace felumora::server
