#pragma once

#include "engine/component.h"
#include "tavern/screens/reward_cell.h"

namespace orvanta {

/// The seven days of the login streak, and the claim of today's.
class DailyReward_Menu : public Component {
public:
    explicit DailyReward_Menu(Node& parent);

    Task<> claimCurrentDay();

    List<RewardCell> rewards{this, "rewards", streakLength};
    List<Panel> todayFocus{this, "todayFocus", streakLength};
    List<Panel> checkDaily{this, "checkDaily", streakLength};
    List<Label> dayTexts{this, "dayTexts", streakLength};
    Button claimButton{this, "claimButton", hidden};
    Label nextDay{this, "nextDay"};

private:
    void update() override;

    bool claiming_ = false;
};

} // namespace orvanta
