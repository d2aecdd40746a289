#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/address.h"

namespace felumora::net {

/// One WebSocket to the game's server, driven by poll() on the main thread: connecting, reading and writing
/// go on in the background of the calls, and every event is handed over inside poll(). TLS certificates are
/// checked against the host name unless the server is on this machine.
class Link {
public:
    struct Events {
        std::function<void()> opened;
        std::function<void(std::string)> received;
        std::function<void(std::string)> lost;  // why; after this the link is closed
    };

    explicit Link(Events events);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    void open(const ServerAddress& address);
    /// Queued until the link is open.
    void send(std::string text);
    /// Closes without telling: no event comes after this.
    void close();

    bool active() const;  // connecting or open
    bool isOpen() const;

    /// Hands over whatever happened since the last call, without waiting.
    void poll();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace felumora::net
