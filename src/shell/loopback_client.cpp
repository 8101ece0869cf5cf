#include "shell/loopback_client.h"

#include "engine/text.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <charconv>

namespace orvanta {
namespace {

/// As many as a browser keeps: each one takes up a thread of the server.
constexpr std::size_t connectionsPerServer = 6;
constexpr std::string_view scheme = "http://";
constexpr std::string_view headerEnd = "\r\n\r\n";
constexpr std::string_view lineEnd = "\r\n";

struct Target {
    std::string authority; ///< "HOST:PORT", as the Host header wants it
    QString host;
    quint16 port = 0;
    std::string path;
};

std::optional<Target> targetOf(std::string_view url) {
    if (!url.starts_with(scheme)) return std::nullopt;
    url.remove_prefix(scheme.size());
    Target target{.authority = std::string(url.substr(0, url.find('/')))};
    target.path = url.size() > target.authority.size() ? url.substr(target.authority.size()) : "/";
    const std::size_t colon = target.authority.rfind(':');
    if (colon == std::string::npos || target.authority.find(']', colon) != std::string::npos)
        return std::nullopt;
    std::string_view host = std::string_view(target.authority).substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const std::string_view port = std::string_view(target.authority).substr(colon + 1);
    const auto [end, problem] = std::from_chars(port.data(), port.data() + port.size(), target.port);
    if (problem != std::errc{} || end != port.data() + port.size() || host.empty()) return std::nullopt;
    target.host = QString::fromUtf8(host.data(), static_cast<qsizetype>(host.size()));
    return target;
}

bool holdsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string requestText(const HttpRequest& request, const Target& target) {
    std::string text = request.method + " " + target.path + " HTTP/1.1\r\nHost: " + target.authority + "\r\n";
    for (const auto& [name, value] : request.headers) text += name + ": " + value + "\r\n";
    if (!request.body.empty() || request.method != "GET") {
        text += "Content-Length: " + std::to_string(request.body.size()) + "\r\n";
    }
    return text + "\r\n" + request.body;
}

/// What has arrived of an answer so far.
struct Reading {
    bool complete = false;
    bool keepOpen = true;
    HttpResponse response;
};

std::optional<std::size_t> hexNumber(std::string_view text) {
    std::size_t number = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number, 16);
    if (problem != std::errc{} || end == text.data()) return std::nullopt;
    return number;
}

/// Joins the chunks of a body; none while some are still to come.
std::optional<std::string> unchunked(std::string_view body) {
    std::string joined;
    for (;;) {
        const std::size_t sizeEnd = body.find(lineEnd);
        if (sizeEnd == std::string_view::npos) return std::nullopt;
        const auto size = hexNumber(body.substr(0, sizeEnd));
        if (!size) return std::nullopt;
        body.remove_prefix(sizeEnd + lineEnd.size());
        if (*size == 0)
            return body.find(lineEnd) == std::string_view::npos ? std::nullopt : std::optional{joined};
        if (body.size() < *size + lineEnd.size()) return std::nullopt;
        joined.append(body.substr(0, *size));
        body.remove_prefix(*size + lineEnd.size());
    }
}

/// Reads an answer from what has arrived, which is all there will be when the server has hung up.
Reading readAnswer(std::string_view received, bool hungUp) {
    Reading reading;
    const std::size_t headEnd = received.find(headerEnd);
    if (headEnd == std::string_view::npos || !received.starts_with("HTTP/1.")) return reading;
    const std::string_view head = received.substr(0, headEnd);
    std::string_view body = received.substr(headEnd + headerEnd.size());

    const std::string_view code = head.substr(std::min(head.size(), std::size_t{9}), 3);
    std::from_chars(code.data(), code.data() + code.size(), reading.response.status);
    std::optional<std::size_t> length;
    bool chunked = false;
    for (std::size_t at = head.find(lineEnd); at != std::string_view::npos;) {
        const std::size_t next = head.find(lineEnd, at + lineEnd.size());
        const std::string_view line = head.substr(at + lineEnd.size(), next - at - lineEnd.size());
        at = next;
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = colon == std::string_view::npos ? "" : trim(line.substr(colon + 1));
        if (equalsIgnoringCase(name, "Content-Length")) {
            std::size_t number = 0;
            if (std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc{})
                length = number;
        }
        chunked = chunked ||
                  (equalsIgnoringCase(name, "Transfer-Encoding") && equalsIgnoringCase(value, "chunked"));
        reading.keepOpen = reading.keepOpen &&
                           !(equalsIgnoringCase(name, "Connection") && equalsIgnoringCase(value, "close"));
    }

    const bool bodiless = reading.response.status == 204 || reading.response.status == 304;
    if (chunked) {
        const auto joined = unchunked(body);
        reading.complete = joined.has_value();
        if (joined) reading.response.body = *joined;
    } else if (length || bodiless) {
        const std::size_t size = bodiless ? 0 : *length;
        reading.complete = body.size() >= size;
        reading.response.body = body.substr(0, size);
    } else {
        // Only the end of the connection ends such a body.
        reading.complete = hungUp;
        reading.keepOpen = false;
        reading.response.body = body;
    }
    return reading;
}

} // namespace

