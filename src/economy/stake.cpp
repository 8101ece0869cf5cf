#include "economy/stake.h"

#include "session/cloud_api.h"

namespace orvanta {

Task<> Stake::UpdateStakedGold() {
    keep(co_await get<CloudApi>().Call<StakeData>("UpdateStakedGold"));
}

Task<> Stake::moveGold(std::string endpoint, int quantityGold) {
    keep(co_await get<CloudApi>().CallWithUpdate<StakeData>(endpoint, "quantityGold",
                                                            std::to_string(quantityGold)));
}

Task<> Stake::claim(std::string endpoint) {
    keep(co_await get<CloudApi>().CallWithUpdate<StakeData>(endpoint));
}

double Stake::shownEarnings() const {
    return stakeData ? roundHalfEven(earnedGold(*stakeData, now()), 2) : 0;
}

void Stake::keep(std::optional<StakeData> reply) {
    if (reply) stakeData = std::move(reply);
}

} // namespace orvanta
