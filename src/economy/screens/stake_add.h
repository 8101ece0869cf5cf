#pragma once

#include "economy/screens/amount_input.h"
#include "engine/component.h"

namespace orvanta {

struct StakeData;

/// The panel that stakes an amount, or the one that unstakes it and shows the unstake that is waiting.
class StakeAdd : public Component {
public:
    StakeAdd(Node& parent, std::string name);

    Task<> stakeGold();
    Task<> unstakeGold();
    Task<> claimUnstakedGold();
    void close() { hide(); }

    AmountInput stakeInput{this, "stakeInput"};
    Label stakedQuantity{this, "stakedQuantity"};
    Label currentLevel{this, "currentLevel"};
    Button confirmButton{this, "confirmButton"};

    Label claimTime{this, "claimTime"};
    Label unstakedQuantity{this, "unstakedQuantity"};
    Button claimButton{this, "claimButton"};

private:
    void update() override;
    void drawUnstake(const StakeData& stake);
};

} // namespace orvanta
