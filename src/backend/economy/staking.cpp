#include "backend/economy/staking.h"

#include "economy/rules.h"

namespace orvanta {
namespace {

void openStake(Call& call) {
    StakeData& stake = call.own<StakeBook>().stake;
    stake.lastClaimed = call.now();
    stake.lastUpdated = call.now();
}

void addStakingBonus(Call& call, BonusSheet& sheet) {
    const std::vector<int> bonuses = stakeBonuses(stakeLevel(call.own<StakeBook>().stake.totalSaved));
    for (int kind = 0; kind < BonusKind::COUNT; ++kind) sheet.add(kind, bonuses[kind]);
    sheet.bonus.StakingBonus = bonuses;
}

} // namespace

StakeData currentStake(Call& call) {
    StakeData stake = call.own<StakeBook>().stake;
    if (call.now() > stake.lastUpdated) {
        stake.totalGenerated = earnedGold(stake, call.now());
        stake.lastUpdated = call.now();
    }
    stake.level = stakeLevel(stake.totalSaved);
    stake.stakeBonus = stakeBonuses(stake.level);
    return stake;
}

void addStaking(Rulebook& rulebook) {
    rulebook.onNewPlayer.emplace_back(openStake);
    rulebook.bonusSources.emplace_back(addStakingBonus);
    rulebook.endpoints["UpdateStakedGold"] = [](Call& call) { return toJson(currentStake(call)); };
}

} // namespace orvanta
