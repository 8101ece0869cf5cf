#pragma once

#include "engine/component.h"

namespace orvanta {

struct DailyQuestReward;

/// The pop-up after a daily quest's claim: its rewards before bonuses, and who gained its experience.
class DailyMission_Rewards : public Component {
public:
    explicit DailyMission_Rewards(Node& parent);

    void close() { hide(); }

    Label rewardHonor{this, "rewardHonor"};
    Label rewardGold{this, "rewardGold"};
    Label rewardExp{this, "rewardExp"};
    Label rewardIron{this, "rewardIron"};
    Label rewardFood{this, "rewardFood"};
    Label rewardWood{this, "rewardWood"};
    Image OzmarImage{this, "OzmarImage"};
    Image HeroeImage{this, "HeroeImage"};

    /// The extra reward, hidden when there is none.
    Image imageRewards{this, "imageRewards"};
    Label textRewards{this, "textRewards"};

private:
    void update() override;
    void drawOzmar(std::string_view name);
    void drawHero(std::string_view name);
    void drawExtra(const DailyQuestReward& extra);
};

} // namespace orvanta
