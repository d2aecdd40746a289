#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/error.h"
#include "platform/net/link.h"

namespace felumora::net {

using Json = nlohmann::json;

/// Requests and answers over one link: each request carries a number that its answer quotes, and each gets
/// exactly one callback, its answer, the server's refusal, a lost link or its time-out. Messages that answer
/// nothing are the server's news and go to onEvent.
class Channel {
public:
    using Answer = std::function<void(const Json&)>;

    explicit Channel(std::chrono::milliseconds timeout);

    std::function<void()> onOpened;
    std::function<void(const Json&)> onEvent;
    std::function<void(const std::string&)> onLost;

    void connect(const ServerAddress& address) { link_.open(address); }
    bool active() const { return link_.active(); }
    bool isOpen() const { return link_.isOpen(); }

    /// Sends {"op": op, "id": n, ...fields}. Queued while the link opens.
    void request(const std::string& op, Json fields, Answer answered, Failed failed);
    /// Closes the link; every waiting request fails with this reason.
    void close(const std::string& why);
    void poll();

private:
    struct Pending {
        std::string op;
        Answer answered;
        Failed failed;
        std::chrono::steady_clock::time_point deadline;
    };

    void received(const std::string& text);
    void failAll(const std::string& message, const std::string& why);

    std::chrono::milliseconds timeout_;
    Link link_;
    int nextId_ = 1;
    std::map<int, Pending> pending_;
};

}  // namespace felumora::net
