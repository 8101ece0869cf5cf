/*
 * Keeps the currency ids of the last fetched configuration and checks each balance request against
 * them, so getBalance() throws for every currency until syncConfiguration() has finished once.
 */
#include "services/hosted_economy.h"

#include "engine/lookup.h"
#include "services/authentication.h"

namespace orvanta {

Task<> HostedEconomy::syncConfiguration() {
    const std::string reply = co_await session_.request("GET", "/v1/economy/configuration");
    currencies_ = fromJson<EconomyConfiguration>(reply).currencies;
}

Task<std::string> HostedEconomy::getBalance(std::string currencyId) {
    if (indexOf(currencies_, currencyId) < 0)
        throw RequestFailure("The economy has no currency " + currencyId + ".");
    co_return co_await session_.request("GET", "/v1/economy/balances/" + currencyId);
}

} // namespace orvanta
