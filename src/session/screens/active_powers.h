#pragma once

#include "engine/component.h"

namespace orvanta {

/// The running powers, in two columns. Once the rows are built only their timers change, until it closes.
class ActivePowers : public Component {
public:
    struct PowerRow : Panel {
        using Panel::Panel;

        int power = 0;

        Label main{this, "main"};
        Label description{this, "description"};
        Image icon{this, "icon"};
        Label timer{this, "timer"};
    };

    explicit ActivePowers(Panel& panel);

    void close();

    /// They alternate between the left and the right column.
    List<PowerRow> activePowers{this, "activePowers"};

private:
    void update() override;
    void addRow(int power, int rarityType);

    Panel& powerPanel;
};

} // namespace orvanta
