/*
 * Sends the staking requests and keeps the latest record that came back. The five calls differ in
 * the remote function and its amount, and all pass through `keep`, the one place here that writes
 * `stakeData`.
 */
#include "economy/stake.h"

#include "economy/economy_functions.h"
#include "session/cloud_api.h"

namespace orvanta {

Task<> Stake::UpdateStakedGold() {
    return keep(get<CloudApi>().Call<remote::UpdateStakedGold>());
}

Task<> Stake::AddGoldStake(int quantityGold) {
    return keep(get<CloudApi>().CallWithUpdate<remote::AddGoldStake>(quantityGold));
}

Task<> Stake::UnstakeGold(int quantityGold) {
    return keep(get<CloudApi>().CallWithUpdate<remote::UnstakeGold>(quantityGold));
}

Task<> Stake::ClaimUnstakedGold() {
    return keep(get<CloudApi>().CallWithUpdate<remote::ClaimUnstakedGold>());
}

Task<> Stake::ClaimGeneratedGold() {
    return keep(get<CloudApi>().CallWithUpdate<remote::ClaimGeneratedGold>());
}

double Stake::shownEarnings() const {
    // A tie at the third decimal goes to the even digit: 0.125 becomes 0.12.
    return stakeData ? roundHalfEven(earnedGold(*stakeData, now()), 2) : 0;
}

Task<> Stake::keep(Task<std::optional<StakeData>> call) {
    auto reply = co_await std::move(call);
    if (reply) stakeData = std::move(reply);
}

} // namespace orvanta
