#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

namespace felumora::server {

/// A bare WebSocket client that says exactly what a test tells it to, well-formed or not.
class Wire {
public:
    explicit Wire(unsigned short port) : socket_(io_) {
        namespace asio = boost::asio;
        boost::beast::get_lowest_layer(socket_).connect(
            asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        socket_.handshake("127.0.0.1", "/");
    }

    void sendText(const std::string& text) {
        socket_.text(true);
        boost::beast::error_code ignored;
        socket_.write(boost::asio::buffer(text), ignored);
    }

    void sendBinary(const std::string& bytes) {
        socket_.binary(true);
        boost::beast::error_code ignored;
        socket_.write(boost::asio::buffer(bytes), ignored);
    }

    /// Sends a request and returns its answer, skipping news that comes before it.
    nlohmann::json ask(nlohmann::json request) {
        request["id"] = ++lastId_;
        sendText(request.dump());
        for (int i = 0; i < 100; ++i) {
            auto message = next();
            if (!message) return nullptr;
            if (message->contains("re") && (*message)["re"] == lastId_) return *message;
        }
        return nullptr;
    }

    /// The next message, or nothing when the server closed the connection (or stayed silent for 5 s).
    std::optional<nlohmann::json> next() {
        boost::beast::flat_buffer buffer;
        boost::beast::error_code error;
        boost::beast::get_lowest_layer(socket_).expires_after(std::chrono::seconds(5));
        socket_.read(buffer, error);
        timedOut_ = error == boost::beast::error::timeout;
        if (error) return std::nullopt;
        return nlohmann::json::parse(boost::beast::buffers_to_string(buffer.data()));
    }

    /// True when the server has dropped us: reading ends in an error rather than in a message.
    bool dropped() {
        for (int i = 0; i < 1000; ++i)
            if (!next()) return !timedOut_;
        return false;
    }

private:
    boost::asio::io_context io_;
    boost::beast::websocket::stream<boost::beast::tcp_stream> socket_;
    int lastId_ = 0;
    bool timedOut_ = false;
};

}  // namespace felumora::server
