#pragma once

#include "engine/component.h"
#include "services/adverts.h"

namespace orvanta {

/// Stands in for an advertising service with the game's own adverts: a few slides for every video unit, and
/// one banner, for which the scene makes room at the bottom of the screen. It sends nothing anywhere.
class HouseAdverts : public Component, public Adverts {
public:
    static constexpr int slideCount = 3;
    static constexpr Duration slideLength = 3s;
    static constexpr Duration videoLength = slideCount * slideLength;

    explicit HouseAdverts(Node& parent);

    bool isSupported() const override { return true; }
    bool isInitialized() const override { return initialized_; }
    void initialize(const std::string& gameId, bool testMode, InitializationListener& listener) override;

    void load(const std::string& unit, LoadListener& listener) override;
    void show(const std::string& unit, ShowListener& listener) override;

    void setBannerPosition(BannerPosition) override {}
    void loadBanner(const std::string& unit, BannerListener& listener) override;
    void showBanner(const std::string&) override { banner.show(); }
    void hideBanner() override { banner.hide(); }

    Panel video{this, "video", hidden};
    List<Panel> slides{this, "slides", slideCount};
    Slider progress{this, "progress"};
    Label secondsLeft{this, "secondsLeft"};
    Panel banner{this, "banner", hidden};

private:
    struct Showing {
        std::string unit;
        ShowListener* listener;
        Instant began;
    };

    void update() override;
    void endVideo(ShowState state);
    void answerLater(std::function<void()> answer);

    bool initialized_ = false;
    /// Empty while no video is ready.
    std::string loadedUnit_;
    std::optional<Showing> showing_;
    std::vector<std::function<void()>> answers_;
};

} // namespace orvanta
