/*
 * Signs the player in anonymously once the hosted services are up, and on request logs what the
 * sign-in service reports.
 */
#include "session/authentiacion.h"

#include "services/authentication.h"
#include "services/hosted_services.h"

namespace orvanta {

Task<> Authentiacion::signIn() {
    co_await get<HostedServices>().initialize();
    co_await get<Authentication>().signInAnonymously();
}

// Handlers are appended to the service's lists, so a second call would log each event twice.
void Authentiacion::logEvents() {
    auto& service = get<Authentication>();
    service.onSignedIn.emplace_back([this, &service] { log().info("PlayerID: {}", service.playerId()); });
    service.onSignInFailed.emplace_back(
        [this](const RequestFailure& failure) { log().error("{}", failure.what()); });
    service.onSignedOut.emplace_back([this] { log().info("Player signed out."); });
    service.onExpired.emplace_back(
        [this] { log().info("Player session could not be refreshed and expired."); });
}

} // namespace orvanta
