#include "city/research.h"

#include "city/buildings.h"
#include "engine/lookup.h"

namespace orvanta {

void Research::update() {
    slotResearchUnlocked =
        std::max(slotResearchUnlocked, openResearchTier(get<Buildings>().level(Buildings::RESEARCH)));
    for (int id = 0; id < COUNT; ++id) {
        if (researchAvailable(totalResearch, id, slotResearchUnlocked)) blockedSlot[id] = true;

        // A research with a single level shows as complete once it is done.
        ResearchData* research = elementAt(totalResearch, id);
        if (research && research->currentLevel > 0 && researchTree[id].maxLevel() == 1) {
            research->currentLevel = highestResearchLevel;
        }
    }
    trainSlotsUnlocked = std::max(trainSlotsUnlocked, researchedTrainingSlots(totalResearch));
    ozmarSlotsUnlocked = std::max(ozmarSlotsUnlocked, researchedOzmarSlots(totalResearch));
}

} // namespace orvanta
