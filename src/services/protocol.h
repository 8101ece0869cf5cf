#pragma once

// The messages that the service clients and a back end exchange; docs/protocol.md describes the routes.

#include "engine/json.h"

namespace orvanta {

inline constexpr std::string_view functionModule = "Resources";
inline constexpr std::string_view apiKeyHeader = "X-Orvanta-Key";
/// Names one call of a server function, the same on each of its tries, so that it takes effect once.
inline constexpr std::string_view idempotencyKeyHeader = "Idempotency-Key";
inline constexpr int statusUnauthorized = 401;
/// Tells a server function's own refusal from every other failure.
inline constexpr int statusFunctionRefused = 422;

/// The body of every answer that is not a success.
struct ErrorMessage {
    int code = 0;
    std::string message;
};
ORVANTA_RECORD(ErrorMessage, code, message)

/// An empty token asks for a new guest.
struct GuestCredentials {
    std::string deviceToken;
};
ORVANTA_RECORD(GuestCredentials, deviceToken)

struct Credentials {
    std::string username;
    std::string password;
};
ORVANTA_RECORD(Credentials, username, password)

struct RenewalRequest {
    std::string refreshToken;
};
ORVANTA_RECORD(RenewalRequest, refreshToken)

/// The answer to every kind of sign-in, and to a renewal.
struct SessionGrant {
    std::string playerId;
    std::string playerName;
    std::string accessToken;
    /// Seconds for which the access token is good.
    int expiresIn = 0;
    std::string refreshToken;
    /// Given once, to a new guest.
    std::string deviceToken;
};
ORVANTA_RECORD(SessionGrant, playerId, playerName, accessToken, expiresIn, refreshToken, deviceToken)

struct PlayerNameMessage {
    std::string name;
};
ORVANTA_RECORD(PlayerNameMessage, name)

struct EconomyConfiguration {
    std::vector<std::string> currencies;
};
ORVANTA_RECORD(EconomyConfiguration, currencies)

struct ScoreMessage {
    double score = 0;
};
ORVANTA_RECORD(ScoreMessage, score)

} // namespace orvanta
