#pragma once

#include "economy/rules.h"
#include "engine/component.h"
#include "tavern/screens/reward_cell.h"

namespace orvanta {

/// The ladder of advert rewards, with the buttons that watch or skip the next video.
class RewardsTable : public Component, public AdvertRules {
public:
    /// The current one is selected, and shows neither mark.
    struct Step : RewardCell {
        using RewardCell::RewardCell;

        Panel confirmComplete{this, "confirmComplete", hidden};
        Panel blocked{this, "blocked", hidden};
    };

    explicit RewardsTable(Node& parent) : Component(parent, "RewardsTable") {}

    /// A video is being loaded or played.
    bool startingLoadingAdd = false;

    List<Step> steps{this, "steps"};
    Button startAddButton{this, "startAddButton", hidden};
    Panel timeButton{this, "timeButton", hidden};
    Label timeText{this, "timeText"};
    Label skipTimes{this, "skipTimes"};
    Panel skipRewardsButton{this, "skipRewardsButton", hidden};

private:
    void update() override;
    void drawSteps(const RewardedVideosData& ladder);

    RewardedVideosData drawn_;
};

} // namespace orvanta
