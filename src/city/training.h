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

    /// Takes the back end's queue in place of this one, and of any order that was not uploaded.
    void replaceQueue(TrainingData fromSnapshot);
    /// `GameTrainingData`, with every array at its full length whatever the snapshot held.
    TrainingData& queue();
    /// The slot goes on with the troops that the back end knows of, and then waits for the upload. Any more
    /// that it finished would be taken back, and be missing from the uploaded quantity as well.
    void order(int slot, int quantity);
    bool awaitsUpload(int slot) const { return backEndQuantity_[slot] == 0; }

    TrainingData GameTrainingData;
    /// The slots that the player may use, from the first.
    int numSlots = 4;
    TroopAllowance troopInInventory = troopAllowance({});

private:
    void start() override { lastTime.restart(now()); }
    void update() override;
    SlotSet runningSlots() const;
    void countFinished(SlotSet finished);

    SecondTicker lastTime;
    /// For each slot that the player has changed, what is left of the order that the back end has.
    std::array<std::optional<int>, trainingSlotCount> backEndQuantity_;
};

} // namespace orvanta