struct LoopbackClient::Exchange {
    HttpRequest request;
    Target target;
    Completion<HttpResponse> answer;
    /// A connection that was kept open may have been closed by the server meanwhile; then it is tried once
    /// more on a new one.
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
        socket_.connectToHost(target.host, target.port);
    }

    const std::string& key() const { return key_; }
    bool idle() const { return !exchange_ && !closed_; }

    void start(std::unique_ptr<Exchange> exchange) {
        exchange_ = std::move(exchange);
        received_.clear();
        if (exchange_->request.timeout) timer_.start(*exchange_->request.timeout);
        socket_.write(QByteArray::fromStdString(requestText(exchange_->request, exchange_->target)));
    }

    /// Hears no more of its socket, before it is let go.
    void silence() {
        timer_.stop();
        socket_.disconnect(this);
    }

private:
    void read() {
        received_ += socket_.readAll().toStdString();
        if (!exchange_) return;
        const Reading reading = readAnswer(received_, closed_);
        if (reading.complete) finish(reading.response, !reading.keepOpen);
    }

    void hungUp() {
        if (std::exchange(closed_, true)) return;
        read();
        if (!exchange_) return client_.carryOn(*this, true);
        if (received_.empty() && reused_ && !exchange_->retried) {
            exchange_->retried = true;
            client_.dispatch(std::move(exchange_));
            return client_.carryOn(*this, true);
        }
        const std::string problem = received_.empty() ? socket_.errorString().toStdString() : "";
        finish({.error = problem.empty() ? "The answer was cut off." : problem}, true);
    }

    /// Frees the connection before the answer is handed on, since the caller may send the next request at
    /// once.
    void finish(HttpResponse response, bool close) {
        timer_.stop();
        const Completion<HttpResponse> answer = exchange_->answer;
        exchange_.reset();
        reused_ = true;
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
    std::string received_;
    bool closed_ = false;
    bool reused_ = false;
};

LoopbackClient::LoopbackClient() = default;

LoopbackClient::~LoopbackClient() = default;

Task<HttpResponse> LoopbackClient::send(HttpRequest request) {
    const auto target = targetOf(request.url);
    // A line break would let a header's value add headers, or a request, of its own.
    const bool unsafe = holdsLineBreak(request.method) || holdsLineBreak(target ? target->path : "") ||
                        std::ranges::any_of(request.headers, [](const auto& header) {
                            return holdsLineBreak(header.first) || holdsLineBreak(header.second);
                        });
    auto exchange = std::make_unique<Exchange>(
        Exchange{.request = std::move(request), .target = target.value_or(Target{})});
    Task<HttpResponse> answer = exchange->answer.task();
    if (!target || unsafe) {
        exchange->answer.resolve(HttpResponse{.error = "The request cannot be sent as it is."});
    } else {
        dispatch(std::move(exchange));
    }
    return answer;
}

void LoopbackClient::dispatch(std::unique_ptr<Exchange> exchange) {
    auto& open = connections_[exchange->target.authority];
    const auto idle = std::ranges::find_if(open, [](const auto& connection) { return connection->idle(); });
    if (idle != open.end()) return (*idle)->start(std::move(exchange));
    if (open.size() >= connectionsPerServer)
        return waiting_[exchange->target.authority].push_back(std::move(exchange));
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
