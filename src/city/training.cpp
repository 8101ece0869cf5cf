#include "city/training.h"

#include "city/buildings.h"
#include "city/research.h"
#include "city/training_records.h"
#include "economy/premium_features.h"
#include "session/cloud_api.h"
#include "session/resources.h"

namespace orvanta {

void Training::update() {
    numSlots =
        openTrainingSlots(get<Buildings>().level(Buildings::BARRACKS), get<Research>().trainSlotsUnlocked,
                          premiumRuns(get<PremiumFeatures>().premiumFeaturesData, PremiumKind::TRAINING));
    trainingCounter();
    GameTrainingData.TroopsInCity = countTroops(GameTrainingData.TotalTypeTroops);
}

void Training::trainingCounter() {
    TrainingData& training = queue();
    ResourcesData& resources = get<Resources>().GameResourcesData;
    const SlotSet slots = firstSlots(numSlots) & ~newOrders_;
    // Nothing is produced during this loop, so what has come to a halt stays that way.
    for (int seconds = lastTime.tick(now()); seconds > 0; --seconds) {
        if (!trainOneSecond(training, resources, slots)) break;
    }
}

Task<bool> Training::SetTrainingCode() {
    const TrainingData& training = queue();
    const trainingTroops upload{training.SelectedTroops, training.QuantityTroops,
                                training.CurrentTimePerTroop};
    newOrders_.reset();
    return get<CloudApi>().callForSnapshot("SetTroopTraining", "trainingJson", toJson(upload),
                                           {.loadingScreen = false});
}

TrainingData& Training::queue() {
    completeQueue(GameTrainingData);
    return GameTrainingData;
}

void Training::order(int slot, int quantity) {
    TrainingData& training = queue();
    if (!slotBusy(training, slot)) {
        newOrders_.set(slot);
        training.CurrentTimePerTroop[slot] = training.TimePerTroop;
    }
    training.QuantityTroops[slot] = quantity;
}

} // namespace orvanta
