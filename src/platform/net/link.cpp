/*
 * Runs one WebSocket connection at a time, plain or over TLS, without blocking the caller. Opening
 * goes through name lookup, TCP connect, an optional TLS handshake and the WebSocket handshake,
 * each started by the handler of the one before; then reads repeat and queued messages go out one
 * by one. The handlers run inside Link::poll(), on the thread that calls it, so the shared state
 * needs no locks. Events travel from the session through its sink to the link's listener, and
 * dropping the sink silences a session whose last handlers are still to come.
 */
#include "platform/net/link.h"

#include <chrono>
#include <deque>
#include <utility>  // before Asio, whose coroutine header forgets it

#include <openssl/ssl.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

namespace felumora::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

using PlainSocket = websocket::stream<beast::tcp_stream>;
using SecureSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// Spent twice: once on TCP connect and TLS together, so a connect of 4 seconds leaves 6 for TLS,
// and once more on the WebSocket handshake. Name lookup is not covered.
constexpr auto connectTime = std::chrono::seconds(10);

/// What a connection tells its link. It is dropped at close(), so nothing reaches a closed link.
struct Sink {
    std::function<void()> opened;
    std::function<void(std::string)> received;
    std::function<void(std::string)> lost;
};

class Connection {
public:
    virtual ~Connection() = default;
    virtual void start() = 0;
    virtual void send(std::string text) = 0;
    virtual void close() = 0;
    bool open = false;
};

// The connection itself, for either socket type. Each pending operation holds a shared pointer to
// the session, so it outlives the link's own pointer until the last handler has run. It must
// therefore be created by make_shared, and the work begins in start() because shared_from_this()
// cannot be used in a constructor.
template <class Socket>
class Session : public Connection, public std::enable_shared_from_this<Session<Socket>> {
public:
    Session(asio::io_context& io, ServerAddress address, std::shared_ptr<Sink> sink,
            std::shared_ptr<asio::ssl::context> tls = nullptr)
        : tls_(std::move(tls)), resolver_(io), socket_(makeSocket(io)), address_(std::move(address)), sink_(sink) {}

    void start() override {
        resolver_.async_resolve(address_.host, address_.port,
                                [self = this->shared_from_this()](beast::error_code error, auto found) {
                                    if (error) return self->fail("cannot find " + self->address_.host);
                                    self->connect(found);
                                });
    }

    void send(std::string text) override {
        outgoing_.push_back(std::move(text));
        // Before the handshake ends messages only queue up; handshake() sends them once the socket
        // is open.
        if (open && !writing_) writeNext();
    }

    void close() override {
        // The sink goes first: closing the socket makes pending operations end with an error, and
        // fail() then finds no sink and reports nothing.
        sink_.reset();
        beast::error_code ignored;
        resolver_.cancel();
        beast::get_lowest_layer(socket_).socket().close(ignored);
    }

private:
    // Reads tls_ while the members are being built, so tls_ must stay declared before socket_.
    Socket makeSocket(asio::io_context& io) {
        if constexpr (std::is_same_v<Socket, SecureSocket>)
            return Socket(io, *tls_);
        else
            return Socket(io);
    }

    void connect(const asio::ip::tcp::resolver::results_type& found) {
        beast::get_lowest_layer(socket_).expires_after(connectTime);
        beast::get_lowest_layer(socket_).async_connect(
            found, [self = this->shared_from_this()](beast::error_code error, auto) {
                if (error) return self->fail("cannot connect: " + error.message());
                self->secure();
            });
    }

    void secure() {
        if constexpr (std::is_same_v<Socket, SecureSocket>) {
            SSL* tls = socket_.next_layer().native_handle();
            // Names the wanted host in the handshake, for servers that hold several certificates.
            // The next line also requires the certificate to match that host, except on loopback,
            // where Link::open() turns verification off.
            SSL_set_tlsext_host_name(tls, address_.host.c_str());
            if (!isLoopback(address_.host)) SSL_set1_host(tls, address_.host.c_str());
            socket_.next_layer().async_handshake(asio::ssl::stream_base::client,
                                                 [self = this->shared_from_this()](beast::error_code error) {
                                                     if (error) return self->fail("TLS: " + error.message());
                                                     self->handshake();
                                                 });
        } else {
            handshake();
        }
    }

