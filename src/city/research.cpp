/*
 * Each update first raises what the finished researches and the research building have opened,
 * then counts the researches still under way, and reports those whose time has run out to the back
 * end. The three requests at the end differ only in the remote call and its options.
 */
#include "city/research.h"

#include "city/buildings.h"
#include "city/city_functions.h"
#include "engine/lookup.h"
#include "session/cloud_api.h"

namespace orvanta {

const ResearchData* Research::research(int id) const {
    return id < COUNT ? elementAt(totalResearch, id) : nullptr;
}

void Research::update() {
    openResearches();
    quantityResearchUpgrading = countRunningResearches(totalResearch, now());
    for (int id = 0; id < COUNT; ++id) {
        const ResearchData* data = research(id);
        // The status stays RUNNING until the back end finishes the research, so this can hold on
        // several updates in a row. The report goes through `reports_` under the research's id.
        if (data && researchRuns(*data) && data->researchFinishTime <= now()) {
            reports_.report(id, [this, id] { return reportFinished(id); });
        }
    }
}

void Research::openResearches() {
    slotResearchUnlocked =
        std::max(slotResearchUnlocked, openResearchTier(get<Buildings>().level(Buildings::RESEARCH)));
    for (int id = 0; id < COUNT; ++id) {
        if (researchAvailable(totalResearch, id, slotResearchUnlocked)) blockedSlot[id] = true;

        // A research with a single level shows as complete once it is done.
        ResearchData* research = elementAt(totalResearch, id);
        // The raised level does not disturb the other checks: `prerequisiteMet` asks such a
        // research for level 1, and the slot counts for anything above 0.
        if (research && research->currentLevel > 0 && researchTree[id].maxLevel() == 1) {
            research->currentLevel = highestResearchLevel;
        }
    }
    trainSlotsUnlocked = std::max(trainSlotsUnlocked, researchedTrainingSlots(totalResearch));
    ozmarSlotsUnlocked = std::max(ozmarSlotsUnlocked, researchedOzmarSlots(totalResearch));
}

Task<> Research::reportFinished(int id) {
    co_await FinishResearchCode(id);
}

Task<bool> Research::SetResearchCode(int researchType) {
    return get<CloudApi>().callForSnapshot<remote::SetResearch>(researchType);
}

Task<bool> Research::ReduceResearchCode(int researchType) {
    return get<CloudApi>().callForSnapshot<remote::ReduceResearch>(researchType);
}

Task<bool> Research::FinishResearchCode(int researchType) {
    // The call starts from `update`, without a tap, so it shows no loading screen.
    return get<CloudApi>().callForSnapshot<remote::FinishResearch>(researchType,
                                                                   UpdateOptions{.loadingScreen = false});
}

} // namespace orvanta
