#pragma once

#include "backend/server_checks.h"
#include "backend/server_drain.h"
#include "backend/server_lines.h"
#include "backend/server_peers.h"
#include "backend/server_workers.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <memory>
#include <optional>

namespace orvanta {

class Backend;

/// What the connections share. Touched on the network thread only, but for the workers.
struct Hub {
    Backend& backend;
    server_checks::OwnAddress own;
    boost::asio::io_context network;
    Workers workers{server_limits::requestThreads};
    boost::asio::ip::tcp::acceptor acceptor{network};
    boost::asio::steady_timer acceptAgain{network};
    boost::asio::steady_timer idleSweep{network};
    ConnectionLines lines;
    Drain drain{network};
    PeerOwners peers;
    /// Leaves files for the database and the game.
    std::size_t mostConnections = 0;
    /// The most connections held at once since the memory was last given back.
    std::size_t mostHeldSinceGivenBack = 0;
    /// Of other users, since they were last reported.
    std::size_t strangersTurnedAway = 0;
    std::chrono::steady_clock::time_point strangersReported;
    bool stopping = false;
};

/// One client's connection, kept alive between requests. All of it runs on the network thread, except the
/// back end's answer, which is worked out on a worker.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Clock = std::chrono::steady_clock;

    Connection(Hub& hub, boost::asio::ip::tcp::socket socket) : hub_(hub), stream_(std::move(socket)) {}

    /// Joins the lines, and waits for the first request.
    void start();
    /// A request that is being answered still gets its answer.
    void hangUp();
    void close();

    ConnectionState state() const { return state_; }
    /// From when the connection last waited for a request: that one must arrive whole by its idle time.
    Clock::time_point idleSince() const { return idleSince_; }

private:
    /// The one place where a connection moves between its lines.
    void become(ConnectionState state);

    void awaitRequest();
    void readHeader();
    void onHeader(boost::beast::error_code failure);
    void readBody();
    void answer();
    void send(bool authorised);
    void refuse(const server_checks::HttpRefusal& refusal);
    void linger();
    void shutDown(boost::asio::ip::tcp::socket::shutdown_type direction);

    Hub& hub_;
    ConnectionState state_ = ConnectionState::Awaiting;
    Standing standing_ = Standing::Stranger;
    Line line_ = Line::Unsent;
    /// None once closed.
    std::optional<ConnectionLines::Place> place_;
    Clock::time_point idleSince_;
    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    // Held only while a request is read or answered, so that an idle connection costs little.
    std::unique_ptr<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
    std::unique_ptr<boost::beast::http::response<boost::beast::http::empty_body>> interim_;
    std::unique_ptr<boost::beast::http::response<boost::beast::http::string_body>> response_;
    /// Only for a refused request's leftovers, so that an idle connection costs little.
    std::unique_ptr<boost::asio::steady_timer> lingerEnd_;
    std::size_t lingered_ = 0;
    boost::beast::error_code ignored_;
};

} // namespace orvanta
