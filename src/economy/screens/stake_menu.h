#pragma once

#include "economy/screens/stake_add.h"

namespace orvanta {

/// The staking overview: the stake, its running earnings and their weekly claim, and the ten levels.
/// Its figures stay blank until the back end has described the stake.
class StakeMenu : public Component {
public:
    enum : int { STAKE = 1, UNSTAKE };

    explicit StakeMenu(Node& parent);

    /// The two lines that the overview and both its panels show.
    static void drawStanding(const StakeData& stake, Label& staked, Label& level);

    void openStakeMenu();
    void openUnstakeMenu();
    Task<> claimTokens();

    /// The panel that was opened last.
    int currentMenu = 0;
    /// The earnings, worked out once a second.
    double currentGoldAmount = 0;

    Label stakedQuantity{this, "stakedQuantity"};
    Label rewardQuantity{this, "rewardQuantity"};
    Label currentLevel{this, "currentLevel"};
    Label earningTerms{this, "earningTerms"};
    Label unstakeTerms{this, "unstakeTerms"};
    /// What each level takes, and what it gives.
    List<Label> totalLevels{this, "totalLevels"};
    List<Label> totalLevels2{this, "totalLevels2"};

    Panel claimButton{this, "claimButton", hidden};
    Panel timeButton{this, "timeButton", hidden};
    Label timeText{this, "timeText"};

    StakeAdd stakeMenu{*this, "StakeAdd"};
    StakeAdd unstakeMenu{*this, "UnstakeAdd"};

private:
    void start() override;
    void onShown() override { GoldGenerated(); }
    void update() override;
    void GoldGenerated();

    SecondTicker sinceRefresh_;
};

} // namespace orvanta
