/*
 * Offers the powers of a single rarity, which the settings fix when the tab is made. The
 * constructor writes the lasting texts; update refreshes price, duration and owned count, as the
 * first two depend on the player's bonuses. Another rarity is another tab, reached through the
 * window.
 */
#include "economy/screens/power_shop.h"

#include "collection/d_inventory.h"
#include "collection/powers.h"
#include "economy/screens/shop_window.h"
#include "session/bonus.h"
#include "session/resources.h"

namespace orvanta {

PowerShop::PowerShop(ShopWindow& window, Settings settings)
    : ShopTab(window, settings.name, POWERS), settings_(settings) {
    expose("selectOtherRarity", &PowerShop::selectOtherRarity);
    for (const int kind : offeredKinds) {
        const PowerTraits& power = powerKinds[kind];
        PowerOffer& offer = offers.add();
        offer.describe(
            power.picture, power.name,
            fmt::format("{}: {}% bonus", power.description, powerGrades.at(settings.rarity).percent));
        // Passes the kind of power, not its row number; the two need not be equal.
        offer.goldValue.onClick = [this, kind] { run(buyButton(kind)); };
    }
}

int PowerShop::goldCost() const {
    if (!settings_.older) return powerPrice(settings_.rarity, get<Bonus>().GameBonusData);
    // The older design hands the bonus to withBonus as a negative percentage, so a positive bonus
    // lowers the base price.
    return withBonus(powerGrades[settings_.rarity].BaseGoldCost, -get<Bonus>().total(Bonus::PowerCostBonus));
}

void PowerShop::update() {
    // The floor of 0 keeps a bonus from producing a negative duration.
    const std::chrono::seconds time{std::max(powerSeconds(settings_.rarity, get<Bonus>().GameBonusData), 0)};
    for (int index = 0; index < offers.size(); ++index) {
        PowerOffer& offer = offers[index];
        offer.goldValue.setNumber(goldCost());
        // Whole hours only, rounded down: 5,400 seconds show as 1 h.
        offer.timeValue.setText(fmt::format("{} h", time / 1h));
        offer.setOwned(std::ranges::count_if(get<DInventory>().TotalDPowers, [&](const DPowers& power) {
            // Rows were added in the order of offeredKinds, so the row number has to go through
            // that table to give the kind.
            return power.powerType == offeredKinds[index] && power.powerRarity == settings_.rarity;
        }));
    }
}

Task<> PowerShop::buyButton(int type) {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    // The price is worked out again at the tap, with the bonuses of that moment.
    if (!affords(goldCost())) co_return;
    co_await get<Powers>().buyPower({.powerType = type,
                                     .powerRarity = settings_.rarity,
                                     .powerId = std::to_string(get<DInventory>().TotalDPowers.size())});
}

void PowerShop::selectOtherRarity(int type) {
    // Asking for the rarity already on show must stop here, or the tab would hide itself for
    // nothing.
    if (type == settings_.rarity || type < 0 || type >= ItemRarity::COUNT) return;
    hide();
    window_.showPowers(type);
}

void PowerShop::selectOtherMenu(int type) {
    // With the older design a request for the premium tab does nothing; other requests go on to
    // the base class.
    if (!settings_.older || type != PREMIUM) ShopTab::selectOtherMenu(type);
}

} // namespace orvanta
