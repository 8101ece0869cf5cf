/*
 * Sells timed features in two steps: a tap on an offer stores its kind and asks for confirmation,
 * and only confirming checks the balance and buys. The kind is both the row number and the index
 * into the table of looks. The update method marks the rows whose feature runs and shows the time
 * left.
 */
#include "economy/screens/premium_features_menu.h"

#include "economy/premium_features.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {
namespace {

// The texts of one offer. They are views, so they must point to text that lives as long as the
// table, as literals do.
struct FeatureLook {
    std::string_view picture;
    std::string_view name;
    std::string_view effect;
};

/// By `PremiumKind`.
constexpr auto features = std::to_array<FeatureLook>({
    {"premium/0", "Buildings", "Upgrade two buildings at the same time"},
    {"premium/1", "Research", "Run two researches at the same time"},
    {"premium/2", "Training", "Train troops in two more slots of the barracks"},
});

} // namespace

PremiumFeaturesMenu::PremiumFeaturesMenu(ShopWindow& window)
    : ShopTab(window, "PremiumFeaturesMenu", PREMIUM) {
    expose("confirmPremiumFeature", &PremiumFeaturesMenu::confirmPremiumFeature);
    expose("closeConfirm", &PremiumFeaturesMenu::closeConfirm);
    for (int kind = 0; kind < std::ssize(features); ++kind) {
        const auto& [picture, name, effect] = features[kind];
        Feature& offer = offers.add();
        // The division gives whole hours.
        offer.describe(picture, name, fmt::format("{}, for {} h", effect, premiumFeatureDuration / 1h));
        offer.goldValue.setNumber(PremiumFeatures::COST);
        offer.goldValue.onClick = [this, kind] { buyPremiumFeature(kind); };
    }
}

void PremiumFeaturesMenu::update() {
    const PremiumFeaturesData& premium = get<PremiumFeatures>().premiumFeaturesData;
    for (int kind = 0; kind < offers.size(); ++kind) {
        const bool runs = premiumRuns(premium, kind);
        offers[kind].locked.setActive(runs);
        // dateFinish is a single date for the whole record, so any row that runs counts down to
        // the same moment. The text is emptied when a feature stops, or the last countdown would
        // remain.
        offers[kind].endTime.setText(runs ? convertToHHMMSS(secondsBetween(now(), premium.dateFinish)) : "");
    }
}

// Buys nothing yet. The kind is kept in currentType because the confirming handler takes no
// argument.
void PremiumFeaturesMenu::buyPremiumFeature(int type) {
    currentType = type;
    confirmText.setText(
        get<PremiumFeatures>().anyRuns()
            ? "There is already an active benefit, do you want to replace the benefit?"
            : fmt::format("The advantage costs {} gold. Are you sure?", PremiumFeatures::COST));
    confirmMenu.show();
}

Task<> PremiumFeaturesMenu::confirmPremiumFeature() {
    // The answer, a refusal included, takes the place of the confirmation: one OK or Esc leads back.
    closeConfirm();
    // Checked on confirming and not on opening, because the balance may have changed while the
    // question stood.
    if (!get<Resources>().canAfford(PremiumFeatures::COST)) {
        co_return get<ErrorMenu>().open("Incorrect Amount", "Amount above the game balance");
    }
    co_await get<PremiumFeatures>().BuyPremiumFeatures(currentType);
}

} // namespace orvanta
