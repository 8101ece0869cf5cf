#include "backend/server.h"

#include "backend/backend.h"
#include "backend/server_limits.h"
#include "engine/loopback.h"
#include "engine/text.h"
#include "services/protocol.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <ranges>
#include <set>
#include <stop_token>
#include <thread>

namespace orvanta {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace server_limits;

constexpr const char* loopback = "127.0.0.1";
struct Refusal {
    http::status status;
    std::string message;
};

/// The hosts and origins by which the back end's own game and pages reach it: this machine, at its port. Any
/// other could be a page that a browser was tricked into sending here.
struct OwnAddress {
    int port = 0;

    bool isHost(std::string_view host) const {
        const auto authority = authorityOf(host);
        return authority && authority->port == port && isLoopbackHost(authority->host);
    }
    bool isOrigin(std::string_view origin) const {
        constexpr std::string_view scheme = "http://";
        return origin.starts_with(scheme) && isHost(origin.substr(scheme.size()));
    }
};

/// Fields that a request may have once at most, since two could be read differently by two readers: one
/// might charge the player of the first token or key, another the second.
constexpr std::array<std::string_view, 6> singleFields{
    "Host", "Origin", "Content-Length", "Authorization", "Transfer-Encoding", idempotencyKeyHeader};

/// The one coding of a body that the back end reads.
std::optional<Refusal> refusalOfCoding(std::string_view codings) {
    bool chunkedOnce = false;
    for (const auto coding : std::views::split(codings, ',')) {
        const std::string_view name = trim(std::string_view(coding.begin(), coding.end()));
        if (!equalsIgnoringCase(name, "chunked")) {
            return Refusal{http::status::not_implemented, "A body may be sent as it is, or chunked alone."};
        }
        if (std::exchange(chunkedOnce, true)) {
            return Refusal{http::status::bad_request, "The body is said to be chunked twice."};
        }
    }
    return std::nullopt;
}

std::optional<Refusal> refusalOf(const http::request_parser<http::string_body>::value_type& header,
                                 const OwnAddress& own) {
    const bool repeated =
        std::ranges::any_of(singleFields, [&](std::string_view field) { return header.count(field) > 1; });
    if (repeated ||
        (header.count(http::field::content_length) > 0 && header.count(http::field::transfer_encoding) > 0)) {
        return Refusal{http::status::bad_request, "The request has a header twice, or two lengths."};
    }
    const auto length = header.find(http::field::content_length);
    if (length != header.end() && !std::ranges::all_of(length->value(), isAsciiDigit)) {
        return Refusal{http::status::bad_request, "The length of the body is not one number."};
    }
    const auto coding = header.find(http::field::transfer_encoding);
    if (coding != header.end()) {
        if (auto refusal = refusalOfCoding(coding->value())) return refusal;
    }
    if (!own.isHost(header[http::field::host])) {
        return Refusal{http::status::forbidden, "This back end answers only at its own address."};
    }
    const auto origin = header.find(http::field::origin);
    if (origin != header.end() && !own.isOrigin(origin->value())) {
        return Refusal{http::status::forbidden, "Only the back end's own pages may call it."};
    }
    return std::nullopt;
}

Refusal refusalOf(beast::error_code failure) {
    if (failure == http::error::body_limit) {
        return {http::status::payload_too_large,
                fmt::format("A body may have at most {} bytes.", largestBody)};
    }
    if (failure == http::error::header_limit) return {http::status::bad_request, "The header is too large."};
    return {http::status::bad_request, "The request cannot be read."};
}

HttpRequest requestOf(const http::request<http::string_body>& message) {
    HttpRequest request{.method = std::string(message.method_string()),
                        .url = std::string(message.target()),
                        .body = message.body()};
    for (const auto& field : message) request.headers[std::string(field.name_string())] = field.value();
    return request;
}

/// Threads that work out the back end's answers. The one that became idle last takes the next request, so
/// that a game's calls one after another find its caches warm: a pool that woke any of its threads cost half
/// a millisecond a call.
class Workers {
public:
    explicit Workers(std::size_t count) {
        for (std::size_t made = 0; made < count; ++made) threads_.emplace_back([this] { work(); });
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// Does the jobs that were given, and then stops.
    ~Workers() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            for (Worker* worker : idle_) worker->wake.notify_one();
        }
        for (std::thread& thread : threads_) thread.join();
    }

