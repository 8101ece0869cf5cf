/*
 * Runs the advert ladder: loading an advert leads to showing it, and a completed show leads to a
 * claim. Watching and paying to skip both end in climb(), which sends the matching request and
 * applies the one reply format they share. present() then either marks a popup as due or starts
 * the free wheel, and update() turns those flags into what is on screen. Listener callbacks can
 * name other advert units, so the loaded and completed ones are matched against _adUnitId first.
 */
#include "economy/rewarded_ads_button.h"

#include "collection/d_inventory.h"
#include "economy/banner_ads.h"
#include "economy/economy_functions.h"
#include "economy/screens/rewards_table.h"
#include "economy/screens/rewared_video_result.h"
#include "engine/text.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"
#include "session/utility.h"
#include "tavern/daily_rewards.h"
#include "tavern/roulette_spin.h"
#include "tavern/screens/roulette.h"

#include <boost/archive/iterators/base64_from_binary.hpp>
#include <boost/archive/iterators/transform_width.hpp>
#include <boost/crc.hpp>

#include <climits>
#include <cstdio>

namespace orvanta {
namespace {

std::string toBase64(std::string_view text) {
    using namespace boost::archive::iterators;
    constexpr int digitBits = 6;
    using Digits = base64_from_binary<transform_width<std::string_view::const_iterator, digitBits, CHAR_BIT>>;
    constexpr std::size_t groupLength = 4;
    // The iterators give no padding. One input byte makes two digits and needs "==", two bytes
    // make three digits and need one "=".
    std::string encoded{Digits{text.begin()}, Digits{text.end()}};
    while (encoded.size() % groupLength != 0) encoded += '=';
    return encoded;
}

} // namespace

RewardedAdsButton::RewardedAdsButton(Node& parent) : Component(parent, "RewardedAdsButton") {
    expose("LoadAd", &RewardedAdsButton::LoadAd);
    expose("skipButton", &RewardedAdsButton::skipButton);
    expose("confirmSkipButton", &RewardedAdsButton::confirmSkipButton);
    expose("closeSkip", &RewardedAdsButton::closeSkip);
}

void RewardedAdsButton::update() {
    // Clearing the flag while reading it opens the popup once per claim instead of on every
    // update.
    if (std::exchange(claimCompleted, false)) get<RewaredVideo_Result>().showOnTop();

    if (rewards) remainingSecondsNext = secondsBetween(now(), rewards->nextClaimVideo);
    mainPanelTime.setText(rewards && remainingSecondsNext > 0 ? convertToHHMMSS(remainingSecondsNext) : "");

    // The wheel is shared with the daily rewards. While they use it, its visibility is not touched
    // here.
    if (!get<DailyRewards>().isRoulette) get<FreeRoulette>().setActive(isRoulette);
}

Task<> RewardedAdsButton::CheckRewards() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    rewards = co_await get<Functions>().call<remote::CheckRewardedVideo>();
    log().debug("CHECK REWARDS: {}", writeReply<remote::CheckRewardedVideo>(rewards));
}

Task<> RewardedAdsButton::climb(Way way) {
    auto& resources = get<Resources>();
    const RaisedFlag busy{get<Utility>().isLoadingData};
    const RaisedFlag overlay{resources.loadingFlag};
    auto& functions = get<Functions>();
    const auto parts = way == Way::Watched ? co_await functions.call<remote::ClaimRewardedVideo>()
                                           : co_await functions.call<remote::SkipRewardedVideo>();
    log().debug("UPDATE REWARDS: {}", parts.text(0));
    // Checked before the first part is applied, so that an incomplete reply is noticed while the
    // local state is still unchanged.
    parts.requireEveryPart();

    resources.updateAllData(parts.get<0>());
    get<DInventory>().reloadDInventory(parts.get<1>());
    rewards = parts.get<2>();
    // The reward can be missing. The snapshot, inventory and ladder have been updated by then all
    // the same.
    if (const auto reward = parts.get<3>()) {
        log().info("newDailyResult: {}", parts.text(3));
        present(*reward, way);
    }
    co_await resources.getPlayerBalance();
    co_await resources.updateResources();
}

void RewardedAdsButton::present(const RewardedVideosRewards& reward, Way way) {
    // The popup receives the record in both cases, but only a reward without a spin makes the
    // popup due here.
    get<RewaredVideo_Result>().rewardedVideoRewards = reward;
    if (!reward.rouletteData) {
        claimCompleted = true;
        return;
    }
    if (way == Way::Skipped) get<BannerAds>().ShowBannerAd();
    get<RouletteSpin>().start(*reward.rouletteData, reward.rouletteReward);
    isRoulette = true;
}

void RewardedAdsButton::LoadAd() {
    // Stays raised through loading and showing. Every way out has to lower it: the end of the
    // show, a failed load and a failed show.
    get<RewardsTable>().startingLoadingAdd = true;
    log().info("Loading Ad: {}", _adUnitId);
    get<Adverts>().load(_adUnitId, *this);
}

void RewardedAdsButton::ShowAd() {
    get<Adverts>().show(_adUnitId, *this);
}

void RewardedAdsButton::OnAdLoaded(const std::string& unit) {
    log().info("Ad Loaded: {}", unit);
    if (unit == _adUnitId) ShowAd();
}

void RewardedAdsButton::OnAdShowComplete(const std::string& unit, Adverts::ShowState state) {
    if (unit != _adUnitId) return;
    get<RewardsTable>().startingLoadingAdd = false;
    // An advert that was closed early has lowered the flag above, but earns nothing.
    if (state != Adverts::ShowState::Completed) return;
    log().info("Rewarded video completed");
    run(ClaimRewards());
}

void RewardedAdsButton::OnAdFailedToLoad(const std::string& unit, const std::string& error,
                                         const std::string& message) {
    log().info("Error loading Ad Unit {}: {} - {}", unit, error, message);
    get<RewardsTable>().startingLoadingAdd = false;
}

void RewardedAdsButton::OnAdShowFailure(const std::string& unit, const std::string& error,
                                        const std::string& message) {
    log().info("Error showing Ad Unit {}: {} - {}", unit, error, message);
    get<RewardsTable>().startingLoadingAdd = false;
}

void RewardedAdsButton::skipButton() {
    if (!rewards) return;
    // With a limit of 5, the fifth skip is still offered at a count of 4, and a count of 5 is
    // refused.
    if (rewards->skippedVideos >= maxSkips)
        return get<ErrorMenu>().open("Max. videos skipped", "Skip Videos");
    ammountGoldSkip.setText(fmt::format("Cost: {}", videoSkipPrice(*rewards)));
    confirmSkip.show();
}

Task<> RewardedAdsButton::confirmSkipButton() {
    confirmSkip.hide();
    // The ladder may have been replaced while the panel was open, so its presence and the price
    // are worked out again.
    if (!rewards) co_return;
    if (!get<Resources>().canAfford(videoSkipPrice(*rewards))) {
        co_return get<ErrorMenu>().open("Increase Chance", "Not enought gold");
    }
    co_await SkipRewards();
}

// The CRC runs over the Base64 digits, not over the text: for "123" it covers the four characters
// "MTIz".
std::string RewardedAdsButton::generateChecksum(std::string_view text) const {
    const std::string encoded = toBase64(text);
    std::printf("String en Base64: %s\n", encoded.c_str());
    boost::crc_32_type crc;
    crc.process_bytes(encoded.data(), encoded.size());
    log().info("crcResult: {}", crc.checksum());
    return std::to_string(crc.checksum());
}

} // namespace orvanta
