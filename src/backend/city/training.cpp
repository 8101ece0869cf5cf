/*
 * Runs the training slots of the barracks and the weekly militia offer. An uploaded queue is cut
 * down first to the open slots and then to the troop types that the player's collectibles allow,
 * and this second check also runs as the town catches up. Pricing, open slots and the test for
 * work under way need only the town's state, not a call, and they judge it at the moment it has
 * been caught up to.
 */
#include "backend/city/training.h"

#include "backend/balance.h"
#include "backend/city/endpoints.h"
#include "backend/collection/assets.h"
#include "backend/collection/items.h"
#include "backend/town.h"
#include "city/building_rules.h"
#include "city/city_functions.h"
#include "city/research_rules.h"
#include "city/training_records.h"
#include "engine/numbers.h"

namespace orvanta {
namespace {

// Slots count troop types from 1, because 0 marks an empty slot. Granting troops counts from 0,
// hence the subtraction in buyMilitia.
constexpr int militiaType = 1;

// One purchase is enough to remember: once its week differs from the current one, militiaOffer
// ignores it.
struct MilitiaBook {
    static constexpr std::string_view documentName = "militia";
    BlackMarketData lastBought;
};
ORVANTA_RECORD(MilitiaBook, lastBought)

/// A slot stops training a type once the collectible that allowed it is gone.
void emptyUnallowedSlots(Call& call) {
    TrainingData& training = town(call).Training;
    // The inventory is gathered only if some slot trains more than militia. For empty and militia
    // slots the empty list gives the same result.
    const bool needsCollectibles = std::ranges::max(training.SelectedTroops) > militiaType;
    enforceAllowance(training,
                     troopAllowance(needsCollectibles ? inventoryOf(call).Troops : std::vector<Troops>{}));
}

/// What the player may not train is left out, since a slot can lock while the panel is open. The uploaded
/// timers are not believed: a slot that goes on with its type keeps its own, and any other starts afresh.
TotalPlayerDataJson setQueue(Call& call) {
    const auto upload = call.argument(remote::SetTroopTraining::argument);
    // The loop below indexes both lists by slot, so their lengths must be settled first.
    require(upload.currentTroopsSlot.size() == trainingSlotCount &&
                upload.quantityTroops.size() == trainingSlotCount,
            "A queue has one entry for each slot.", Refusal::BadRequest);

    TrainingData& training = town(call).Training;
    const SlotSet open = openSlots(town(call));
    for (int slot = 0; slot < trainingSlotCount; ++slot) {
        const int type = open[slot] ? upload.currentTroopsSlot[slot] : 0;
        // Compares with the type still stored, so it must come before the slot is overwritten. A
        // slot on type 2 that is sent type 2 again keeps its timer, while type 3 gets the full
        // time.
        if (!slotBusy(training, slot) || type != training.SelectedTroops[slot]) {
            training.CurrentTimePerTroop[slot] = training.TimePerTroop;
        }
        training.SelectedTroops[slot] = type;
        training.QuantityTroops[slot] = type == 0 ? 0 : std::max(upload.quantityTroops[slot], 0);
    }
    emptyUnallowedSlots(call);
    return snapshotOf(call);
}

BlackMarketData militiaOffer(Call& call) {
    using namespace std::chrono;
    const auto today = floor<days>(call.now());
    // Counts back to Monday, which names the week: a Thursday goes back 3 days, a Sunday 6.
    const std::string week = formatDate(today - (weekday{today} - Monday), "yyyy-MM-dd");
    // A bought offer is returned as it was stored, so its size stays fixed for the week. Until
    // then it follows the population: 1000 people at a share of 5 make 50 troops.
    if (const BlackMarketData& bought = call.own<MilitiaBook>().lastBought; bought.CurrentWeek == week)
        return bought;
    return {.CurrentWeek = week,
            .QuantityTroops = town(call).Resources.TotalPoblation * balance::city::militiaOfferShare / 100};
}

ProducedReply<remote::BuyBlackMarket_Militia> buyMilitia(Call& call) {
    BlackMarketData offer = militiaOffer(call);
    require(!offer.isClaimed, "This week's militia has been bought already.");
    call.charge(hundredths(offer.QuantityTroops) * balance::city::goldPerMilitia, "militia offer");
    grantTroops(call, militiaType - 1, offer.QuantityTroops);
    offer.isClaimed = true;
    // Storing the claimed offer is what makes militiaOffer report it as claimed until the week
    // changes.
    call.own<MilitiaBook>().lastBought = offer;
    return {offer, snapshotOf(call)};
}

} // namespace

// Starts from the base values each time, so repeated calls do not pile up bonuses. Neither result
// falls below 1, however large the bonus.
void priceTroops(TotalPlayerDataJson& state) {
    const auto reduced = [&](int base, int kind) {
        return std::max(CalculateModifiedBonus(base, totalBonus(state.Bonus, kind)), 1);
    };
    state.Training.CostPerTroops = reduced(balance::city::troopFoodCost, BonusKind::TrainingCostBonus);
    state.Training.TimePerTroop = reduced(balance::city::troopSeconds, BonusKind::TrainingTimeBonus);
}

// The premium end is compared with LastConnection, not with the clock, so a stretch of the past is
// judged by what was open then.
SlotSet openSlots(const TotalPlayerDataJson& state) {
    const PremiumFeaturesData& premium = state.PremiumFeatures;
    return firstSlots(openTrainingSlots(
        state.Building.Buildings.at(BuildingKind::BARRACKS).BuildingLevel,
        researchedTrainingSlots(state.TotalDataResearch.value().TotalDataResearch),
        premiumRuns(premium, PremiumKind::TRAINING) && state.LastConnection < premium.dateFinish));
}

bool trainingUnderWay(const TotalPlayerDataJson& state, SlotSet slots) {
    // A full town stops every slot at once, whatever is queued.
    if (state.Training.TroopsInCity >= state.Resources.TotalPoblation) return false;
    for (int slot = 0; slot < trainingSlotCount; ++slot) {
        if (slots[slot] && slotBusy(state.Training, slot)) return true;
    }
    return false;
}

void addTraining(Rulebook& rulebook) {
    // Adds no bonus, but makes the catching up pause at the moment when the premium slots lock.
    rulebook.bonusSources.emplace_back(
        [](Call& call, BonusSheet& sheet) { sheet.running({}, town(call).PremiumFeatures.dateFinish); });
    rulebook.onCatchUp.emplace_back(emptyUnallowedSlots);
    rulebook.add<remote::SetTroopTraining>(setQueue);
    rulebook.add<remote::GetBlackMarket_Militia>(militiaOffer);
    rulebook.add<remote::BuyBlackMarket_Militia>(buyMilitia);
}

} // namespace orvanta
