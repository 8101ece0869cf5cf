/*
 * Finds out whether the back end answers, and puts the clients for the hosted services into the
 * scene. addServices() builds them from the ports and settings that the scene already holds;
 * initialize() then sends one status request and records the outcome in state_.
 */
#include "services/hosted_services.h"

#include "engine/random.h"
#include "services/analytics.h"
#include "services/authentication.h"
#include "services/functions.h"
#include "services/hosted_economy.h"
#include "services/house_adverts.h"
#include "services/leaderboards.h"
#include "services/link_transport.h"
#include "services/practice_wallets.h"
#include "services/settings.h"
#include "services/transport.h"
#include "services/user_management.h"

namespace orvanta {

Task<> HostedServices::initialize() {
    if (state_ == State::Initialized) co_return;
    state_ = State::Initializing;
    const HttpResponse response = co_await transport_.send("GET", "/v1/status");
    // A failed check leaves Initializing before the throw, so the next initialize() sends the
    // request again.
    state_ = response.ok() ? State::Initialized : State::Uninitialized;
    if (!response.ok()) throw RequestFailure(describeFailure(response));
}

void addServices(Scene& scene) {
    const auto& settings = scene.get<Settings>();
    auto& http = scene.get<HttpClient>();
    scene.add<HostedServices>(scene.add<Transport>(http, settings.servicesAddress));
    scene.add<UserManagement>(http, settings);

    // Passed by reference to the four clients below, so it has to be added before them.
    auto& session = scene.add<Authentication>(scene.root());
    scene.add<Functions>(session, scene.get<Entropy>());
    scene.add<HostedEconomy>(session);
    scene.add<Leaderboards>(session);
    scene.add<Analytics>(session, scene.get<Random>());
    scene.provide<Adverts>(scene.add<HouseAdverts>(scene.root()));

    scene.add<LinkTransport>(scene.root());
    scene.provide<WalletPackages>(scene.add<PracticeWallets>(scene));
}

} // namespace orvanta
