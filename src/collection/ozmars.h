#pragma once

#include "collection/ozmar_rules.h"
#include "engine/component.h"

namespace orvanta {

/// The city's Ozmar slots.
class Ozmars : public Component,
               public OzmarKind,
               public AssetRarity,
               public OzmarStatus,
               public Civilization {
public:
    explicit Ozmars(Node& parent) : Component(parent, "Ozmars") {}

    OzmarsSelectedData GameOzmarsData;
    int slotsOzmarsUnlocked = ozmarSlotCount;

private:
    void update() override;
};

} // namespace orvanta
