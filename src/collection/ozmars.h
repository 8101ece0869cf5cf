#pragma once

#include "collection/ozmar_rules.h"
#include "engine/component.h"

namespace orvanta {

/// The city's Ozmar slots: what the last snapshot put in them, summed up every frame, and the two calls
/// that change them.
class Ozmars : public Component,
               public OzmarKind,
               public AssetRarity,
               public OzmarStatus,
               public Civilization,
               public SlotSummary {
public:
    explicit Ozmars(Node& parent) : Component(parent, "Ozmars") {}

    /// Sends all six slots as they are to be. Says whether the back end answered with a snapshot.
    Task<bool> selectOzmar(const OzmarsSelectedData& wanted);
    Task<> removeOzmar(int position);

    OzmarsSelectedData GameOzmarsData;
    int slotsOzmarsUnlocked = ozmarSlotCount;

private:
    void update() override;
    void refreshLevels();
};

} // namespace orvanta
