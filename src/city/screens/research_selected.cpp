/*
 * Shows what the next level of the selected research costs and starts it on request. The display
 * and the check in `mayStart` both take the cost from `researchCost` with the same bonus data, so
 * the price shown follows the same rule as the price checked.
 */
#include "city/screens/research_selected.h"

#include "city/research.h"
#include "economy/premium_features.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {

ResearchSelected::ResearchSelected(Node& parent) : ResearchPanel(parent, "ResearchSelected") {
    expose("startResearch", &ResearchSelected::startResearch);
}

void ResearchSelected::update() {
    const ResearchData* research = drawResearch(get<Research>().researchSelectedUpgrade);
    if (!research) return;
    const ResearchCost cost = researchCost(*research, get<Bonus>().GameBonusData);
    WoodCost.setNumber(cost.wood);
    GoldCost.setNumber(cost.gold);
    TimeCost.setText(convertToHHMMSS(cost.seconds));
    nextLevel.setText(fmt::format("Next level: {} %", research->bonusQuantity));
}

Task<> ResearchSelected::startResearch() {
    const int id = get<Research>().researchSelectedUpgrade;
    const ResearchData* research = get<Research>().research(id);
    // `mayStart` stands last because it opens an error menu: a second click during a running
    // request ends here without a message.
    if (!research || startInFlight_ || !mayStart(*research)) co_return;
    // Held across the awaits below, so the panel accepts no second start until this one has ended.
    const RaisedFlag inFlight{startInFlight_};
    const bool started = co_await get<Research>().SetResearchCode(id);
    if (!started) co_return;
    co_await get<Resources>().getPlayerBalance();
    // The player may have left this panel during the awaits, and `Close` names no menu, so it is
    // called only while the panel still shows.
    if (activeInHierarchy()) get<MenuActive>().Close();
}

bool ResearchSelected::mayStart(const ResearchData& research) {
    const auto refusal = researchRefusal(
        {.complete = research.currentLevel >= highestResearchLevel,
         .researchesRunning = get<Research>().quantityResearchUpgrading,
         .premium = premiumRuns(get<PremiumFeatures>().premiumFeaturesData, PremiumKind::RESEARCH),
         .cost = researchCost(research, get<Bonus>().GameBonusData),
         .wood = get<Resources>().amount(Resource::WOOD),
         .balance = get<Resources>().currentPlayerBalance.Balance});
    if (refusal) get<ErrorMenu>().open(refusal->header, refusal->message);
    return !refusal;
}

} // namespace orvanta
