/*
 * Runs the barracks queue on the local clock and keeps it in step with the back end. An update
 * works out the open slots, trains for the seconds that have passed, then recounts the troops.
 * `order` notes how many troops of a slot the back end knows of, `countFinished` runs that number
 * down, and `runningSlots` leaves the slot out at 0 until `replaceQueue` clears the notes.
 */
#include "city/training.h"

#include "city/buildings.h"
#include "city/city_functions.h"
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
    // Recounted after training, so that the total includes the troops just finished.
    GameTrainingData.TroopsInCity = countTroops(GameTrainingData.TotalTypeTroops);
}

void Training::trainingCounter() {
    TrainingData& training = queue();
    ResourcesData& resources = get<Resources>().GameResourcesData;
    // Nothing is produced during this loop, so what has come to a halt stays that way.
    for (int seconds = lastTime.tick(now()); seconds > 0; --seconds) {
        // The running slots are worked out anew for each second, because a troop finished in the
        // last one may have used up what the back end knows of.
        const TrainingSecond second = trainOneSecond(training, resources, runningSlots());
        if (!second.moved) break;
        if (second.finished.any()) countFinished(second.finished);
    }
}

SlotSet Training::runningSlots() const {
    SlotSet slots = firstSlots(numSlots);
    for (int slot = 0; slot < trainingSlotCount; ++slot) {
        if (awaitsUpload(slot)) slots.reset(slot);
    }
    return slots;
}

void Training::countFinished(SlotSet finished) {
    for (int slot = 0; slot < trainingSlotCount; ++slot) {
        std::optional<int>& left = backEndQuantity_[slot];
        // An endless order has no count to run down, so its slot does not come to wait for the
        // upload.
        if (finished[slot] && left && *left != endlessTraining) --*left;
    }
}

Task<bool> Training::SetTrainingCode() {
    const TrainingData& training = queue();
    // Filled by position: the running timers go into `remainingTime`.
    const trainingTroops upload{training.SelectedTroops, training.QuantityTroops,
                                training.CurrentTimePerTroop};
    return get<CloudApi>().callForSnapshot<remote::SetTroopTraining>(upload,
                                                                     UpdateOptions{.loadingScreen = false});
}

void Training::replaceQueue(TrainingData fromSnapshot) {
    GameTrainingData = std::move(fromSnapshot);
    backEndQuantity_ = {};
}

TrainingData& Training::queue() {
    completeQueue(GameTrainingData);
    return GameTrainingData;
}

void Training::order(int slot, int quantity) {
    TrainingData& training = queue();
    // An idle slot has nothing at the back end, so it waits from the start with a full timer. A
    // busy one notes its quantity at the first change only. With 10 left and a new order of 25, it
    // trains 10 more, then waits with 15 to go.
    if (!slotBusy(training, slot)) {
        backEndQuantity_[slot] = 0;
        training.CurrentTimePerTroop[slot] = training.TimePerTroop;
    } else if (!backEndQuantity_[slot]) {
        backEndQuantity_[slot] = training.QuantityTroops[slot];
    }
    training.QuantityTroops[slot] = quantity;
}

} // namespace orvanta
