#pragma once

#include "engine/component.h"
#include "services/adverts.h"

namespace orvanta {

/// Keeps a banner loaded, and shows it on request.
class BannerAds : public Component, public Adverts::BannerListener {
public:
    static constexpr auto _bannerPosition = Adverts::BannerPosition::BottomCenter;

    explicit BannerAds(Node& parent);

    void LoadBanner();
    void ShowBannerAd();
    void HideBannerAd();

    void OnBannerLoaded() override;
    void OnBannerError(const std::string& message) override;

    const std::string _androidAdUnitId = "Banner_Android";
    std::string _adUnitId = _androidAdUnitId;
    /// A banner has loaded, and no error came after it.
    bool isBannerReady = false;

    Label debugText{this, "debugText"};

private:
    void start() override;
    Task<> RetryLoadBannerAfterDelay(Duration wait);
};

} // namespace orvanta
