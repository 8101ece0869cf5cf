#pragma once

#include "city/screens/research_panel.h"

namespace orvanta {

/// The price of a research's next level, and the button that starts it.
class ResearchSelected : public ResearchPanel {
public:
    explicit ResearchSelected(Node& parent);

    Task<> startResearch();

    Label WoodCost{this, "WoodCost"};
    Label GoldCost{this, "GoldCost"};
    Label TimeCost{this, "TimeCost"};
    Label nextLevel{this, "nextLevel"};

private:
    void update() override;
    /// Tells the player why when not.
    bool mayStart(const ResearchData& research);

    bool startInFlight_ = false;
};

} // namespace orvanta
