#pragma once

#include "backend/call.h"
#include "engine/http_client.h"
#include "session/rules.h"

#include <functional>
#include <map>

namespace orvanta {

/// The bonuses in force at one moment, while the subsystems add theirs up.
struct BonusSheet {
    Instant at;
    /// Starts with every total and share at its full length and 0. Sources fill in their own shares.
    BonusData bonus;
    /// The next moment at which some bonus starts or ends.
    Instant nextChange = Instant::max();

    void add(int kind, int percent);
    /// Whether something that runs between the two moments is in force; notes when that changes.
    bool running(Instant from, Instant until);
};

/// What an operator can turn off, and the version that a game must have.
struct Switches {
    bool enableLogin = true;
    bool enableWithdraw = true;
    std::string currentVersion{gameVersion};
};

HttpResponse htmlResponse(std::string page);
HttpResponse jsonResponse(std::string document);
HttpResponse textResponse(std::string text);

/// Everything that the subsystems teach the back end.
struct Rulebook {
    /// Server functions by name. Each returns its reply text, or throws a Refusal.
    std::map<std::string, std::function<std::string(Call&)>, std::less<>> endpoints;

    /// Serves a declared function. The handler returns the declared reply, which is written in its form.
    template <ServerFunction F, class Handler>
    void add(Handler handler) {
        static_assert(std::is_same_v<std::invoke_result_t<Handler&, Call&>, ProducedReply<F>>,
                      "The handler must give the declared reply.");
        endpoints[std::string(F::name)] = [handler = std::move(handler)](Call& call) mutable {
            return writeReply<F>(handler(call));
        };
    }

    /// Pages and the like, by method and path: "GET /WEB_WAX/Login". They need no sign-in, so their call has
    /// no player; its arguments are the query parameters and the members of a JSON body. A Refusal is
    /// answered with an ErrorMessage, and its code as the status.
    std::map<std::string, std::function<HttpResponse(Call&)>, std::less<>> webRoutes;

    /// Run once for a new player, before the first call, in order.
    std::vector<std::function<void(Call&)>> onNewPlayer;

    /// Add up to the bonus totals, and so to warehouse size, population and production. While production
    /// catches up they are asked about past moments, so they go by the sheet's time and change nothing.
    std::vector<std::function<void(Call&, BonusSheet&)>> bonusSources;
    /// The same, but asked after all of those: for bonuses whose size depends on the totals of the others.
    std::vector<std::function<void(Call&, BonusSheet&)>> dependentBonusSources;

    /// Run before every endpoint, once production has caught up: whatever time alone settles.
    std::vector<std::function<void(Call&)>> onCatchUp;

    Switches switches;
};

// Each is in its folder's endpoints.cpp.
void addSessionEndpoints(Rulebook& rulebook);
void addWalletEndpoints(Rulebook& rulebook);
void addCityEndpoints(Rulebook& rulebook);
void addMissionsEndpoints(Rulebook& rulebook);
void addCollectionEndpoints(Rulebook& rulebook);
void addEconomyEndpoints(Rulebook& rulebook);
void addTavernEndpoints(Rulebook& rulebook);

/// The rules of the whole game.
Rulebook gameRulebook();

} // namespace orvanta
