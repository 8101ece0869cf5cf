#pragma once

#include "city/screens/research_panel.h"

namespace orvanta {

/// A research's bonus at each level.
class ResearchInfo : public ResearchPanel {
public:
    explicit ResearchInfo(Node& parent) : ResearchPanel(parent, "ResearchInfo") {}

    /// The level that the player has is selected.
    List<Label> bonusText{this, "bonusText"};

private:
    void update() override;
};

} // namespace orvanta
