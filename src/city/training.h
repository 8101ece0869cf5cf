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

    TrainingData GameTrainingData;
    /// The slots that the player may use, from the first.
    int numSlots = 4;
    TroopAllowance troopInInventory = troopAllowance({});

private:
    void update() override;
};

} // namespace orvanta
