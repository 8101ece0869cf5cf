#include "services/authentication.h"

#include "engine/device.h"
#include "engine/numbers.h"
#include "services/transport.h"

namespace orvanta {
namespace {

constexpr auto deviceTokenKey = "GuestDeviceToken";
/// The player whom the device token opened last, to tell when a back end has begun a new town for it.
constexpr auto guestPlayerKey = "GuestPlayerId";
constexpr Duration pauseBetweenRenewals = 30s;
constexpr Duration waitForNewSignIn = 3s;
constexpr std::string_view sessionEnded = "The session has ended and cannot be renewed.";
/// A sign-in that a busy service turns away is tried this many times in all, each after the wait it asks.
constexpr int busyTries = 5;
/// A longer wait than this is no longer a short spell of sign-ins: the player is asked to come back.
constexpr std::chrono::seconds longestBusyWait{30};
constexpr int statusTooManyRequests = 429;
constexpr int statusUnavailable = 503;

/// How long a service that is too busy for the request asks to be left alone, when it says so: in seconds,
/// or until an HTTP date, which is waited for in whole seconds and not at all once it has passed.
std::optional<Duration> busyWait(const HttpResponse& response, Instant now) {
    if (response.status != statusTooManyRequests && response.status != statusUnavailable) return std::nullopt;
    const std::string asked = headerOf(response, "Retry-After").value_or("");
    std::optional<std::chrono::seconds> wait;
    if (const auto seconds = parseInt(asked)) {
        if (*seconds >= 0) wait = std::chrono::seconds{*seconds};
    } else if (const auto until = parseHttpDate(asked)) {
        wait = std::max(std::chrono::ceil<std::chrono::seconds>(*until - now), std::chrono::seconds{});
    }
    if (!wait || *wait > longestBusyWait) return std::nullopt;
    return *wait;
}

std::optional<SessionGrant> readGrant(const HttpResponse& response) {
    try {
        auto grant = response.ok() ? fromJsonIfAny<SessionGrant>(response.body) : std::nullopt;
        return grant && !grant->accessToken.empty() ? grant : std::nullopt;
    } catch (const ReadError&) {
        return std::nullopt;
    }
}

int refusalCode(const HttpResponse& response) {
    try {
        return fromJson<ErrorMessage>(response.body).code;
    } catch (const ReadError&) {
        return response.status;
    }
}

} // namespace

Task<> Authentication::signInAnonymously() {
    const std::string sent = get<Preferences>().read(deviceTokenKey).value_or("");
    SessionGrant grant = co_await grantAt("/v1/auth/anonymous", toJson(GuestCredentials{sent}));
    keepGuest(sent, grant);
    begin(std::move(grant));
}

Task<> Authentication::signUp(std::string username, std::string password) {
    return signInAt("/v1/auth/sign-up", toJson(Credentials{std::move(username), std::move(password)}));
}

Task<> Authentication::signIn(std::string username, std::string password) {
    return signInAt("/v1/auth/sign-in", toJson(Credentials{std::move(username), std::move(password)}));
}

Task<> Authentication::signInAt(std::string path, std::string credentials) {
    begin(co_await grantAt(std::move(path), std::move(credentials)));
}

Task<SessionGrant> Authentication::grantAt(std::string path, std::string credentials) {
    HttpResponse response;
    for (int tries = 1;; ++tries) {
        response = co_await get<Transport>().send("POST", path, credentials);
        const auto wait = busyWait(response, now());
        if (!wait || tries == busyTries) break;
        busyRetryAt_ = now() + *wait;
        co_await delay(*wait);
        busyRetryAt_.reset();
    }
    auto grant = readGrant(response);
    if (!grant) {
        const AuthenticationError failure =
            response.ok() ? AuthenticationError("The sign-in reply could not be read.")
                          : AuthenticationError(describeFailure(response), response.status);
        for (const auto& handler : onSignInFailed) handler(failure);
        throw failure;
    }
    co_return std::move(*grant);
}

void Authentication::keepGuest(const std::string& sent, const SessionGrant& grant) {
    auto& preferences = get<Preferences>();
    const std::optional<std::string> knownPlayer = preferences.read(guestPlayerKey);
    const bool newToken = !grant.deviceToken.empty() && grant.deviceToken != sent;
    if (newToken) preferences.replaceKeepingEarlier(deviceTokenKey, grant.deviceToken);
    if (knownPlayer != grant.playerId) preferences.write(guestPlayerKey, grant.playerId);
    const bool newTown = !sent.empty() && (newToken || (knownPlayer && knownPlayer != grant.playerId));
    if (newTown) {
        for (const auto& handler : onNewTown) handler();
    }
}

void Authentication::begin(SessionGrant grant) {
    adopt(std::move(grant));
    for (const auto& handler : onSignedIn) handler();
}

Task<std::string> Authentication::getPlayerName() {
    session_.playerName = fromJson<PlayerNameMessage>(co_await request("GET", "/v1/player/name")).name;
    co_return session_.playerName;
}

Task<> Authentication::updatePlayerName(std::string name) {
    co_await request("PUT", "/v1/player/name", toJson(PlayerNameMessage{name}));
    session_.playerName = name;
}

Task<std::string> Authentication::request(std::string method, std::string path, std::string body,
                                          HttpHeaders headers) {
    if (renewalDue()) co_await renew();
    // The game answers an expired session by signing in again, which is worth a short wait.
    for (const Instant limit = now() + waitForNewSignIn; expired_ && now() < limit;) co_await delay(0s);
    if (expired_) throw RequestFailure(std::string{sessionEnded});
    HttpResponse response = co_await get<Transport>().send(method, path, body, session_.accessToken, headers);
    if (response.status == statusUnauthorized && signedIn()) {
        co_await renew();
        response = co_await get<Transport>().send(method, path, body, session_.accessToken, headers);
    }
    if (response.status == statusFunctionRefused)
        throw FunctionError(refusalCode(response), describeFailure(response));
    if (!response.ok()) throw RequestFailure(describeFailure(response), response.status);
    co_return std::move(response.body);
}

void Authentication::update() {
    if (renewalDue() && awaitingRenewal_.empty()) drop(renew());
}

bool Authentication::renewalDue() const {
    return signedIn() && now() >= renewAt_;
}

Task<> Authentication::renew() {
    const Completion<> renewed = awaitingRenewal_.emplace_back();
    if (awaitingRenewal_.size() == 1) run(sendRenewal());
    return renewed.task();
}

Task<> Authentication::sendRenewal() {
    const RenewalRequest renewal{session_.refreshToken};
    const HttpResponse response = co_await get<Transport>().send("POST", "/v1/auth/renew", toJson(renewal));
    const bool signedInMeanwhile = session_.refreshToken != renewal.refreshToken;
    if (!signedInMeanwhile) {
        renewAt_ = now() + pauseBetweenRenewals;
        if (auto grant = readGrant(response)) {
            // A back end that hands out a refresh token once, at sign-in, leaves it out of its renewals.
            if (grant->refreshToken.empty()) grant->refreshToken = renewal.refreshToken;
            adopt(std::move(*grant));
        }
        expired_ = response.status == statusUnauthorized;
        if (expired_) {
            for (const auto& handler : onExpired) handler();
        }
    }
    for (const Completion<>& waiting : std::exchange(awaitingRenewal_, {})) waiting.resolve();
}

void Authentication::adopt(SessionGrant grant) {
    session_ = std::move(grant);
    expired_ = false;
    const Duration lifetime = std::chrono::seconds{session_.expiresIn};
    renewAt_ = now() + std::max(lifetime * 9 / 10, pauseBetweenRenewals);
}

} // namespace orvanta
