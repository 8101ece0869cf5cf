#pragma once

#include "engine/http_client.h"

namespace orvanta {

struct Settings;

/// Tells whether a wallet account is new to the game.
class UserManagement {
public:
    UserManagement(HttpClient& http, const Settings& settings) : http_(http), settings_(settings) {}

    /// One try, with no time limit.
    Task<HttpResponse> registerAccount(const std::string& account);

private:
    HttpClient& http_;
    const Settings& settings_;
};

} // namespace orvanta
