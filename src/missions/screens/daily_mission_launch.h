#pragma once

#include "missions/screens/launch_screen.h"

namespace orvanta {

/// The launch screen of one of the day's quests. A launch costs gold and has to end within the UTC day;
/// while the quest runs, and once it is done, a panel takes the army's place.
class DailyMissionLaunch : public LaunchScreen {
public:
    /// Launches, unless the quest would end after midnight.
    void verifyEndTime();
    void closeEndTime() { endTimePanel.hide(); }
    /// Forgets hero and troops.
    void closeButton();
    /// The same, but for the hero's level, and takes the picker out of its daily mode.
    void close();

    /// The price of a launch, in whole gold.
    int cCosts = 0;

    /// All that needs a quest to be shown.
    Panel questShown{this, "questShown"};
    Label costText{this, "costText"};
    Panel runningPanel{this, "runningPanel", hidden};
    /// Selected once the quest is done.
    Label runningText{this, "runningText"};
    Panel endTimePanel{this, "endTimePanel", hidden};

protected:
    DailyMissionLaunch(Node& parent, int questId, int menuId);

private:
    void update() override;
    Task<> launch() override;

    /// Null while the day's list does not hold it.
    const DailyQuestDto* quest() const;
    void drawStatus(const DailyQuestDto& shown);

    int questId_;
};

class DailyMissionLaunch_1 : public DailyMissionLaunch {
public:
    explicit DailyMissionLaunch_1(Node& parent);
};

class DailyMissionLaunch_2 : public DailyMissionLaunch {
public:
    explicit DailyMissionLaunch_2(Node& parent);

    /// Logs what limits the choice first.
    void addTroop(int troopType);
};

/// The launch screen of the day's first quest, or of its second.
DailyMissionLaunch& dailyMissionLaunch(const Scene& scene, int questId);

} // namespace orvanta
