/*
 * Accepts connections, plain or TLS, and serves the rooms and the ranking from one io_context. An
 * accepted socket becomes a session that talks to the shared hub and lives through its pending
 * handlers; the server remembers it by number with a weak pointer, and the session reports its end
 * through the registry. Stopping closes the acceptor, asks the sessions to close and stops io once
 * they are gone or a one-second timer fires. Server::stop() posts this work to the thread inside
 * run() instead of doing it itself.
 */
#include "server/server.h"

#include <map>
#include <stdexcept>

#include "server/session.h"

namespace felumora::server {

struct Server::Impl {
    explicit Impl(const Options& given)
        : options(given),
          store(given.database),
          hub(store),
          registry{hub, options, [this](int number) { ended(number); }},
          acceptor(io),
          signals(io),
          guard(io) {
        // Either path switches TLS on, so giving just one fails at start instead of quietly
        // serving without encryption.
        if (!options.certificate.empty() || !options.key.empty()) loadCertificate();
        const asio::ip::tcp::endpoint where(asio::ip::make_address(options.host), options.port);
        acceptor.open(where.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(where);
        acceptor.listen();
        log::info("listening on {}:{}{}", options.host, acceptor.local_endpoint().port(), tls ? " with TLS" : "");
    }

    void loadCertificate() {
        if (options.certificate.empty() || options.key.empty())
            throw std::runtime_error("TLS needs both a certificate and a key");
        tls.emplace(asio::ssl::context::tls_server);
        tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                         asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
        tls->use_certificate_chain_file(options.certificate.string());
        tls->use_private_key_file(options.key.string(), asio::ssl::context::pem);
    }

    void acceptNext() {
        acceptor.async_accept([this](beast::error_code error, asio::ip::tcp::socket socket) {
            if (error) return;  // closed for the stop
            const int number = ++lastNumber;
            std::shared_ptr<Connection> session;
            if (tls) {
                auto made = std::make_shared<Session<SecureSocket>>(registry, number, std::move(socket), *tls);
                made->start();
                session = made;
            } else {
                auto made = std::make_shared<Session<PlainSocket>>(registry, number, std::move(socket));
                made->start();
                session = made;
            }
            // start() only launches asynchronous work, whose handlers do not run inside the call
            // that starts them, so ended() cannot come before this entry exists.
            sessions[number] = session;
            acceptNext();
        });
    }

    void ended(int number) {
        sessions.erase(number);
        // The last session to finish during a stop cancels the timer; the handler ignores the
        // error and stops io at once instead of waiting out the second.
        if (stopping && sessions.empty()) guard.cancel();
    }

    void stop() {
        if (stopping) return;
        stopping = true;
        log::info("stopping");
        beast::error_code ignored;
        acceptor.close(ignored);
        signals.cancel(ignored);
        // A client that does not answer our close frame gets a second, then the stop goes on without it.
        guard.expires_after(std::chrono::seconds(1));
        guard.async_wait([this](beast::error_code) { io.stop(); });
        auto closing = sessions;
        for (auto& [number, session] : closing)
            if (auto alive = session.lock()) alive->shutdown();
        if (sessions.empty()) guard.cancel();
    }

    // The context goes before what its pending handlers may still point at.
    Options options;
    std::optional<asio::ssl::context> tls;
    Store store;
    Hub hub;
    // Holds references to hub and to the options member, so both are declared before it.
    Registry registry;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    asio::signal_set signals;
    asio::steady_timer guard;
    std::map<int, std::weak_ptr<Connection>> sessions;
    int lastNumber = 0;
    bool stopping = false;
};

Server::Server(const Options& options) : impl_(std::make_unique<Impl>(options)) {}

Server::~Server() = default;

std::uint16_t Server::port() const {
    // After a stop the acceptor is closed and the configured port comes back, which is 0 if any
    // free port was asked for.
    return impl_->acceptor.is_open() ? impl_->acceptor.local_endpoint().port() : impl_->options.port;
}

void Server::run() {
    Impl& impl = *impl_;
    if (impl.options.stopOnSignals) {
        impl.signals.add(SIGTERM);
        impl.signals.add(SIGINT);
        impl.signals.async_wait([&impl](beast::error_code error, int) {
            if (!error) impl.stop();
        });
    }
    impl.acceptNext();
    impl.io.run();
    log::info("stopped");
}

void Server::stop() {
    // Called before run(), the posted stop waits in io and takes effect once run() starts.
    asio::post(impl_->io, [this] { impl_->stop(); });
}

// server_ is built before thread_, so a failure to open the database or to listen reaches the
// caller before a thread exists.
BackgroundServer::BackgroundServer(const Options& options) : server_(options), thread_([this] { server_.run(); }) {}

BackgroundServer::~BackgroundServer() {
    server_.stop();
    thread_.join();
}

}  // namespace felumora::server
