#pragma once

#include "city/screens/research_panel.h"

namespace orvanta {

/// What a locked research still lacks. These are only hints: `Research` decides what is available.
class ResearchLocked : public ResearchPanel {
public:
    explicit ResearchLocked(Node& parent) : ResearchPanel(parent, "ResearchLocked") {}

    /// The missing researches.
    Label locked_1{this, "locked_1"};
    /// The missing level of the research building.
    Label locked_2{this, "locked_2"};

private:
    void update() override;
};

} // namespace orvanta
