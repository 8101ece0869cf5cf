/*
 * Registers a wallet account with a PUT that carries the API key, which sendSafely() holds back
 * from plain HTTP beyond loopback.
 */
#include "services/user_management.h"

#include "services/protocol.h"
#include "services/settings.h"
#include "services/transport.h"

namespace orvanta {

Task<HttpResponse> UserManagement::registerAccount(const std::string& account) {
    HttpRequest request{"PUT", settings_.userManagementAddress + "/prod/userManagement"};
    request.headers = {{std::string{apiKeyHeader}, settings_.apiKey}, {"Content-Type", "application/json"}};
    // toJson() adds the quotes: alice becomes {"Name": "alice"}.
    request.body = "{\"Name\": " + toJson(account) + "}";
    return sendSafely(&http_, std::move(request));
}

} // namespace orvanta
