/*
 * Pairs requests with answers by number and sees that waiting ones end. A request is stored in the
 * pending map until an answer, a refusal, its deadline or the end of the link takes it out.
 * Entries leave the map before their callbacks run, so a callback may make new requests or close
 * the channel.
 */
#include "platform/net/channel.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

namespace felumora::net {

Channel::Channel(std::chrono::milliseconds timeout)
    : timeout_(timeout),
      link_({
          [this] {
              if (onOpened) onOpened();
          },
          [this](std::string text) { received(text); },
          [this](std::string why) {
              // Old requests fail before onLost runs, so a request made from onLost is not failed
              // along with them.
              failAll("connection lost", why);
              if (onLost) onLost(why);
          },
      }) {}

void Channel::request(const std::string& op, Json fields, Answer answered, Failed failed) {
    if (!link_.active()) {
        // Told in a later poll, like every other answer.
        const int id = nextId_++;
        // The earliest possible time has passed at any poll, and also marks the request as never
        // sent.
        pending_[id] = {op, std::move(answered), std::move(failed), std::chrono::steady_clock::time_point::min()};
        return;
    }
    const int id = nextId_++;
    // Written last, so these two replace fields of the same name.
    fields["op"] = op;
    fields["id"] = id;
    link_.send(fields.dump());
    pending_[id] = {op, std::move(answered), std::move(failed), std::chrono::steady_clock::now() + timeout_};
}

void Channel::close(const std::string& why) {
    // Closing the link does not report a loss, so the waiting requests must be failed here, and
    // onLost stays silent.
    link_.close();
    failAll("connection closed", why);
}

void Channel::poll() {
    // The link goes first, so an answer that has already arrived wins over a deadline that has
    // just passed.
    link_.poll();
    const auto now = std::chrono::steady_clock::now();
    std::vector<int> late;
    for (const auto& [id, waiting] : pending_)
        if (waiting.deadline <= now) late.push_back(id);
    for (const int id : late) {
        const auto found = pending_.find(id);
        // An earlier callback in this loop may have closed the channel and so failed this request
        // already.
        if (found == pending_.end()) continue;
        Pending waiting = std::move(found->second);
        pending_.erase(found);
        const bool unsent = waiting.deadline == std::chrono::steady_clock::time_point::min();
        if (waiting.failed)
            waiting.failed(unsent ? NetError{"not connected", waiting.op + ": not connected to the server"}
                                  : NetError{"timed out",
                                             fmt::format("{}: no answer within {} ms", waiting.op, timeout_.count())});
    }
}

void Channel::received(const std::string& text) {
    Json message = Json::parse(text, nullptr, false);
    if (message.is_discarded() || !message.is_object()) return close("the server sent a broken message");
    const auto re = message.find("re");
    if (re == message.end()) {
        if (onEvent) onEvent(message);
        return;
    }
    if (!re->is_number_integer()) return;
    const auto found = pending_.find(re->get<int>());
    if (found == pending_.end()) return;  // timed out already
    Pending waiting = std::move(found->second);
    pending_.erase(found);
    const auto ok = message.find("ok");
    // Only the boolean true is success; a missing ok or the number 1 is a refusal.
    if (ok != message.end() && *ok == true) {
        if (waiting.answered) waiting.answered(message);
    } else if (waiting.failed) {
        const auto error = message.find("error");
        const std::string why = error != message.end() && error->is_string() ? error->get<std::string>() : "refused";
        waiting.failed({why, waiting.op + " refused: " + why});
    }
}

void Channel::failAll(const std::string& message, const std::string& why) {
    // Requests made by these callbacks land in the fresh map and are kept.
    auto waiting = std::exchange(pending_, {});
    for (auto& [id, request] : waiting)
        if (request.failed) request.failed({message, request.op + ": " + why});
}

}  // namespace felumora::net