    void give(std::function<void()> job) {
        const std::scoped_lock lock(mutex_);
        if (idle_.empty()) return waiting_.push_back(std::move(job));
        Worker* worker = idle_.back();
        idle_.pop_back();
        worker->job = std::move(job);
        worker->wake.notify_one();
    }

private:
    struct Worker {
        std::condition_variable wake;
        std::function<void()> job;
    };

    void work() {
        Worker self;
        std::unique_lock lock(mutex_);
        while (true) {
            if (!waiting_.empty()) {
                self.job = std::move(waiting_.front());
                waiting_.pop_front();
            } else if (stopping_) {
                return;
            } else {
                idle_.push_back(&self);
                self.wake.wait(lock, [&] { return self.job || stopping_; });
                if (!self.job) std::erase(idle_, &self);
            }
            if (!self.job) continue;
            const auto job = std::exchange(self.job, nullptr);
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::vector<Worker*> idle_;
    std::deque<std::function<void()>> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

class Connection;

/// Of the connections that are not being answered, which go first when a newcomer needs a place.
enum class Standing {
    /// Has not yet sent a whole request: a client that is slow on purpose looks just like this.
    Unproven,
    /// Has been answered, though never a signed-in player's call.
    Answered,
    /// Carries a signed-in player's calls. The one answered last goes last.
    Playing,
};
constexpr std::size_t standings = 3;

/// What the connections share.
struct Hub {
    Backend& backend;
    OwnAddress own;
    asio::io_context network;
    Workers workers{requestThreads};
    tcp::acceptor acceptor{network};
    asio::steady_timer acceptAgain{network};
    asio::steady_timer idleSweep{network};
    /// Touched on the network thread only.
    std::set<std::shared_ptr<Connection>> connections;
    /// Those not being answered, by standing, each the longest waiting first.
    std::array<std::list<Connection*>, standings> waiting;
    /// For what refused requests still send, which is read and dropped. Any connection may read into it.
    std::array<char, drainSize> drain{};
    /// Leaves files for the database and the game.
    std::size_t mostConnections = 0;
    /// The most connections held since the memory was last given back.
    std::size_t crowd = 0;
    bool stopping = false;
};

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

/// One client's connection, kept alive between requests. All of it runs on the network thread, except the
/// back end's answer, which is worked out on a worker.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Hub& hub, tcp::socket socket) : hub_(hub), stream_(std::move(socket)) {}

    void start() { awaitRequest(); }

    /// A request that is being answered still gets its answer.
    void hangUp() {
        if (!answering_) shutDown(tcp::socket::shutdown_receive);
    }

    /// While the connection waits for its next request.
    std::chrono::steady_clock::time_point idleSince;

    void close() {
        const auto self = shared_from_this();
        leaveWaiting();
        ignored_ = stream_.socket().close(ignored_);
        hub_.connections.erase(self);
    }

private:
    /// Until the next request starts to arrive, the connection holds no parser and no buffer. It is idle
    /// until the request's header is in, and the hub closes it if that takes too long.
    void awaitRequest() {
        parser_.reset();
        interim_.reset();
        response_.reset();
        idleSince = std::chrono::steady_clock::now();
        joinWaiting(standing_);
        if (buffer_.size() > 0) return readHeader();
        buffer_.shrink_to_fit();
        stream_.socket().async_wait(tcp::socket::wait_read,
                                    [self = shared_from_this()](beast::error_code failure) {
                                        if (failure || self->hub_.stopping) return self->close();
                                        self->readHeader();
                                    });
    }

    /// Once a request starts to arrive, the connection goes first at the cap until all of it is in, whatever
    /// it carried before: otherwise a signed-in neighbour could hold many connections with a header each.
    void readHeader() {
        leaveWaiting();
        joinWaiting(Standing::Unproven);
        parser_ = std::make_unique<http::request_parser<http::string_body>>();
        parser_->body_limit(largestBody);
        parser_->header_limit(largestHeader);
        stream_.expires_at(idleSince + idleTimeout);
        http::async_read_header(
            stream_, buffer_, *parser_,
            [self = shared_from_this()](beast::error_code failure, std::size_t) { self->onHeader(failure); });
    }

    void joinWaiting(Standing line) {
        waitingLine_ = line;
        auto& waiting = hub_.waiting.at(static_cast<std::size_t>(line));
        waitingPlace_ = waiting.insert(waiting.end(), this);
    }

    void leaveWaiting() {
        if (waitingPlace_) {
            hub_.waiting.at(static_cast<std::size_t>(waitingLine_))
                .erase(*std::exchange(waitingPlace_, std::nullopt));
        }
    }

    void onHeader(beast::error_code failure) {
        // Still one that may go at the cap until its body is in, with the deadline of when it fell idle.
        if (failure == http::error::end_of_stream || failure == beast::error::timeout ||
            failure == asio::error::operation_aborted || failure == asio::error::connection_reset ||
            hub_.stopping) {
            return close();
        }
        if (failure) return refuse(refusalOf(failure));
        if (const auto refusal = refusalOf(parser_->get(), hub_.own)) return refuse(*refusal);
        if (equalsIgnoringCase(parser_->get()[http::field::expect], "100-continue")) {
            interim_ = std::make_unique<http::response<http::empty_body>>(http::status::continue_,
                                                                          parser_->get().version());
            return http::async_write(stream_, *interim_,
                                     [self = shared_from_this()](beast::error_code failure, std::size_t) {
                                         if (failure) return self->close();
                                         self->readBody();
                                     });
        }
        readBody();
    }

    void readBody() {
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code failure, std::size_t) {
                             if (failure == beast::error::timeout || self->hub_.stopping)
                                 return self->close();
                             if (failure) return self->refuse(refusalOf(failure));
                             self->answer();
                         });
    }

