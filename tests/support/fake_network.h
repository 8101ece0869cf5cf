#pragma once

#include "engine/http_client.h"

#include <deque>
#include <functional>
#include <vector>

namespace orvanta {

class Backend;

/// Carries a game's requests to the back end in the same process, unless a test says otherwise.
/// A route is a server function's name, such as "GetResources", or else a path, such as "/v1/status".
class FakeNetwork : public HttpClient {
public:
    static constexpr std::string_view address = "http://127.0.0.1:1";

    struct Sent {
        std::string route;
        HttpRequest request;
    };

    using Responder = std::function<HttpResponse(const HttpRequest&)>;

    FakeNetwork(Backend& backend, const Clock& clock) : backend_(backend), clock_(clock) {}

    Task<HttpResponse> send(HttpRequest request) override;
    /// Answers the requests that are due, and those that follow from them. Returns whether there were any.
    bool deliver();
    /// Forgets the requests under way, as when the game is closed.
    void hangUp() { pending_.clear(); }

    // Each of these holds until `restore`.
    void reply(const std::string& route, std::string body);
    void refuse(const std::string& route, int errorCode);
    void disconnect(const std::string& route);
    /// The back end answers the next request on the route, but the answer is lost on the way back. If
    /// `resent`, the connection at once sends the same request again, as an HTTP client may when a kept
    /// connection drops, and that answer arrives. Later requests go through.
    void loseReply(const std::string& route, bool resent = false);
    void respond(const std::string& route, Responder responder) { responders_[route] = std::move(responder); }
    /// The request reaches the back end only after that time, or times out if that comes first.
    void delay(const std::string& route, Duration duration) { delays_[route] = duration; }
    void restore(const std::string& route);

    /// What the back end itself answers, for responders that only tamper with it.
    HttpResponse forward(HttpRequest request);

    std::vector<std::string> routes() const;
    int count(std::string_view route) const;
    /// The body of the last request on the route; for a function, its arguments as a JSON object.
    std::string lastBody(std::string_view route) const;

    /// Every request so far. Clear it at will.
    std::vector<Sent> sent;
    /// Answers the routes that have no responder of their own.
    Responder fallback = [this](const HttpRequest& request) { return forward(request); };

private:
    struct Pending {
        Sent sent;
        Instant due;
        bool timesOut;
        Completion<HttpResponse> completion;
    };

    HttpResponse answer(const Pending& pending);

    Backend& backend_;
    const Clock& clock_;
    std::deque<Pending> pending_;
    std::map<std::string, Responder> responders_;
    std::map<std::string, Duration> delays_;
};

} // namespace orvanta
