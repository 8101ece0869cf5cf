/*
 * Maps the service's HTTP routes to handlers that read the request, call the game's functions and
 * write a JSON answer. Each row of the table gives a method, a path pattern, who may call it and
 * the handler. The sign-up and sign-in rows add a preparation that does the slow password work;
 * their handlers take the hash from the exchange and compute none. Most refusals go through
 * `require`, so a handler's later lines can rely on what it has checked.
 */
#include "backend/routes.h"

#include "backend/accounts.h"
#include "backend/leaderboards.h"
#include "backend/ledger.h"
#include "backend/request.h"
#include "backend/secrets.h"
#include "backend/transaction.h"
#include "tavern/rules.h"

#include <limits>

namespace orvanta {
namespace {

constexpr int usualPageLength = 100;
constexpr int longestPage = 1000;

template <class T>
HttpResponse answerWith(const T& record) {
    return jsonResponse(toJson(record));
}

// A body from which no record can be read gives a default one, so the functions that receive it
// must cope with empty fields.
template <class T>
T bodyOf(const HttpRequest& request) {
    return fromJsonIfAny<T>(request.body).value_or(T{});
}

template <class T>
T bodyOf(const Exchange& exchange) {
    return bodyOf<T>(exchange.request);
}

HttpResponse status(Exchange&) {
    return jsonResponse(R"({"status":"ok"})");
}

HttpResponse authAnonymous(Exchange& exchange) {
    return answerWith(signInGuest(exchange.call, bodyOf<GuestCredentials>(exchange).deviceToken));
}

/// Gives the new password's hash, unless the account cannot be opened anyway, or too many new players came of
/// late.
std::string hashNewPassword(const Preparation& preparation) {
    const auto credentials = bodyOf<Credentials>(preparation.request);
    // Comes before the hash, so a sign-up that is refused here costs no password work.
    preparation.glance([&](Call& call) { admitNewAccount(call, credentials); });
    std::string hash;
    preparation.passwordWorkInTurn(credentials.username, [&] {
        hash = passwordHash(credentials.password, preparation.options.quickPasswordHash);
        // Making a new hash has no wrong answer, so the work always reports success.
        return true;
    });
    return hash;
}

HttpResponse authSignUp(Exchange& exchange) {
    return answerWith(signUp(exchange.call, bodyOf<Credentials>(exchange), exchange.verifiedPasswordHash));
}

/// Gives the stored hash that the password matches, or the empty text.
std::string checkPassword(const Preparation& preparation) {
    const auto credentials = bodyOf<Credentials>(preparation.request);
    std::string hash;
    // The stored hash is copied out, so the slow comparison below runs after the glance has ended.
    preparation.glance([&](Call& call) { hash = passwordHashOf(call, credentials.username); });
    // A name that no account has costs no work: the sign-up says which names are taken anyway.
    if (hash.empty()) return "";
    bool right = false;
    preparation.passwordWorkInTurn(credentials.username,
                                   [&] { return right = passwordMatches(credentials.password, hash); });
    return right ? hash : "";
}

HttpResponse authSignIn(Exchange& exchange) {
    return answerWith(signIn(exchange.call, bodyOf<Credentials>(exchange), exchange.verifiedPasswordHash));
}

HttpResponse authRenew(Exchange& exchange) {
    // An empty result means that the refresh token was used twice. That case is returned as an
    // ordinary response instead of being thrown, and its status is set by hand.
    if (auto grant = renewSession(exchange.call, bodyOf<RenewalRequest>(exchange).refreshToken)) {
        return answerWith(*grant);
    }
    // Answered as a refusal, though the end of the session is kept.
    HttpResponse ended = answerWith(
        ErrorMessage{Refusal::Unauthorized,
                     "The session has ended, since its refresh token was used twice. Sign in again."});
    ended.status = Refusal::Unauthorized;
    return ended;
}

HttpResponse readName(Exchange& exchange) {
    return answerWith(PlayerNameMessage{exchange.call.playerName(exchange.call.player())});
}

HttpResponse writeName(Exchange& exchange) {
    renamePlayer(exchange.call, bodyOf<PlayerNameMessage>(exchange).name);
    // Reads the name back, so the answer shows it as it is now held and not as it was sent.
    return readName(exchange);
}

HttpResponse runFunction(Exchange& exchange) {
    // The path segment is the function's name, looked up among the endpoints that the rulebook
    // collected. The endpoint gives finished text, which is passed on without another JSON
    // conversion.
    const auto& endpoints = exchange.call.rulebook().endpoints;
    const auto endpoint = endpoints.find(exchange.segment);
    require(endpoint != endpoints.end(), "There is no such function.", Refusal::NotFound);
    return textResponse(endpoint->second(exchange.call));
}

HttpResponse economyConfiguration(Exchange&) {
    return answerWith(EconomyConfiguration{{std::string(goldCurrencyId)}});
}

HttpResponse readBalance(Exchange& exchange) {
    // Gold is the one currency served, and any other id is refused.
    require(exchange.segment == goldCurrencyId, "There is no such currency.", Refusal::NotFound);
    return answerWith(balanceRecord(exchange.call));
}

// Limits the path segment to the two known boards before it reaches any score function. The
// reference points into the exchange and is valid only as long as that is.
const std::string& boardOf(const Exchange& exchange) {
    require(exchange.segment == seasonBoardId || exchange.segment == tavernBoardId,
            "There is no such leaderboard.", Refusal::NotFound);
    return exchange.segment;
}

HttpResponse readOwnScore(Exchange& exchange) {
    return answerWith(scoreEntry(exchange.call, boardOf(exchange), exchange.call.player()));
}

HttpResponse writeScore(Exchange& exchange) {
    submitScore(exchange.call, boardOf(exchange), bodyOf<ScoreMessage>(exchange).score);
    // Answers with the score as it stands after the submission, which need not be the number sent.
    return readOwnScore(exchange);
}

HttpResponse readScores(Exchange& exchange) {
    Call& call = exchange.call;
    // Both arguments are optional. Without them the page starts at 0 and has 100 entries; a limit
    // that is given must lie between 1 and 1000.
    const int offset =
        call.hasArgument("offset") ? call.intArgument("offset", 0, std::numeric_limits<int>::max()) : 0;
    const int limit = call.hasArgument("limit") ? call.intArgument("limit", 1, longestPage) : usualPageLength;
    return answerWith(scorePage(call, boardOf(exchange), offset, limit));
}

HttpResponse startAnalytics(Exchange& exchange) {
    Call& call = exchange.call;
    // A row that would break a uniqueness rule of the table is ignored, so repeating the request
    // is answered just like the first.
    call.transaction().store.run("INSERT OR IGNORE INTO analytics_sessions VALUES (?, ?, ?)",
                                 {call.player(), call.int64Argument("sessionId"), storedTime(call.now())});
    return jsonResponse("{}");
}

/// An account exists only once it has signed up, so a sign-up that failed is simply offered again.
HttpResponse manageUser(Exchange& exchange) {
    const std::string& key = exchange.options.apiKey;
    // With no key configured, every call is refused. Without the first test, an absent header,
    // which `headerOf` gives as empty text, would equal an empty key.
    require(!key.empty() && sameSecret(headerOf(exchange.request, apiKeyHeader), key),
            "The API key is wrong.", Refusal::Forbidden);
    // Only looks the name up and creates nothing, even when the answer says "created".
    const bool known = userNameTaken(exchange.call, exchange.call.textArgument("Name"));
    // The message is turned into JSON on its own before it goes into the record, so the caller has
    // to decode it twice.
    return answerWith(WWW_Response{200, toJson(known ? "already exists" : "created")});
}

// Rows without a fifth value have no preparation. A pattern holds one '*' at most, since an
// exchange carries a single segment. The same pattern may appear twice with different methods, as
// the scores do.
constexpr auto routes = std::to_array<ServiceRoute>({
    {"GET", "/v1/status", ServiceRoute::Anyone, status},
    {"POST", "/v1/auth/anonymous", ServiceRoute::Anyone, authAnonymous},
    {"POST", "/v1/auth/sign-up", ServiceRoute::Anyone, authSignUp, hashNewPassword},
    {"POST", "/v1/auth/sign-in", ServiceRoute::Anyone, authSignIn, checkPassword},
    {"POST", "/v1/auth/renew", ServiceRoute::Anyone, authRenew},
    {"GET", "/v1/player/name", ServiceRoute::SignedIn, readName},
    {"PUT", "/v1/player/name", ServiceRoute::SignedIn, writeName},
    {"POST", "/v1/functions/Resources/*", ServiceRoute::ServerFunction, runFunction},
    {"GET", "/v1/economy/configuration", ServiceRoute::SignedIn, economyConfiguration},
    {"GET", "/v1/economy/balances/*", ServiceRoute::SignedIn, readBalance},
    {"POST", "/v1/leaderboards/*/scores", ServiceRoute::SignedIn, writeScore},
    {"GET", "/v1/leaderboards/*/scores", ServiceRoute::SignedIn, readScores},
    {"GET", "/v1/leaderboards/*/own", ServiceRoute::SignedIn, readOwnScore},
    {"POST", "/v1/analytics/sessions", ServiceRoute::SignedIn, startAnalytics},
    {"PUT", "/prod/userManagement", ServiceRoute::Anyone, manageUser},
});

} // namespace

// The span refers to a table with static storage, so it stays valid for the whole run.
std::span<const ServiceRoute> serviceRoutes() {
    return routes;
}

} // namespace orvanta