    void answer() {
        leaveWaiting();
        answering_ = true;
        // Keeps the network running until the answer is sent.
        auto work = std::make_shared<asio::executor_work_guard<asio::io_context::executor_type>>(
            hub_.network.get_executor());
        hub_.workers.give([self = shared_from_this(), work] {
            const auto& request = self->parser_->get();
            const HttpResponse reply = self->hub_.backend.handle(requestOf(request));
            self->response_ = std::make_unique<http::response<http::string_body>>(
                static_cast<http::status>(reply.status), request.version());
            auto& response = *self->response_;
            response.set(http::field::content_type, reply.contentType);
            for (const auto& [name, value] : reply.headers) response.set(name, value);
            response.body() = reply.body;
            response.keep_alive(request.keep_alive());
            asio::post(work->get_executor(), [self] { self->send(); });
        });
    }

    void send() {
        answering_ = false;
        if (response_->result_int() < 300 && parser_->get().count(http::field::authorization) > 0) {
            standing_ = Standing::Playing;
        } else if (standing_ == Standing::Unproven) {
            standing_ = Standing::Answered;
        }
        const bool again = response_->keep_alive() && !hub_.stopping;
        response_->keep_alive(again);
        response_->prepare_payload();
        stream_.expires_after(writeTimeout);
        http::async_write(stream_, *response_,
                          [self = shared_from_this(), again](beast::error_code failure, std::size_t) {
                              if (failure || !again) return self->close();
                              self->awaitRequest();
                          });
    }

    /// Answers with the protocol's error body, and ends the connection: what follows cannot be trusted.
    void refuse(const Refusal& refusal) {
        leaveWaiting();
        response_ =
            std::make_unique<http::response<http::string_body>>(refusal.status, parser_->get().version());
        auto& response = *response_;
        response.set(http::field::content_type, "application/json");
        response.body() = toJson(ErrorMessage{static_cast<int>(refusal.status), refusal.message});
        response.keep_alive(false);
        response.prepare_payload();
        stream_.expires_after(writeTimeout);
        http::async_write(stream_, response,
                          [self = shared_from_this()](beast::error_code failure, std::size_t) {
                              if (failure) return self->close();
                              self->shutDown(tcp::socket::shutdown_send);
                              // What it lingers for is dropped unread, so the request and answer can go.
                              self->parser_.reset();
                              self->response_.reset();
                              self->buffer_ = {};
                              self->lingerEnd_ = std::make_unique<asio::steady_timer>(
                                  self->hub_.network, std::chrono::steady_clock::now() + lingerTimeout);
                              self->stream_.expires_after(lingerTimeout);
                              self->linger();
                          });
    }

    /// Reads what the client still sends, up to a bound, and then no more, so that its sending stalls; the
    /// connection is closed once the client hangs up or its time is over. Closed with much unread, it would
    /// be reset, and the client would lose the answer before it read it.
    void linger() {
        if (lingered_ > largestLinger) {
            return lingerEnd_->async_wait([self = shared_from_this()](beast::error_code) { self->close(); });
        }
        stream_.async_read_some(asio::buffer(hub_.drain),
                                [self = shared_from_this()](beast::error_code failure, std::size_t size) {
                                    self->lingered_ += size;
                                    if (failure) return self->close();
                                    self->linger();
                                });
    }

