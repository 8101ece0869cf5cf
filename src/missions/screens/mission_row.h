#pragma once

#include "missions/rules.h"
#include "missions/screens/reward_labels.h"

namespace orvanta {

/// A mission or a daily quest in a list: its monster, a title and its rewards. MissionRow.qml shows it.
struct MissionRow : Panel {
    using Panel::Panel;

    void describe(const MissionsData& mission, const BonusData& bonus, RewardRounding rounding);
    void describe(const DailyQuestDto& quest, std::string_view heading, const BonusData& bonus,
                  RewardRounding rounding);

    Image image{this, "image"};
    Label title{this, "title"};
    RewardLabels rewards{this, "rewards"};
};

} // namespace orvanta
