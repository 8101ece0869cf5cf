/*
 * Carries requests from a game to the back end without a socket. `send` only records a request and
 * queues it with a due time; the answer comes when `deliver` finds it due, asks the route's
 * responder or the fallback, and resolves the waiting task. The helpers that refuse, disconnect or
 * lose replies each install a responder, so the last one set on a route wins.
 */
#include "support/fake_network.h"

#include "backend/backend.h"
#include "services/protocol.h"

#include <algorithm>
#include <memory>

namespace orvanta {
namespace {

std::string pathOf(const std::string& url) {
    return url.substr(std::min(url.find('/', url.find("//") + 2), url.size()));
}

std::string routeOf(const HttpRequest& request) {
    const std::string path = pathOf(request.url);
    return path.starts_with("/v1/functions/") ? path.substr(path.rfind('/') + 1)
                                              : path.substr(0, path.find('?'));
}

} // namespace

Task<HttpResponse> FakeNetwork::send(HttpRequest request) {
    // A route without a delay gets a zero wait here, so its request is due at the next `deliver`.
    const Duration wait = delays_[routeOf(request)];
    const Duration limit = request.timeout.value_or(wait);
    sent.push_back({routeOf(request), std::move(request)});
    // With a delay of 30 s and a timeout of 10 s, the request falls due after 10 s as timed out.
    // If the two are equal, it still gets through.
    pending_.push_back({sent.back(), clock_.now() + std::min(wait, limit), wait > limit, {}});
    return pending_.back().completion.task();
}

bool FakeNetwork::deliver() {
    for (bool deliveredAny = false;; deliveredAny = true) {
        const auto next = std::ranges::find_if(
            pending_, [&](const Pending& pending) { return pending.due <= clock_.now(); });
        if (next == pending_.end()) return deliveredAny;
        // Taken off the queue before it is answered, because the answer may make the game send
        // more and change the queue. The search then starts afresh, in order of sending.
        const Pending pending = std::move(*next);
        pending_.erase(next);
        pending.completion.resolve(answer(pending));
    }
}

HttpResponse FakeNetwork::answer(const Pending& pending) {
    // A request that times out never reaches a responder, so the back end does not act on it.
    if (pending.timesOut) return {.error = "The request timed out."};
    const auto found = responders_.find(pending.sent.route);
    const Responder responder = found == responders_.end() ? fallback : found->second;
    return responder(pending.sent.request);
}

HttpResponse FakeNetwork::forward(HttpRequest request) {
    request.url = pathOf(request.url);
    return backend_.handle(request);
}

void FakeNetwork::reply(const std::string& route, std::string body) {
    respond(route, [body = std::move(body)](const HttpRequest&) { return HttpResponse{200, body}; });
}

void FakeNetwork::refuse(const std::string& route, int errorCode) {
    respond(route, [errorCode](const HttpRequest&) {
        return HttpResponse{statusFunctionRefused, toJson(ErrorMessage{errorCode, "Refused by the test."})};
    });
}

void FakeNetwork::disconnect(const std::string& route) {
    respond(route, [](const HttpRequest&) { return HttpResponse{.error = "Connection refused"}; });
}

void FakeNetwork::loseReply(const std::string& route, bool resent) {
    // Each answer is given by a copy of the responder, so the state is shared.
    respond(route, [this, resent, lost = std::make_shared<bool>(false)](const HttpRequest& request) {
        // The back end acts on the request even when its answer is then lost. With `resent` it
        // handles the first request twice, and the second answer is the one that arrives.
        HttpResponse answer = forward(request);
        if (std::exchange(*lost, true)) return answer;
        return resent ? forward(request) : HttpResponse{.error = "The reply was lost."};
    });
}

void FakeNetwork::restore(const std::string& route) {
    responders_.erase(route);
    delays_.erase(route);
}

std::vector<std::string> FakeNetwork::routes() const {
    std::vector<std::string> routes;
    for (const Sent& request : sent) routes.push_back(request.route);
    return routes;
}

int FakeNetwork::count(std::string_view route) const {
    return static_cast<int>(std::ranges::count(sent, route, &Sent::route));
}

std::string FakeNetwork::lastBody(std::string_view route) const {
    const auto found = std::ranges::find(sent.rbegin(), sent.rend(), route, &Sent::route);
    return found == sent.rend() ? "(nothing was sent)" : found->request.body;
}

} // namespace orvanta
