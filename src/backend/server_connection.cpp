#include "backend/server_connection.h"

#include "backend/backend.h"
#include "backend/server_limits.h"
#include "engine/text.h"
#include "services/protocol.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace orvanta {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace server_limits;

} // namespace

void Connection::start() {
    line_ = lineOf(state_, standing_);
    place_ = hub_.lines.join(shared_from_this(), line_);
    awaitRequest();
}

void Connection::become(ConnectionState state) {
    state_ = state;
    const Line line = lineOf(state_, standing_);
    if (!place_ || line == line_) return;
    hub_.lines.move(*place_, std::exchange(line_, line), line);
}

void Connection::hangUp() {
    if (state_ == ConnectionState::Answering || state_ == ConnectionState::Writing) return;
    // What it would still read is dropped anyway.
    if (state_ == ConnectionState::Lingering) return close();
    shutDown(tcp::socket::shutdown_receive);
}

void Connection::close() {
    if (!place_) return;
    // The lines held it; the handlers still waiting hold it until they have heard of the close.
    const auto self = shared_from_this();
    hub_.lines.leave(*std::exchange(place_, std::nullopt), line_);
    if (lingerEnd_) lingerEnd_->cancel();
    ignored_ = stream_.socket().close(ignored_);
}

/// Until the next request starts to arrive, the connection holds no parser and no buffer. The request must be
/// in whole by the idle time from now: the hub closes one that sends nothing, and the stream's deadline one
/// that has started.
void Connection::awaitRequest() {
    // The hub hung up on idle connections while this one was written: it would wait for ever.
    if (hub_.stopping) return close();
    parser_.reset();
    interim_.reset();
    response_.reset();
    idleSince_ = Clock::now();
    become(ConnectionState::Awaiting);
    if (buffer_.size() > 0) return readHeader();
    buffer_.shrink_to_fit();
    stream_.socket().async_wait(tcp::socket::wait_read,
                                [self = shared_from_this()](beast::error_code failure) {
                                    if (failure || self->hub_.stopping) return self->close();
                                    self->readHeader();
                                });
}

void Connection::readHeader() {
    become(ConnectionState::ReadingHeader);
    parser_ = std::make_unique<http::request_parser<http::string_body>>();
    parser_->body_limit(largestBody);
    parser_->header_limit(largestHeader);
    stream_.expires_at(idleSince_ + idleTimeout);
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code failure, std::size_t) { self->onHeader(failure); });
}

void Connection::onHeader(beast::error_code failure) {
    if (failure == http::error::end_of_stream || failure == beast::error::timeout ||
        failure == asio::error::operation_aborted || failure == asio::error::connection_reset ||
        hub_.stopping) {
        return close();
    }
    if (failure) return refuse(server_checks::refusalOf(failure));
    if (const auto refusal = server_checks::refusalOf(parser_->get(), hub_.own)) return refuse(*refusal);
    if (equalsIgnoringCase(parser_->get()[http::field::expect], "100-continue")) {
        become(ConnectionState::ReadingBody);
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

/// Still with the deadline of when the connection fell idle.
void Connection::readBody() {
    become(ConnectionState::ReadingBody);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code failure, std::size_t) {
                         if (failure == beast::error::timeout || self->hub_.stopping) return self->close();
                         if (failure) return self->refuse(server_checks::refusalOf(failure));
                         self->answer();
                     });
}

void Connection::answer() {
    become(ConnectionState::Answering);
    // Keeps the network running until the answer is sent.
    auto work = std::make_shared<asio::executor_work_guard<asio::io_context::executor_type>>(
        hub_.network.get_executor());
    hub_.workers.give([self = shared_from_this(), work] {
        const auto& request = self->parser_->get();
        const Backend::Served served = self->hub_.backend.serve(server_checks::requestOf(request));
        const HttpResponse& reply = served.response;
        self->response_ = std::make_unique<http::response<http::string_body>>(
            static_cast<http::status>(reply.status), request.version());
        auto& response = *self->response_;
        response.set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers) response.set(name, value);
        response.body() = reply.body;
        response.keep_alive(request.keep_alive());
        asio::post(work->get_executor(), [self, authorised = served.authorised] { self->send(authorised); });
    });
}

void Connection::send(bool authorised) {
    standing_ = standingAfter(standing_, authorised);
    become(ConnectionState::Writing);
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
void Connection::refuse(const server_checks::HttpRefusal& refusal) {
    become(ConnectionState::Lingering);
    response_ = std::make_unique<http::response<http::string_body>>(refusal.status, parser_->get().version());
    auto& response = *response_;
    response.set(http::field::content_type, "application/json");
    response.body() = toJson(ErrorMessage{static_cast<int>(refusal.status), refusal.message});
    response.keep_alive(false);
    response.prepare_payload();
    stream_.expires_after(writeTimeout);
    http::async_write(stream_, response, [self = shared_from_this()](beast::error_code failure, std::size_t) {
        if (failure) return self->close();
        self->shutDown(tcp::socket::shutdown_send);
        // What it lingers for is dropped unread, so the request and answer can go.
        self->parser_.reset();
        self->response_.reset();
        self->buffer_ = {};
        // Its time ends here however much it sent, and however long it waited for its turns of the drain.
        self->lingerEnd_ =
            std::make_unique<asio::steady_timer>(self->hub_.network, Clock::now() + lingerTimeout);
        self->lingerEnd_->async_wait([self](beast::error_code) { self->close(); });
        self->stream_.expires_never();
        self->linger();
    });
}

/// Reads what the client still sends, up to a bound, and then no more, so that its sending stalls; the
/// connection is closed once the client hangs up or its time is over. Closed with much unread, it would be
/// reset, and the client would lose the answer before it read it.
void Connection::linger() {
    if (!place_ || lingered_ > largestLinger) return;
    hub_.drain.readWithinShare([weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self || !self->place_) return;
        self->stream_.async_read_some(asio::buffer(self->hub_.drain.buffer),
                                      [self](beast::error_code failure, std::size_t size) {
                                          self->lingered_ += size;
                                          if (failure) return self->close();
                                          self->linger();
                                      });
    });
}

/// What fails here fails because the client has gone already.
void Connection::shutDown(tcp::socket::shutdown_type direction) {
    ignored_ = stream_.socket().shutdown(direction, ignored_);
}

} // namespace orvanta
