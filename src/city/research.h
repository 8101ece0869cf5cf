#pragma once

#include "city/research_rules.h"
#include "engine/component.h"
#include "session/timer_report.h"

namespace orvanta {

/// The researches, and what they have opened so far. Nothing closes again while the game runs.
class Research : public Component, public ResearchId {
public:
    explicit Research(Node& parent) : Component(parent, "Research") {}

    /// Null for NONE, and for an id that the snapshot lacks.
    const ResearchData* research(int id) const;

    // Each says whether the back end answered with a snapshot.
    Task<bool> SetResearchCode(int researchType);
    Task<bool> ReduceResearchCode(int researchType);
    Task<bool> FinishResearchCode(int researchType);

    /// By id.
    std::vector<ResearchData> totalResearch;
    /// The highest open tier.
    int slotResearchUnlocked = 0;
    /// True for each research that is available, despite the name.
    std::array<bool, COUNT> blockedSlot{};
    int trainSlotsUnlocked = 0;
    int ozmarSlotsUnlocked = 0;
    int quantityResearchUpgrading = 0;

    // What the player has picked for the start and speed-up panels, the info panel and the locked panel.
    int researchSelectedUpgrade = NONE;
    int researchSelectedInfo = NONE;
    int researchSelectedLocked = NONE;

private:
    void update() override;
    void openResearches();
    Task<> reportFinished(int id);

    TimerReports reports_{scene()};
};

} // namespace orvanta
