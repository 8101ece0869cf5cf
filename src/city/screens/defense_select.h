#pragma once

#include "missions/screens/army_screen.h"

namespace orvanta {

/// Chooses the hero and the troops for the wall. The choice outlasts closing the panel.
class DefenseSelect : public ArmyScreen {
public:
    explicit DefenseSelect(Node& parent);

    Task<> addTroops();

    /// The week's cap on the chance, and the room that is left under it.
    float maxTotalChance = usualChanceCap;
    float finalMaxSuccess = usualChanceCap;

    Label level{this, "level"};
    Label difficult{this, "difficult"};
    Label rewardsHonor{this, "rewardsHonor"};
    Label rewardsExp{this, "rewardsExp"};
    Label finalSuccess{this, "finalSuccess"};
    Button commitButton{this, "commitButton"};

private:
    void update() override;
    std::string_view commitRefusal(bool heroFixed) const;
};

} // namespace orvanta
