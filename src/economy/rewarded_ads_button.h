#pragma once

#include "economy/rules.h"
#include "engine/component.h"
#include "services/adverts.h"

namespace orvanta {

/// The player's place on the ladder of advert rewards. It plays a video, claims the step that it earned or
/// buys that step for gold, and counts down to the next video.
class RewardedAdsButton : public Component,
                          public AdvertRules,
                          public Adverts::LoadListener,
                          public Adverts::ShowListener {
public:
    explicit RewardedAdsButton(Node& parent);

    Task<> CheckRewards();
    Task<> ClaimRewards() { return climb(Way::Watched); }
    Task<> SkipRewards() { return climb(Way::Skipped); }

    void LoadAd();
    void ShowAd();
    void OnAdLoaded(const std::string& unit) override;
    void OnAdFailedToLoad(const std::string& unit, const std::string& error,
                          const std::string& message) override;
    void OnAdShowComplete(const std::string& unit, Adverts::ShowState state) override;
    void OnAdShowFailure(const std::string& unit, const std::string& error,
                         const std::string& message) override;

    void skipButton();
    Task<> confirmSkipButton();
    void closeSkip() { confirmSkip.hide(); }
    /// The free wheel has stopped and shows its prize.
    void endFreeSpin() { isRoulette = false; }

    /// The CRC-32 of the text's Base64 form, in decimal.
    std::string generateChecksum(std::string_view text) const;

    const std::string _androidAdUnitId = "Rewarded_Android";
    std::string _adUnitId = _androidAdUnitId;

    std::optional<RewardedVideosData> rewards;
    /// The popup of an advert's reward is due.
    bool claimCompleted = false;
    /// An advert's free spin is running or due.
    bool isRoulette = false;
    /// Negative once the next video is allowed.
    int remainingSecondsNext = 0;

    Label mainPanelTime{this, "mainPanelTime"};
    Panel confirmSkip{this, "confirmSkip", hidden};
    Label ammountGoldSkip{this, "ammountGoldSkip"};

private:
    enum class Way { Watched, Skipped };

    void update() override;
    Task<> climb(Way way);
    void present(const RewardedVideosRewards& reward, Way way);
};

} // namespace orvanta
