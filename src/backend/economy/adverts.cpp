/*
 * Runs a ladder of rewarded videos, climbed one step at a time. claimVideo and skipVideo differ in
 * what they check and charge, then both go through climb, which grants the step's reward, moves to
 * the next step and restarts the cool-down. Progress is kept in AdvertBook, while the rewards are
 * computed from the step number by ladderReward, so the ladder shown and the reward granted agree.
 */
#include "backend/economy/adverts.h"

#include "backend/balance.h"
#include "backend/collection/items.h"
#include "backend/tavern/rewards.h"
#include "backend/tavern/wheels.h"
#include "backend/town.h"
#include "economy/economy_functions.h"
#include "economy/rules.h"

namespace orvanta {
namespace {

RewardedVideosRewards climb(Call& call) {
    auto& book = call.own<AdvertBook>();
    // The reward is that of the present step; the book then points to the next. After the last
    // step it stands at MAX_LEVELS + 1, which both callers check for.
    const RewardsRoulette reward = ladderReward(book.step++);
    book.nextAdvert = call.now() + balance::economy::advertCoolDown;
    if (reward.typeReward == RewardKind::NOTHING) {
        const FreeSpin spin = grantFreeSpin(call);
        return {.rouletteData = spin.rouletteData, .rouletteReward = spin.rouletteReward};
    }
    grantReward(call, reward, "advert");
    return {reward.typeReward, reward.resPowerType, reward.quantity};
}

using LadderReply = ProducedReply<remote::ClaimRewardedVideo>;

LadderReply ladderReply(Call& call, std::optional<RewardedVideosRewards> reward) {
    return {snapshotOf(call), itemsOf(call), advertLadder(call), reward};
}

/// A video that is reported twice, too early or after the last step earns nothing.
LadderReply claimVideo(Call& call) {
    const auto& book = call.own<AdvertBook>();
    // Answered with the unchanged ladder and no reward instead of a refusal. A claim at exactly
    // nextAdvert counts.
    if (book.step > AdvertRules::MAX_LEVELS || call.now() < book.nextAdvert) {
        return ladderReply(call, std::nullopt);
    }
    return ladderReply(call, climb(call));
}

/// The gold buys off the cool-down as well as the video.
LadderReply skipVideo(Call& call) {
    auto& book = call.own<AdvertBook>();
    require(book.step <= AdvertRules::MAX_LEVELS, "Every step is done.");
    require(book.skips < AdvertRules::maxSkips, "No more videos can be skipped.");
    // Priced from the ladder before this skip is counted.
    call.charge(hundredths(videoSkipPrice(advertLadder(call))), "advert skip");
    ++book.skips;
    // climb does not look at the cool-down itself, which is why a skip works early. It runs before
    // ladderReply gathers the state, so the reply includes the reward.
    return ladderReply(call, climb(call));
}

} // namespace

RewardsRoulette ladderReward(int step) {
    constexpr int roundLength = std::ssize(ladderRound);
    // One position indexes both tables, so they must be equally long.
    static_assert(std::ssize(balance::economy::advertAmounts) == roundLength);

    // Steps count from 1, hence the - 1. In a round of five, step 7 is position 1 of round 2 and
    // gives twice that position's amount.
    const int round = (step - 1) / roundLength + 1;
    const int position = (step - 1) % roundLength;
    const auto [kind, type] = ladderRound.at(position);
    // A free spin keeps its listed amount in later rounds; the other rewards grow with the round.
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
        // Filled from step 1, so the quantity for a step is at index step - 1.
        ladder.quantityReward.push_back(ladderReward(step).quantity);
    }
    return ladder;
}

void addAdverts(Rulebook& rulebook) {
    // A new player can claim the first video without waiting.
    rulebook.onNewPlayer.emplace_back([](Call& call) { call.own<AdvertBook>().nextAdvert = call.now(); });
    rulebook.add<remote::CheckRewardedVideo>([](Call& call) { return std::optional{advertLadder(call)}; });
    rulebook.add<remote::ClaimRewardedVideo>(claimVideo);
    rulebook.add<remote::SkipRewardedVideo>(skipVideo);
}

} // namespace orvanta
