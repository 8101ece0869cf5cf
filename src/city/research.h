#pragma once

#include "city/research_rules.h"
#include "engine/component.h"

namespace orvanta {

/// The researches, and what they have opened so far. Nothing closes again while the game runs.
class Research : public Component, public ResearchId {
public:
    explicit Research(Node& parent) : Component(parent, "Research") {}

    /// By id.
    std::vector<ResearchData> totalResearch;
    /// The highest open tier.
    int slotResearchUnlocked = 0;
    /// True for each research that is available, despite the name.
    std::array<bool, COUNT> blockedSlot{};
    int trainSlotsUnlocked = 0;
    int ozmarSlotsUnlocked = 0;

private:
    void update() override;
};

} // namespace orvanta
