#include "backend/economy/staking.h"

#include "economy/rules.h"
#include "engine/numbers.h"

namespace orvanta {
namespace {

/// As much as a balance can take back at once.
constexpr int largestStake = std::numeric_limits<int>::max() / hundredths(1);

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

void addGold(Call& call, StakeData& stake) {
    const int gold = call.intArgument("quantityGold", 1, largestStake);
    require(stake.totalSaved + stake.quantityToWithdraw <= largestStake - gold, "The stake is full.");
    call.charge(hundredths(gold), stakeReason);
    stake.totalSaved += gold;
}

/// Gold that is waiting already waits anew, together with this.
void unstakeGold(Call& call, StakeData& stake) {
    const int gold = call.intArgument("quantityGold", 1, stake.totalSaved);
    stake.totalSaved -= gold;
    stake.quantityToWithdraw += gold;
    stake.pendingWithdraw = true;
    stake.startWithdraw = call.now();
}

void claimUnstaked(Call& call, StakeData& stake) {
    const std::string_view refusal = unstakedClaimRefusal(stake, call.now());
    require(refusal.empty(), refusal);
    call.pay(hundredths(std::exchange(stake.quantityToWithdraw, 0)), "unstaked gold");
    stake.pendingWithdraw = false;
}

void claimEarnings(Call& call, StakeData& stake) {
    require(earningsClaimable(stake, call.now()), "The earnings can be claimed once a week.");
    const double gold = std::exchange(stake.totalGenerated, 0);
    call.pay(saturate(roundHalfEven(gold * hundredths(1))), "staking earnings");
    stake.lastClaimed = call.now();
}

/// An endpoint that changes the stake, and answers with what it has become.
template <void (*change)(Call&, StakeData&)>
std::string changeStake(Call& call) {
    StakeData stake = currentStake(call);
    change(call, stake);
    call.own<StakeBook>().stake = std::move(stake);
    return toJson(currentStake(call));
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
    rulebook.endpoints["AddGoldStake"] = changeStake<addGold>;
    rulebook.endpoints["UnstakeGold"] = changeStake<unstakeGold>;
    rulebook.endpoints["ClaimUnstakedGold"] = changeStake<claimUnstaked>;
    rulebook.endpoints["ClaimGeneratedGold"] = changeStake<claimEarnings>;
}

} // namespace orvanta