    /// What fails here fails because the client has gone already.
    void shutDown(tcp::socket::shutdown_type direction) {
        ignored_ = stream_.socket().shutdown(direction, ignored_);
    }

    Hub& hub_;
    Standing standing_ = Standing::Unproven;
    Standing waitingLine_ = Standing::Unproven;
    std::optional<std::list<Connection*>::iterator> waitingPlace_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    // Held only while a request is read or answered, so that an idle connection costs little.
    std::unique_ptr<http::request_parser<http::string_body>> parser_;
    std::unique_ptr<http::response<http::empty_body>> interim_;
    std::unique_ptr<http::response<http::string_body>> response_;
    bool answering_ = false;
    /// Only for a refused request's leftovers, so that an idle connection costs little.
    std::unique_ptr<asio::steady_timer> lingerEnd_;
    std::size_t lingered_ = 0;
    beast::error_code ignored_;
};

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
        // Without it, a small request waits for the acknowledgement of the last answer.
        failure = socket.set_option(tcp::no_delay(true), failure);
        if (hub.connections.size() >= hub.mostConnections) {
            // Of those of the lowest standing, the one that has waited longest is likely the one that will
            // not send its request. When every one is being answered, the newcomer is turned away.
            const auto line = std::ranges::find_if(hub.waiting, [](const auto& one) { return !one.empty(); });
            if (line == hub.waiting.end()) {
                failure = socket.close(failure);
                return acceptNext(hub);
            }
            line->front()->close();
        }
        const auto connection = std::make_shared<Connection>(hub, std::move(socket));
        hub.connections.insert(connection);
        connection->start();
        acceptNext(hub);
    });
}

/// Closes the connections that have waited too long for their next request, or for all of it.
void sweepIdle(Hub& hub) {
    const auto now = std::chrono::steady_clock::now();
    for (auto& line : hub.waiting) {
        while (!line.empty() && now - line.front()->idleSince >= idleTimeout) line.front()->close();
    }
    // The allocator keeps what a crowd of connections left, in pieces too small to give back by themselves.
    hub.crowd = std::max(hub.crowd, hub.connections.size());
    if (hub.crowd >= crowdWorthGivingBack && hub.connections.size() < hub.crowd / 2) {
        ::malloc_trim(0);
        hub.crowd = hub.connections.size();
    }
    hub.idleSweep.expires_after(idleSweepInterval);
    hub.idleSweep.async_wait([&hub](beast::error_code waited) {
        if (!waited && !hub.stopping) sweepIdle(hub);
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

/// Forgets the answers kept past their day, at the start and now and then, away from the requests. It stops
/// with the server, in the middle of a turn if need be.
std::jthread tidying(Backend& backend) {
    return std::jthread([&backend](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            backend.forgetAgedAnswers([&] { return stop.stop_requested(); });
            wake.wait_for(lock, stop, tidyingInterval, [] { return false; });
        }
    });
}

} // namespace

struct BackendServer::Listener {
    explicit Listener(Backend& backend) : hub{.backend = backend}, tidying(orvanta::tidying(backend)) {}

    Hub hub;
    std::jthread tidying;
    std::thread thread;
};

BackendServer::BackendServer(Backend& backend, int port) : listener_(std::make_unique<Listener>(backend)) {
    Hub& hub = listener_->hub;
    hub.mostConnections = connectionsToHold();
    try {
        listen(hub.acceptor, port);
    } catch (const boost::system::system_error&) {
        throw std::runtime_error(fmt::format("The back end cannot listen on {}:{}.", loopback, port));
    }
    hub.own.port = hub.acceptor.local_endpoint().port();
    acceptNext(hub);
    sweepIdle(hub);
    listener_->thread = std::thread([&hub] { hub.network.run(); });
}

BackendServer::~BackendServer() {
    Hub& hub = listener_->hub;
    try {
        asio::post(hub.network, [&hub] {
            hub.stopping = true;
            hub.acceptor.close();
            hub.acceptAgain.cancel();
            hub.idleSweep.cancel();
            for (const auto& connection : std::vector(hub.connections.begin(), hub.connections.end())) {
                connection->hangUp();
            }
        });
        listener_->thread.join();
    } catch (const std::exception&) {
        // Threads that cannot be stopped would go on with a back end that is gone.
        std::terminate();
    }
}

std::string BackendServer::address() const {
    return fmt::format("http://{}:{}", loopback, listener_->hub.own.port);
}

} // namespace orvanta
