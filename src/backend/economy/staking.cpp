#include "backend/economy/staking.h"

#include "economy/economy_functions.h"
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
    const int gold = call.argument(remote::stakeAmount, 1, largestStake);
    require(stake.totalSaved + stake.quantityToWithdraw <= largestStake - gold, "The stake is full.");
    call.charge(hundredths(gold), stakeReason);
    stake.totalSaved += gold;
}

/// Gold that is waiting already waits anew, together with this.
void unstakeGold(Call& call, StakeData& stake) {
    const int gold = call.argument(remote::stakeAmount, 1, stake.totalSaved);
    stake.totalSaved -= gold;
    stake.quantityToWithdraw += gold;
    stake.pendingWithdraw = true;
    stake.startWithdraw = call.now();
}

bool unstakedClaimable(const StakeData& stake, Instant at) {
    return unstakedClaimRefusal(stake, at).empty();
}

void claimUnstaked(Call& call, StakeData& stake) {
    call.pay(hundredths(std::exchange(stake.quantityToWithdraw, 0)), "unstaked gold");
    stake.pendingWithdraw = false;
}

void claimEarnings(Call& call, StakeData& stake) {
    const double gold = std::exchange(stake.totalGenerated, 0);
    call.pay(saturate(roundHalfEven(gold * hundredths(1))), "staking earnings");
    stake.lastClaimed = call.now();
}

StakeData describeStake(Call& call) {
    return currentStake(call);
}

/// An endpoint that changes the stake, and answers with what it has become.
template <void (*change)(Call&, StakeData&)>
StakeData changeStake(Call& call) {
    StakeData stake = currentStake(call);
    change(call, stake);
    call.own<StakeBook>().stake = std::move(stake);
    return describeStake(call);
}

/// A claim that is not due pays nothing and answers with the stake as it is: it may be the second try of one
/// whose reply was lost.
template <bool (*due)(const StakeData&, Instant), void (*claim)(Call&, StakeData&)>
StakeData claimWhenDue(Call& call) {
    return due(call.own<StakeBook>().stake, call.now()) ? changeStake<claim>(call) : describeStake(call);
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
    rulebook.add<remote::UpdateStakedGold>(describeStake);
    rulebook.add<remote::AddGoldStake>(changeStake<addGold>);
    rulebook.add<remote::UnstakeGold>(changeStake<unstakeGold>);
    rulebook.add<remote::ClaimUnstakedGold>(claimWhenDue<unstakedClaimable, claimUnstaked>);
    rulebook.add<remote::ClaimGeneratedGold>(claimWhenDue<earningsClaimable, claimEarnings>);
}

} // namespace orvanta
