#pragma once

#include "missions/screens/launch_screen.h"

namespace orvanta {

/// The launch screen of a stage's mission, with the offer to raise its chance for gold.
class MissionLaunch : public LaunchScreen {
public:
    explicit MissionLaunch(Node& parent);

    void closeButton();
    void showIncreaseChance();
    Task<> increasedChance();
    void closeIncreaseChance() { spendGoldChance.hide(); }

    /// What the sliders aim at: the cap that was applied last, whichever mission that was for.
    float maxTotalChance = usualChanceCap;

    Label Mission_Level_Text{this, "Mission_Level_Text"};
    Label Mission_Number_Text{this, "Mission_Number_Text"};
    Panel increaseChanceButton{this, "increaseChanceButton"};
    Panel spendGoldChance{this, "spendGoldChance", hidden};
    Label spendGoldText{this, "spendGoldText"};
    /// All that needs a mission to be shown.
    Panel missionShown{this, "missionShown"};
    /// Explains what is different about an event mission.
    Panel eventShown{this, "eventShown", hidden};

private:
    void update() override;
    Task<> launch() override;

    /// Null when nothing is selected, or the list does not hold it in its place.
    const MissionsData* selectedMission() const;
    void musterForMission(const MissionsData& mission, const Encounter& encounter);
    void musterForEvent(const MissionsData& mission, const Encounter& encounter);
};

} // namespace orvanta