    void handshake() {
        // From here the WebSocket layer keeps its own time-outs, and the two must not run
        // together. It has no idle limit, so a quiet connection stays open; unanswered requests
        // are timed by the channel.
        beast::get_lowest_layer(socket_).expires_never();
        socket_.set_option(websocket::stream_base::timeout{connectTime, websocket::stream_base::none(), false});
        const std::string host = address_.host + ':' + address_.port;
        socket_.async_handshake(host, address_.path, [self = this->shared_from_this()](beast::error_code error) {
            if (error) return self->fail("no WebSocket: " + error.message());
            self->open = true;
            // The opened listener may send at once; only one write is ever under way.
            if (self->sink_) self->sink_->opened();
            self->read();
            // Sends what was queued while connecting, unless a send from the opened listener has
            // already started the writing.
            if (!self->outgoing_.empty() && !self->writing_) self->writeNext();
        });
    }

    void read() {
        socket_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->fail("connection lost: " + error.message());
            std::string text = beast::buffers_to_string(self->buffer_.data());
            // Reads append to the buffer, so without this the next message would begin with this
            // one.
            self->buffer_.clear();
            if (self->sink_) self->sink_->received(std::move(text));
            // The listener may have closed the link while handling the message; then no further
            // read is started.
            if (self->sink_) self->read();
        });
    }

    void writeNext() {
        writing_ = true;
        socket_.text(true);
        // The write refers to the front string without copying it, so the string stays queued
        // until the write completes. A deque keeps its elements in place when send() appends,
        // which a vector would not.
        socket_.async_write(asio::buffer(outgoing_.front()),
                            [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                self->writing_ = false;
                                if (error) return self->fail("cannot send: " + error.message());
                                self->outgoing_.pop_front();
                                if (!self->outgoing_.empty()) self->writeNext();
                            });
    }

    void fail(std::string why) {
        open = false;
        // A broken connection can fail both the read and the write; taking the sink out makes the
        // first one report and the second stay silent. The local pointer keeps the callbacks alive
        // while lost runs.
        if (auto sink = std::exchange(sink_, nullptr)) {
            close();
            sink->lost(std::move(why));
        }
    }

    std::shared_ptr<asio::ssl::context> tls_;  // lives as long as the socket that uses it
    asio::ip::tcp::resolver resolver_;
    Socket socket_;
    ServerAddress address_;
    std::shared_ptr<Sink> sink_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outgoing_;
    bool writing_ = false;
};

}  // namespace

struct Link::Impl {
    Events events;
    asio::io_context io;
    std::shared_ptr<Connection> connection;

    void dropConnection() {
        // The pointer is cleared before the old connection closes, so the link already counts as
        // inactive.
        if (auto old = std::exchange(connection, nullptr)) old->close();
    }
};

Link::Link(Events events) : impl_(std::make_unique<Impl>()) {
    impl_->events = std::move(events);
}

Link::~Link() {
    impl_->dropConnection();
}

// Replaces any earlier connection without a lost event. From here active() is true, while isOpen()
// waits for the WebSocket handshake.
void Link::open(const ServerAddress& address) {
    Impl& impl = *impl_;
    impl.dropConnection();
    auto sink = std::make_shared<Sink>();
    // The callbacks refer to Impl, which lives on the heap at a fixed address.
    sink->opened = [&impl] {
        if (impl.events.opened) impl.events.opened();
    };
    sink->received = [&impl](std::string text) {
        if (impl.events.received) impl.events.received(std::move(text));
    };
    sink->lost = [&impl](std::string why) {
        // Cleared before the listener hears of it, so the listener finds the link inactive and may
        // open it again at once. The session survives this through the handler that is running.
        impl.connection.reset();
        if (impl.events.lost) impl.events.lost(std::move(why));
    };
    if (address.secure) {
        auto tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        if (isLoopback(address.host)) {
            tls->set_verify_mode(asio::ssl::verify_none);
        } else {
            tls->set_default_verify_paths();
            tls->set_verify_mode(asio::ssl::verify_peer);
        }
        impl.connection = std::make_shared<Session<SecureSocket>>(impl.io, address, sink, tls);
    } else {
        impl.connection = std::make_shared<Session<PlainSocket>>(impl.io, address, sink);
    }
    impl.connection->start();
}

void Link::send(std::string text) {
    // Without a connection the text is dropped; the channel checks active() first.
    if (impl_->connection) impl_->connection->send(std::move(text));
}

void Link::close() {
    impl_->dropConnection();
}

bool Link::active() const {
    return impl_->connection != nullptr;
}

bool Link::isOpen() const {
    return impl_->connection && impl_->connection->open;
}

void Link::poll() {
    // An io_context that has run out of work stays stopped, and poll() would then do nothing
    // without this restart. poll() itself runs only the handlers that are ready and does not wait.
    impl_->io.restart();
    impl_->io.poll();
}

}  // namespace felumora::net
