#include "shell/loopback_client.h"

#include "engine/loopback.h"
#include "engine/text.h"
#include "services/protocol.h"

#include <QTcpSocket>
#include <QTimer>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <charconv>
#include <sstream>

namespace orvanta {
namespace {

namespace http = boost::beast::http;

/// As many as a browser keeps: each one takes up a thread of the server.
constexpr std::size_t connectionsPerServer = 6;
/// Far above the largest snapshot of a late game; a body that claims more is no answer of a back end.
constexpr std::uint64_t largestBody = 32 * 1024 * 1024;
/// A connection that was answered on so recently is taken to be open still. A server closes an idle one
/// after a few seconds, so an older one may have been closed while the request travels.
constexpr std::chrono::milliseconds surelyOpenFor{1000};
using Target = HttpTarget;

/// A method or a header's name: letters, digits and a few marks, and nothing that ends or splits a line.
bool isToken(std::string_view text) {
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               marks.find(c) != std::string_view::npos;
    });
}

/// A header's value or the path: any text but control characters, each of which a server may read as the
/// end of a line. Only a tab is let through in a value.
bool isPrintable(std::string_view text, bool tabs) {
    return std::ranges::none_of(text, [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && !(tabs && c == '\t')) || byte == 0x7f;
    });
}

/// The request as it goes on the wire, or none when a part of it could add headers, or a request, of its
/// own.
std::optional<std::string> requestText(const HttpRequest& request, const Target& target) {
    if (!isToken(request.method) || target.path.empty() || !isPrintable(target.path, false) ||
        target.path.find(' ') != std::string::npos) {
        return std::nullopt;
    }
    http::request<http::string_body> message;
    message.version(11);
    message.method_string(request.method);
    message.target(target.path);
    message.set(http::field::host, target.authority);
    for (const auto& [name, value] : request.headers) {
        if (!isToken(name) || !isPrintable(value, true)) return std::nullopt;
        message.insert(name, value);
    }
    message.body() = request.body;
    if (!request.body.empty() || request.method != "GET") message.content_length(request.body.size());

    std::ostringstream text;
    text << message;
    if (!text) return std::nullopt;
    return std::move(text).str();
}

/// Sending it twice does no harm: it reads, or the server keeps the answer to its key.
bool repeatable(const HttpRequest& request) {
    return request.method == "GET" || request.method == "HEAD" ||
           request.headers.contains(std::string(idempotencyKeyHeader));
}

using Parser = http::response_parser<http::string_body>;

} // namespace

struct LoopbackClient::Exchange {
    std::string text;
    Target target;
    std::optional<Duration> timeout;
    bool repeatable = false;
    Completion<HttpResponse> answer;
    /// A connection that was kept open may have been closed by the server meanwhile; then a repeatable
    /// request is tried once more on a new one.
    bool retried = false;
};

class LoopbackClient::Connection : public QObject {
public:
    Connection(LoopbackClient& client, const Target& target) : client_(client), key_(target.authority) {
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(&socket_, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(&socket_, &QTcpSocket::disconnected, this, &Connection::hungUp);
        connect(&socket_, &QTcpSocket::errorOccurred, this, &Connection::hungUp);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this,
                [this] { finish({.error = "The request timed out."}, true); });
        socket_.connectToHost(QString::fromStdString(target.host), target.port);
    }

    const std::string& key() const { return key_; }
    bool idle() const { return !exchange_ && !closed_; }
    /// Idle, and answered so lately that it has not been closed for being idle.
    bool surelyOpen() const {
        return idle() && std::chrono::steady_clock::now() - freeSince_ < surelyOpenFor;
    }

    void start(std::unique_ptr<Exchange> exchange) {
        exchange_ = std::move(exchange);
        received_.clear();
        heardBack_ = false;
        parser_.emplace();
        parser_->body_limit(largestBody);
        parser_->eager(true);
        if (exchange_->timeout) timer_.start(*exchange_->timeout);
        socket_.write(exchange_->text.data(), static_cast<qint64>(exchange_->text.size()));
    }

    /// Hears no more of its socket, before it is let go.
    void silence() {
        timer_.stop();
        socket_.disconnect(this);
    }

    /// Ends it unused.
    void close() {
        const QSignalBlocker quiet(socket_);
        closed_ = true;
        socket_.abort();
    }

private:
    void read() {
        const QByteArray arrived = socket_.readAll();
        if (!exchange_) return;
        heardBack_ = heardBack_ || !arrived.isEmpty();
        received_.append(arrived.constData(), static_cast<std::size_t>(arrived.size()));
        while (!received_.empty() && !parser_->is_done()) {
            boost::system::error_code failure;
            const std::size_t used = parser_->put(boost::asio::buffer(received_), failure);
            received_.erase(0, used);
            if (failure == http::error::need_more) break;
            if (failure) return finish({.error = "The answer cannot be read: " + failure.message()}, true);
        }
        if (parser_->is_done()) answered();
    }

