#include "backend/economy/adverts.h"

#include "backend/balance.h"
#include "economy/rules.h"

namespace orvanta {

RewardsRoulette ladderReward(int step) {
    constexpr int roundLength = std::ssize(ladderRound);
    static_assert(std::ssize(balance::economy::advertAmounts) == roundLength);

    const int round = (step - 1) / roundLength + 1;
    const int position = (step - 1) % roundLength;
    const auto [kind, type] = ladderRound.at(position);
    const int growth = kind == RewardKind::NOTHING ? 1 : round;
    return {.typeReward = kind,
            .resPowerType = type,
            .quantity = balance::economy::advertAmounts.at(position) * growth};
}

RewardedVideosData advertLadder(Call& call) {
    const auto& book = call.own<AdvertBook>();
    RewardedVideosData ladder{
        .currentLevel = book.step, .nextClaimVideo = book.nextAdvert, .skippedVideos = book.skips};
    for (int step = 1; step <= AdvertRules::MAX_LEVELS; ++step) {
        ladder.quantityReward.push_back(ladderReward(step).quantity);
    }
    return ladder;
}

void addAdverts(Rulebook& rulebook) {
    rulebook.onNewPlayer.emplace_back([](Call& call) { call.own<AdvertBook>().nextAdvert = call.now(); });
    rulebook.endpoints["CheckRewardedVideo"] = [](Call& call) { return toJson(advertLadder(call)); };
}

} // namespace orvanta
