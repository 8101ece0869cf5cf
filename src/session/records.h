#pragma once

#include "engine/json.h"

namespace orvanta {

struct Created {
    Instant date;
};
ORVANTA_RECORD(Created, date)

using Modified = Created;

/// The player's gold at the hosted economy.
struct PlayerBalance {
    std::string CurrencyId;
    /// In hundredths: 100 is one gold.
    int Balance = 0;
    std::string WriteLock;
    orvanta::Created Created;
    orvanta::Modified Modified;
};
ORVANTA_RECORD(PlayerBalance, CurrencyId, Balance, WriteLock, Created, Modified)

struct Content {
    int balance = 0;
};
ORVANTA_RECORD(Content, balance)

/// The reply of the endpoints that change the balance directly.
struct ModifyBalance {
    std::optional<Content> content;
};
ORVANTA_RECORD(ModifyBalance, content)

/// A status code around a body, which is often a JSON text itself.
struct WWW_Response {
    int statusCode = 0;
    std::string body;
};
ORVANTA_RECORD(WWW_Response, statusCode, body)

/// The envelope of "GetConfigAll": its body is a JSON array of profiles.
using Lambda_Request = WWW_Response;

/// How the prize wheel spins.
struct RouletteData {
    int deceleration = 0;
    int initialSpeed = 0;
    float angleToFinish = 0;
};
ORVANTA_RECORD(RouletteData, deceleration, initialSpeed, angleToFinish)

struct ProfileConfigData {
    /// The player's id at the hosted services.
    std::string ID;
    /// Empty, 0 and 0 mean that none was chosen.
    std::string Name;
    int Color = 0;
    int Avatar = 0;
};
ORVANTA_RECORD(ProfileConfigData, ID, Name, Color, Avatar)

} // namespace orvanta
