/*
 * Buys the timed feature and, once an update finds its end passed, has the back end finish it.
 */
#include "economy/premium_features.h"

#include "economy/economy_functions.h"
#include "session/cloud_api.h"

namespace orvanta {

Task<> PremiumFeatures::BuyPremiumFeatures(int typePremiumFeature) {
    co_await get<CloudApi>().callForSnapshot<remote::BuyPremiumFeature>(typePremiumFeature);
}

Task<> PremiumFeatures::FinishPremiumFeatures() {
    // A timer sends it: the player goes on playing meanwhile.
    co_await get<CloudApi>().callForSnapshot<remote::FinishPremiumFeature>(
        UpdateOptions{.loadingScreen = false});
}

void PremiumFeatures::PremiumFeaturesCounter() {
    if (!anyRuns() || premiumFeaturesData.dateFinish > now()) return;
    // This is reached on every update while the status stays RUNNING, so the request is passed as
    // a function and not started here.
    reports_.report(premiumFeaturesData.typeSelected, [this] { return FinishPremiumFeatures(); });
}

} // namespace orvanta
