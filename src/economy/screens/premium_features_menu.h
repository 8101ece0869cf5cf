#pragma once

#include "economy/screens/shop_tab.h"

namespace orvanta {

/// Sells the premium features, and counts down the one that runs.
class PremiumFeaturesMenu : public ShopTab {
public:
    struct Feature : Offer {
        using Offer::Offer;

        /// Shown while the feature runs.
        Panel locked{this, "locked", hidden};
        Label endTime{this, "endTime"};
    };

    explicit PremiumFeaturesMenu(ShopWindow& window);

    void buyPremiumFeature(int type);
    Task<> confirmPremiumFeature();
    void closeConfirm() { confirmMenu.hide(); }

    /// The kind that the confirmation is about.
    int currentType = 0;

    /// By `PremiumKind`.
    List<Feature> offers{this, "offers"};
    Panel confirmMenu{this, "confirmMenu", hidden};
    Label confirmText{this, "confirmText"};

private:
    void update() override;
};

} // namespace orvanta
