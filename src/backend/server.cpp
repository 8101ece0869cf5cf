#include "backend/server.h"

#include "backend/backend.h"

#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>

namespace orvanta {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t largestBody = 1 << 20;
/// An open connection takes up a thread, and a game and its web view keep up to six each.
constexpr std::size_t connectionThreads = 32;
constexpr std::chrono::seconds idleTimeout{30};

void answer(Backend& backend, const httplib::Request& request, httplib::Response& response) {
    const HttpResponse reply = backend.handle({.method = request.method,
                                               .url = request.target,
                                               .headers = {request.headers.begin(), request.headers.end()},
                                               .body = request.body});
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

/// The library's own connection loop polls while it is idle and cannot be interrupted, which would cost
/// processor time in a quiet town and seconds at exit. This one sleeps, and can be hung up on.
class PromptServer : public httplib::Server {
public:
    /// Requests that have arrived are still answered.
    void hangUp() {
        stop();
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        for (const socket_t connection : connections_) ::shutdown(connection, SHUT_RD);
    }

private:
    bool process_and_close_socket(socket_t connection) override {
        if (track(connection)) {
            while (awaitRequest(connection) && serveRequest(connection)) {
            }
        }
        const std::scoped_lock lock(mutex_);
        connections_.erase(connection);
        return ::close(connection) == 0;
    }

    bool track(socket_t connection) {
        const std::scoped_lock lock(mutex_);
        connections_.insert(connection);
        return !stopping_;
    }

    static bool awaitRequest(socket_t connection) {
        pollfd watched{.fd = connection, .events = POLLIN};
        return ::poll(&watched, 1, static_cast<int>(Duration{idleTimeout}.count())) > 0;
    }

    /// Returns whether the connection stays open.
    bool serveRequest(socket_t connection) {
        bool closed = false;
        // Compressing an answer takes far longer than sending it over loopback.
        const auto uncompressed = [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); };
        const auto serve = [&](httplib::Stream& stream) {
            return process_request(stream, false, closed, uncompressed);
        };
        return httplib::detail::process_client_socket(connection, read_timeout_sec_, read_timeout_usec_,
                                                      write_timeout_sec_, write_timeout_usec_, serve) &&
               !closed;
    }

    std::mutex mutex_;
    std::set<socket_t> connections_;
    bool stopping_ = false;
};

void configure(httplib::Server& server, Backend& backend) {
    server.new_task_queue = [] { return new httplib::ThreadPool(connectionThreads); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_timeout(idleTimeout.count());
    server.set_keep_alive_max_count(std::numeric_limits<int>::max());
    server.set_payload_max_length(largestBody);
    // By default the port could be shared, and a second back end would silently take half the requests.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const httplib::Server::Handler handler = std::bind_front(answer, std::ref(backend));
    server.Get(".*", handler).Post(".*", handler).Put(".*", handler);
}

} // namespace

struct BackendServer::Listener {
    PromptServer server;
    int port = 0;
    std::thread thread;
};

BackendServer::BackendServer(Backend& backend, int port) : listener_(std::make_unique<Listener>()) {
    PromptServer& server = listener_->server;
    configure(server, backend);
    listener_->port = port == 0 ? server.bind_to_any_port(loopback) : port;
    if (listener_->port < 0 || (port != 0 && !server.bind_to_port(loopback, port))) {
        throw std::runtime_error(fmt::format("The back end cannot listen on {}:{}.", loopback, port));
    }
    listener_->thread = std::thread([&server] { server.listen_after_bind(); });
    // A server that is not running yet would ignore the request to stop.
    while (!server.is_running()) std::this_thread::yield();
}

BackendServer::~BackendServer() {
    listener_->server.hangUp();
    listener_->thread.join();
}

std::string BackendServer::address() const {
    return fmt::format("http://{}:{}", loopback, listener_->port);
}

} // namespace orvanta
