#pragma once

#include "city/screens/research_panel.h"

namespace orvanta {

/// A running research, with the way to the speed-up offer. It has no menu id: the tree shows it directly.
class ResearchReduceMenu : public ResearchPanel {
public:
    explicit ResearchReduceMenu(Node& parent);

    void close() { hide(); }

    Label timeLeft{this, "timeLeft"};
    Button speedUpButton{this, "speedUpButton"};

private:
    void update() override;
};

} // namespace orvanta
