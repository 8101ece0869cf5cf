#pragma once

#include "city/training_rules.h"
#include "engine/component.h"
#include "session/snapshot_records.h"

namespace orvanta {

/// The barracks queue and the troops in town.
class Training : public Component {
public:
    static constexpr int MAX_TROOPS = troopTypeCount;

    explicit Training(Node& parent) : Component(parent, "Training") {}

    /// Trains for the whole seconds that have passed.
    void trainingCounter();
    /// Uploads the queue. Says whether the back end answered with a snapshot.
    Task<bool> SetTrainingCode();

    /// `GameTrainingData`, with every array at its full length whatever the snapshot held.
    TrainingData& queue();
    /// An idle slot that is given work waits for the upload: the back end knows nothing of it until then,
    /// and would take back any troop that it had finished.
    void order(int slot, int quantity);
    bool awaitsUpload(int slot) const { return newOrders_[slot]; }

    TrainingData GameTrainingData;
    /// The slots that the player may use, from the first.
    int numSlots = 4;
    TroopAllowance troopInInventory = troopAllowance({});

private:
    void start() override { lastTime.restart(now()); }
    void update() override;

    SecondTicker lastTime;
    SlotSet newOrders_;
};

} // namespace orvanta
