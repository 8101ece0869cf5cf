/*
 * Keeps one banner in a load cycle: `start` sets its position and requests it, a success marks it
 * ready, and an error clears the mark and requests it again after `retryWait`, for as long as
 * errors come.
 */
#include "economy/banner_ads.h"

namespace orvanta {
namespace {

constexpr Duration retryWait = 5s;

} // namespace

BannerAds::BannerAds(Node& parent) : Component(parent, "BannerAds") {
    expose("HideBannerAd", &BannerAds::HideBannerAd);
}

void BannerAds::start() {
    get<Adverts>().setBannerPosition(_bannerPosition);
    LoadBanner();
}

void BannerAds::LoadBanner() {
    get<Adverts>().loadBanner(_adUnitId, *this);
}

void BannerAds::OnBannerLoaded() {
    log().info("Banner loaded");
    isBannerReady = true;
    debugText.setText("Banner Loaded");
}

void BannerAds::OnBannerError(const std::string& message) {
    log().info("Banner Error: {}", message);
    isBannerReady = false;
    debugText.setText("Banner Error");
    run(RetryLoadBannerAfterDelay(retryWait));
}

Task<> BannerAds::RetryLoadBannerAfterDelay(Duration wait) {
    co_await delay(wait);
    LoadBanner();
}

void BannerAds::ShowBannerAd() {
    if (!isBannerReady) return log().info("Banner not ready. Will not show.");
    get<Adverts>().showBanner(_adUnitId);
}

void BannerAds::HideBannerAd() {
    get<Adverts>().hideBanner();
    // Requests the next banner straight away, so that a later `ShowBannerAd` need not wait for a
    // load.
    LoadBanner();
}

} // namespace orvanta