    void answered() {
        const auto& message = parser_->get();
        HttpResponse response{.status = static_cast<int>(message.result_int()), .body = message.body()};
        for (const auto& field : message) {
            const std::string name(field.name_string());
            if (field.name() == http::field::content_type) {
                response.contentType = field.value();
            } else {
                response.headers[name] = field.value();
            }
        }
        finish(std::move(response), !message.keep_alive());
    }

    void hungUp() {
        if (std::exchange(closed_, true)) return;
        read();
        if (!exchange_) return client_.carryOn(*this, true);
        if (parser_->is_header_done() && !parser_->is_done()) {
            // Some answers end only when the connection does.
            boost::system::error_code failure;
            parser_->put_eof(failure);
            if (!failure) return answered();
        }
        if (!heardBack_ && reused_ && exchange_->repeatable && !exchange_->retried) {
            exchange_->retried = true;
            client_.dispatch(std::move(exchange_));
            return client_.carryOn(*this, true);
        }
        std::string problem;
        if (heardBack_) {
            problem = "The answer was cut off.";
        } else if (reused_) {
            problem =
                "The connection was closed before an answer came; the request may have been carried out.";
        } else {
            problem = socket_.errorString().toStdString();
        }
        finish({.error = problem.empty() ? "The answer was cut off." : problem}, true);
    }

    /// Frees the connection before the answer is handed on, since the caller may send the next request at
    /// once.
    void finish(HttpResponse response, bool close) {
        timer_.stop();
        const Completion<HttpResponse> answer = exchange_->answer;
        exchange_.reset();
        parser_.reset();
        reused_ = true;
        freeSince_ = std::chrono::steady_clock::now();
        if (close && !std::exchange(closed_, true)) {
            const QSignalBlocker quiet(socket_);
            socket_.abort();
        }
        client_.carryOn(*this, closed_);
        answer.resolve(std::move(response));
    }

    LoopbackClient& client_;
    const std::string key_;
    QTcpSocket socket_;
    QTimer timer_;
    std::unique_ptr<Exchange> exchange_;
    std::optional<Parser> parser_;
    /// What has arrived and the parser has not taken yet.
    std::string received_;
    bool heardBack_ = false;
    bool closed_ = false;
    bool reused_ = false;
    std::chrono::steady_clock::time_point freeSince_;
};

LoopbackClient::LoopbackClient() = default;

LoopbackClient::~LoopbackClient() = default;

Task<HttpResponse> LoopbackClient::send(HttpRequest request) {
    const auto target = targetOf(request.url);
    auto text = target ? requestText(request, *target) : std::nullopt;
    auto exchange = std::make_unique<Exchange>(Exchange{
        .target = target.value_or(Target{}), .timeout = request.timeout, .repeatable = repeatable(request)});
    Task<HttpResponse> answer = exchange->answer.task();
    if (!text) {
        exchange->answer.resolve(HttpResponse{.error = "The request cannot be sent as it is."});
    } else {
        exchange->text = std::move(*text);
        dispatch(std::move(exchange));
    }
    return answer;
}

void LoopbackClient::dispatch(std::unique_ptr<Exchange> exchange) {
    auto& open = connections_[exchange->target.authority];
    // A request that must not arrive twice cannot be sent again if the connection turns out closed, so
    // it goes only on one that is surely open, or on a new one.
    const auto usable = [&](const auto& connection) {
        return exchange->repeatable ? connection->idle() : connection->surelyOpen();
    };
    const auto idle = std::ranges::find_if(open, usable);
    if (idle != open.end()) return (*idle)->start(std::move(exchange));
    if (open.size() >= connectionsPerServer) {
        const auto stale =
            std::ranges::find_if(open, [](const auto& connection) { return connection->idle(); });
        if (stale == open.end()) return waiting_[exchange->target.authority].push_back(std::move(exchange));
        (*stale)->close();
        (*stale)->silence();
        stale->release()->deleteLater();
        open.erase(stale);
    }
    open.push_back(std::make_unique<Connection>(*this, exchange->target));
    open.back()->start(std::move(exchange));
}

void LoopbackClient::carryOn(Connection& connection, bool gone) {
    const std::string key = connection.key();
    if (gone) {
        auto& open = connections_[key];
        const auto found =
            std::ranges::find_if(open, [&](const auto& each) { return each.get() == &connection; });
        if (found != open.end()) {
            // It may be in the middle of one of its own signals.
            connection.silence();
            found->release()->deleteLater();
            open.erase(found);
        }
    }
    auto& queue = waiting_[key];
    if (queue.empty()) return;
    auto next = std::move(queue.front());
    queue.pop_front();
    dispatch(std::move(next));
}

} // namespace orvanta
