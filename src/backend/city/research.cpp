/*
 * Keeps a player's list of researches and lets a call start one, finish it or pay to end it early.
 * A new player gets one entry for each research id, in id order, so the id doubles as the index
 * into the list. Starting takes wood and gold and stores an end time, but the level rises only
 * when a finish call comes at or after that time. Speeding up moves the end to the present and
 * runs the same finish. The levels reached feed the bonus sheet as percentages.
 */
#include "backend/balance.h"
#include "backend/city/endpoints.h"
#include "backend/town.h"
#include "city/building_rules.h"
#include "city/city_functions.h"
#include "city/research_rules.h"
#include "engine/numbers.h"

namespace orvanta {
namespace {

std::vector<ResearchData>& researchesOf(Call& call) {
    return town(call).TotalDataResearch.value().TotalDataResearch;
}

ResearchData& namedResearch(Call& call) {
    // The id is bounded before it serves as an index, and it finds the right entry only while the
    // list keeps its id order.
    return researchesOf(call).at(call.argument(remote::researchArgument, 0, ResearchId::COUNT - 1));
}

/// A research that opens a slot costs as much as the last level of any other in its tier.
void priceNextLevel(ResearchData& research) {
    using namespace balance::city;
    // A finished research keeps the price of its last level, since the next level is capped at the
    // maximum. At level 2 of 5 in tier 2, the level priced is 3 and the effort 6.
    const int level = research.maxLevel == 1 ? highestResearchLevel
                                             : std::min(research.currentLevel + 1, research.maxLevel);
    const int effort = researchTree.at(research.researchID).tier * level;
    research.researchWoodCost = researchBaseWood + researchWoodPerEffort * effort;
    research.researchGoldCost = researchGoldPerEffort * effort;
    research.researchTime =
        saturate(firstResearchSeconds * power(static_cast<float>(effort), researchTimeExponent));
}

void listResearches(Call& call) {
    for (int id = 0; id < ResearchId::COUNT; ++id) {
        const ResearchTraits& traits = researchTree[id];
        // Appends, so this must run once for each player: a second run would list every id twice.
        researchesOf(call).push_back({.researchID = id,
                                      .maxLevel = traits.maxLevel(),
                                      .researchLevel = researchTierLevels.at(traits.tier - 1),
                                      .mainDescription = std::string{traits.mainDescription},
                                      .description = std::string{traits.description},
                                      .bonusQuantity = traits.quantityBonus,
                                      .bonusType = traits.bonusType});
        // Pricing reads the id, the maximum and the current level from the stored entry, so it
        // follows the insertion.
        priceNextLevel(researchesOf(call).back());
    }
}

TotalPlayerDataJson startResearch(Call& call) {
    const TotalPlayerDataJson& state = town(call);
    ResearchData& research = namedResearch(call);
    const int tier = openResearchTier(state.Building.Buildings.at(BuildingKind::RESEARCH).BuildingLevel);
    require(researchAvailable(researchesOf(call), research.researchID, tier), "This research is locked.");
    require(!researchRuns(research), "This research is running already.");

    // Worked out once, bonuses included. The end time is stored from it, so a bonus gained later
    // does not shorten a research under way.
    const ResearchCost cost = researchCost(research, state.Bonus);
    const auto refusal =
        researchRefusal({.complete = research.currentLevel >= research.maxLevel,
                         .researchesRunning = countRunningResearches(researchesOf(call), call.now()),
                         .premium = premiumRuns(state.PremiumFeatures, PremiumKind::RESEARCH),
                         .cost = cost,
                         .wood = state.Resources.ResourcesValue.at(Resource::WOOD),
                         .balance = call.gold()});
    // Both arguments are evaluated even when nothing is refused, so the message may be read only
    // if there is a refusal.
    require(!refusal, refusal ? refusal->message : "");

    spendResource(call, Resource::WOOD, static_cast<float>(cost.wood));
    call.charge(hundredths(cost.gold), "research");
    research.researchStatus = MissionStatus::RUNNING;
    research.researchFinishTime = call.now() + std::chrono::seconds{cost.seconds};
    return snapshotOf(call);
}

// A call that comes too early, or a second time, changes nothing and still gets a snapshot.
// Stopping the research is what keeps its level from rising twice.
TotalPlayerDataJson finishResearch(Call& call) {
    ResearchData& research = namedResearch(call);
    if (researchRuns(research) && research.researchFinishTime <= call.now()) {
        research.researchStatus = MissionStatus::STOPPED;
        ++research.currentLevel;
        priceNextLevel(research);
    }
    return snapshotOf(call);
}

/// Costs nothing if the research has ended while the offer was open.
TotalPlayerDataJson speedUpResearch(Call& call) {
    ResearchData& research = namedResearch(call);
    if (researchRuns(research) && research.researchFinishTime > call.now()) {
        // The price must be taken before the end time moves, as it is worked out from the research
        // itself. With the end set to the present, the check in finishResearch passes.
        call.charge(hundredths(speedUpPrice(research, call.now())), "research speed-up");
        research.researchFinishTime = call.now();
    }
    return finishResearch(call);
}

void addResearchBonuses(Call& call, BonusSheet& sheet) {
    for (const ResearchData& research : researchesOf(call)) {
        // Opening a slot is no percentage. openSlots counts such researches for the barracks
        // instead.
        if (research.bonusType == ResearchTraits::opensSlot) continue;
        // A research at level 3 that gives 5 a level adds 15 percent, and researches with the same
        // bonus type add up.
        const int percent = research.currentLevel * research.bonusQuantity;
        sheet.bonus.ResearchBonus.at(research.bonusType) += percent;
        sheet.add(research.bonusType, percent);
    }
}

} // namespace

void addResearch(Rulebook& rulebook) {
    rulebook.onNewPlayer.emplace_back(listResearches);
    rulebook.bonusSources.emplace_back(addResearchBonuses);
    rulebook.add<remote::SetResearch>(startResearch);
    rulebook.add<remote::FinishResearch>(finishResearch);
    rulebook.add<remote::ReduceResearch>(speedUpResearch);
}

} // namespace orvanta
