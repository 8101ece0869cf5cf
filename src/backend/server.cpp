#include "backend/server.h"

#include "backend/backend.h"
#include "backend/server_connection.h"
#include "backend/server_limits.h"
#include "backend/server_tidying.h"

#include <boost/asio/post.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace orvanta {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using namespace server_limits;

constexpr const char* loopback = "127.0.0.1";

/// Raises the process's limit on open files as far as it may go, and gives how many connections then leave
/// enough for the rest.
std::size_t connectionsToHold() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0) return fewestConnections;
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &files) != 0) ::getrlimit(RLIMIT_NOFILE, &files);
    }
    const auto limit = static_cast<std::size_t>(std::min<rlim_t>(files.rlim_cur, 1 << 30));
    const std::size_t spared = std::min(filesSpared, limit / 2);
    return std::clamp(limit - spared, fewestConnections, mostConnectionsEver);
}

Ipv4End endOf(const tcp::endpoint& endpoint) {
    return {endpoint.address().to_v4().to_uint(), endpoint.port()};
}

/// The back end is for the programs of the user who runs it: the game, its web view, and the pages that it
/// opens in that user's browser. Where the machine cannot tell, everyone is served.
bool isOwnUsers(Hub& hub, const tcp::socket& socket) {
    if (!hub.peers.canTell()) return true;
    beast::error_code failure;
    const auto peer = socket.remote_endpoint(failure);
    const auto local = socket.local_endpoint(failure);
    if (failure || !peer.address().is_v4()) return false;
    return hub.peers.ownerOf(endOf(peer), endOf(local)) == ::geteuid();
}

void acceptNext(Hub& hub) {
    hub.acceptor.async_accept([&hub](beast::error_code failure, tcp::socket socket) {
        if (failure == asio::error::operation_aborted || hub.stopping) return;
        if (failure) {
            // Such as when the process has run out of file descriptors: some will be closed soon.
            hub.acceptAgain.expires_after(acceptRetry);
            return hub.acceptAgain.async_wait([&hub](beast::error_code waited) {
                if (!waited && !hub.stopping) acceptNext(hub);
            });
        }
        // Closed before a byte is read, so that another user's connection costs nobody a place.
        if (!isOwnUsers(hub, socket)) {
            ++hub.strangersTurnedAway;
            failure = socket.close(failure);
            return acceptNext(hub);
        }
        // Without it, a small request waits for the acknowledgement of the last answer.
        failure = socket.set_option(tcp::no_delay(true), failure);
        if (hub.lines.size() >= hub.mostConnections) {
            Connection* const first = hub.lines.firstToGo();
            if (first == nullptr) {
                failure = socket.close(failure);
                return acceptNext(hub);
            }
            first->close();
        }
        std::make_shared<Connection>(hub, std::move(socket))->start();
        acceptNext(hub);
    });
}

/// The allocator keeps what a crowd of connections left, in pieces too small to give back by themselves.
void giveBackMemory(Hub& hub) {
    hub.mostHeldSinceGivenBack = std::max(hub.mostHeldSinceGivenBack, hub.lines.size());
    if (hub.mostHeldSinceGivenBack >= crowdWorthGivingBack &&
        hub.lines.size() < hub.mostHeldSinceGivenBack / 2) {
        ::malloc_trim(0);
        hub.mostHeldSinceGivenBack = hub.lines.size();
    }
}

/// In one line a while, so that a neighbour who knocks without end does not fill the log.
void reportStrangers(Hub& hub, std::chrono::steady_clock::time_point now) {
    if (hub.strangersTurnedAway == 0 || now - hub.strangersReported < strangersReportInterval) return;
    const auto count = std::exchange(hub.strangersTurnedAway, 0);
    hub.backend.report(fmt::format("Turned away {} connection{} of other users of this machine.", count,
                                   count == 1 ? "" : "s"));
    hub.strangersReported = now;
}

/// Closes the connections that have waited too long for their next request, or for all of it. Those that
/// linger, and those that are busy, end by deadlines of their own.
void sweep(Hub& hub) {
    const auto now = std::chrono::steady_clock::now();
    for (const Line line : {Line::Unsent, Line::Idle, Line::Playing}) {
        auto& members = hub.lines[line];
        while (!members.empty() && now - members.front()->idleSince() >= idleTimeout)
            members.front()->close();
    }
    giveBackMemory(hub);
    reportStrangers(hub, now);
    hub.idleSweep.expires_after(idleSweepInterval);
    hub.idleSweep.async_wait([&hub](beast::error_code waited) {
        if (!waited && !hub.stopping) sweep(hub);
    });
}

void listen(tcp::acceptor& acceptor, int port) {
    const tcp::endpoint endpoint(asio::ip::make_address(loopback), static_cast<asio::ip::port_type>(port));
    acceptor.open(endpoint.protocol());
    // Not the port sharing that would let a second back end silently take half the requests.
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
}

} // namespace

struct BackendServer::Listener {
    explicit Listener(Backend& backend) : hub{.backend = backend}, tidying(orvanta::tidying(backend)) {}

    Hub hub;
    std::jthread tidying;
    /// Last, so that it is joined before the hub goes.
    std::jthread network;
};

BackendServer::BackendServer(Backend& backend, int port, std::size_t mostConnections)
    : listener_(std::make_unique<Listener>(backend)) {
    Hub& hub = listener_->hub;
    hub.mostConnections = mostConnections > 0 ? mostConnections : connectionsToHold();
    try {
        listen(hub.acceptor, port);
    } catch (const boost::system::system_error&) {
        throw std::runtime_error(fmt::format("The back end cannot listen on {}:{}.", loopback, port));
    }
    hub.own.port = hub.acceptor.local_endpoint().port();
    if (!hub.peers.canTell()) {
        backend.report(
            "This machine does not tell which user holds the other end of a connection, so the back "
            "end serves every program that reaches it.");
    }
    acceptNext(hub);
    sweep(hub);
    listener_->network = std::jthread([&hub] { hub.network.run(); });
}

BackendServer::~BackendServer() {
    Hub& hub = listener_->hub;
    try {
        asio::post(hub.network, [&hub] {
            hub.stopping = true;
            hub.acceptor.close();
            hub.acceptAgain.cancel();
            hub.idleSweep.cancel();
            hub.drain.stop();
            for (const auto& connection : hub.lines.all()) connection->hangUp();
        });
    } catch (const std::exception&) {
        // Threads that cannot be stopped would go on with a back end that is gone.
        std::terminate();
    }
}

std::string BackendServer::address() const {
    return fmt::format("http://{}:{}", loopback, listener_->hub.own.port);
}

} // namespace orvanta
