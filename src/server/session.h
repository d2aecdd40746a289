/*
 * Carries one client's connection from handshake to close. start() leads through the TLS
 * handshake, if there is one, and the WebSocket one; then read() and received() alternate, handing
 * messages to the hub, while send() feeds a queue that writeNext() empties one at a time. Pending
 * handlers hold a shared pointer to the session, which keeps it alive. It finishes through end(),
 * which cuts the socket, or shutdown(), which sends a close frame first; closed_ lets just one of
 * them act. Nothing here locks, so it must all run on the server's one thread.
 */
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>  // before Asio, whose coroutine header forgets it

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include "common/log.h"
#include "server/hub.h"
#include "server/server.h"

namespace felumora::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

using PlainSocket = websocket::stream<beast::tcp_stream>;
using SecureSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

/// What the server keeps of a session so that it can close it when stopping.
class Connection : public Client {
public:
    virtual void shutdown() = 0;
};

/// Where sessions report in and out.
struct Registry {
    Hub& hub;
    const Options& options;
    std::function<void(int)> ended;
};

/// One client's WebSocket: reads a message at a time and hands it to the hub, writes answers in order, and
/// drops the client when it breaks the protocol, floods, goes silent or stops reading.
template <class Socket>
class Session : public Connection, public std::enable_shared_from_this<Session<Socket>> {
public:
    template <class... Layers>
    Session(Registry& registry, int id, Layers&&... layers)
        : registry_(registry), socket_(std::forward<Layers>(layers)...), silence_(socket_.get_executor()) {
        number = id;
        tokens_ = registry.options.burst;
    }

    // The session must already be owned by a shared_ptr, since shared_from_this() throws
    // otherwise, so the constructor could not do this work.
    void start() {
        beast::get_lowest_layer(socket_).expires_after(std::chrono::seconds(10));
        if constexpr (std::is_same_v<Socket, SecureSocket>) {
            socket_.next_layer().async_handshake(asio::ssl::stream_base::server,
                                                 [self = this->shared_from_this()](beast::error_code error) {
                                                     if (error) return self->end("no TLS handshake");
                                                     self->accept();
                                                 });
        } else {
            accept();
        }
    }

    void send(std::string text) override {
        if (closed_ || doomed_) return;
        if (outgoing_.size() >= registry_.options.backlog) {
            // Dropped later, not inside the hub's loop over the room that is telling us.
            doomed_ = true;
            asio::post(socket_.get_executor(), [self = this->shared_from_this()] { self->drop("not reading"); });
            return;
        }
        outgoing_.push_back(std::move(text));
        // A size of 1 means the queue was empty and no write is running; otherwise the running
        // write's handler gets to this message in turn. A WebSocket stream does not allow two
        // writes at once.
        if (outgoing_.size() == 1) writeNext();
    }

    void shutdown() override {
        if (closed_) return;
        closed_ = true;
        // The hub's rooms keep plain Client pointers, so the hub must let go of this one while the
        // session still exists.
        registry_.hub.forget(*this);
        silence_.cancel();
        socket_.async_close(websocket::close_code::going_away, [self = this->shared_from_this()](beast::error_code) {
            beast::get_lowest_layer(self->socket_).close();
            self->registry_.ended(self->number);
        });
    }

private:
    void accept() {
        // The WebSocket stream has timeouts of its own, which must not compete with the one
        // start() set on the TCP layer. Ten seconds bound the handshake; idle time is left to
        // silence_.
        beast::get_lowest_layer(socket_).expires_never();
        socket_.set_option(
            websocket::stream_base::timeout{std::chrono::seconds(10), websocket::stream_base::none(), false});
        socket_.read_message_max(registry_.options.largestMessage);
        socket_.async_accept([self = this->shared_from_this()](beast::error_code error) {
            if (error) return self->end("no WebSocket handshake");
            log::info("#{} connected from {}", self->number, self->peerAddress());
            self->listen();
            self->read();
        });
    }

    std::string peerAddress() {
        beast::error_code error;
        const auto remote = beast::get_lowest_layer(socket_).socket().remote_endpoint(error);
        return error ? "?" : remote.address().to_string();
    }

    void read() {
        socket_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            self->received(error);
        });
    }

    void received(beast::error_code error) {
        // Closing the socket makes the pending read complete with an error, and by then the hub
        // has already forgotten this client.
        if (closed_) return;
        if (error == websocket::error::message_too_big) return drop("message too big");
        if (error) return end("closed");
        if (!socket_.got_text()) return drop("not text");
        if (!allowed()) return drop("flooding");
        listen();
        try {
            registry_.hub.receive(*this, beast::buffers_to_string(buffer_.data()));
        } catch (const ProtocolError& broken) {
            return drop(broken.what());
        }
        // async_read appends to the buffer, so without this the next message would arrive glued to
        // this one.
        buffer_.clear();
        if (!closed_) read();
    }

    /// A bucket of messages that fills at the allowed rate: a burst passes, a stream above the rate does not.
    bool allowed() {
        // With the defaults, a full bucket lets 200 messages through at once, and 0.1 s adds 5
        // more. A steady 60 a second drains it by 10 a second, so it runs dry after about 20 s.
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(now - lastMessage_).count();
        lastMessage_ = now;
        tokens_ = std::min(registry_.options.burst, tokens_ + elapsed * registry_.options.messagesPerSecond);
        if (tokens_ < 1) return false;
        tokens_ -= 1;
        return true;
    }

    /// Waits for the next message; the clients ping so that a quiet player is not taken for a lost one.
    void listen() {
        // Setting a new expiry cancels the previous wait, whose handler then gets an error and
        // does nothing, so an earlier deadline does not drop a client that has since spoken.
        silence_.expires_after(registry_.options.silence);
        silence_.async_wait([self = this->shared_from_this()](beast::error_code error) {
            if (!error) self->drop("silent too long");
        });
    }

    void writeNext() {
        socket_.text(true);
        // The buffer points into the front string, which must stay in place until the handler pops
        // it; push_back on a deque does not move it.
        socket_.async_write(asio::buffer(outgoing_.front()),
                            [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                if (error) return self->end("cannot write");
                                self->outgoing_.pop_front();
                                if (!self->outgoing_.empty()) self->writeNext();
                            });
    }

    void drop(const std::string& reason) { end("dropped: " + reason); }

    void end(const std::string& reason) {
        if (closed_) return;
        closed_ = true;
        log::info("#{} {}", number, reason);
        registry_.hub.forget(*this);
        // The pending wait holds a shared pointer and would keep the session in memory until the
        // timer expired.
        silence_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(socket_).socket().close(ignored);
        registry_.ended(number);
    }

    Registry& registry_;
    Socket socket_;
    asio::steady_timer silence_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outgoing_;
    bool closed_ = false;
    bool doomed_ = false;
    double tokens_ = 0;
    std::chrono::steady_clock::time_point lastMessage_ = std::chrono::steady_clock::now();
};

}  // namespace felumora::server
