#pragma once

#include "economy/rules.h"
#include "engine/component.h"

namespace orvanta {

/// The one timed advantage that the player may have bought. Every snapshot replaces it.
class PremiumFeatures : public Component, public PremiumKind {
public:
    static constexpr int COST = premiumFeatureCost;

    explicit PremiumFeatures(Node& parent) : Component(parent, "PremiumFeatures") {}

    PremiumFeaturesData premiumFeaturesData;
};

} // namespace orvanta
