#pragma once

#include "engine/component.h"

namespace orvanta {

/// The city overview: every kind of bonus, and the sources of the one that the player opens.
class GeneralCity : public Component {
public:
    struct KindRow : Panel {
        using Panel::Panel;

        Label title{this, "title"};
        Label total{this, "total"};
    };

    explicit GeneralCity(Panel& panel);

    void openTypeBonus(int type);
    void closeTypeBonus() { typeBonusPanel.hide(); }
    void close() { generalPanel.hide(); }

    /// The kind opened last.
    int typeBonus = 0;

    List<KindRow> kinds{this, "kinds"};
    Panel typeBonusPanel{this, "typeBonusPanel", hidden};
    Image typeImage{this, "typeImage"};
    Label TypeSelected{this, "TypeSelected"};
    // Each of these is selected while it is not 0.
    Label TotalBonus{this, "TotalBonus"};
    Label ResearchText{this, "ResearchText"};
    Label CardsText{this, "CardsText"};
    Label StakingText{this, "StakingText"};
    Label OzmarsText{this, "OzmarsText"};
    Label PowersText{this, "PowersText"};
    Label BuildingsPowerUps{this, "BuildingsPowerUps"};
    Label BuildingsText{this, "BuildingsText"};
    Label EventText{this, "EventText"};
    Label CollectionText{this, "CollectionText"};

private:
    void update() override;

    Panel& generalPanel;
};

} // namespace orvanta
