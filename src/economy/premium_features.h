#pragma once

#include "economy/shop_rules.h"
#include "engine/component.h"
#include "session/timer_report.h"

namespace orvanta {

/// The one timed advantage that the player may have bought. Every snapshot replaces it.
class PremiumFeatures : public Component, public PremiumKind {
public:
    static constexpr int COST = premiumFeatureCost;

    explicit PremiumFeatures(Node& parent) : Component(parent, "PremiumFeatures") {}

    Task<> BuyPremiumFeatures(int typePremiumFeature);
    Task<> FinishPremiumFeatures();
    /// Reports a feature whose end has passed.
    void PremiumFeaturesCounter();

    bool anyRuns() const { return premiumFeaturesData.status == MissionStatus::RUNNING; }

    PremiumFeaturesData premiumFeaturesData;

private:
    void update() override { PremiumFeaturesCounter(); }

    TimerReports reports_{scene()};
};

} // namespace orvanta
