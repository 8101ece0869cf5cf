#include "economy/premium_features.h"

#include "session/cloud_api.h"

namespace orvanta {

Task<> PremiumFeatures::BuyPremiumFeatures(int typePremiumFeature) {
    co_await get<CloudApi>().callForSnapshot("BuyPremiumFeature", "premiumFeatureType",
                                             std::to_string(typePremiumFeature));
}

Task<> PremiumFeatures::FinishPremiumFeatures() {
    co_await get<CloudApi>().callForSnapshot("FinishPremiumFeature", {}, {});
}

void PremiumFeatures::PremiumFeaturesCounter() {
    if (!anyRuns() || premiumFeaturesData.dateFinish > now()) return;
    reports_.report(premiumFeaturesData.typeSelected, [this] { return FinishPremiumFeatures(); });
}

} // namespace orvanta
