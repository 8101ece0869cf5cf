#pragma once

#include <string>

namespace orvanta {

/// The advertising service. Callbacks come on the main thread, and never from within the call that asked
/// for them. A listener must outlive its request. An `error` is the name of a kind of failure.
class Adverts {
public:
    enum class ShowState { Skipped, Completed, Unknown };
    enum class BannerPosition { BottomCenter };

    struct InitializationListener {
        virtual ~InitializationListener() = default;
        virtual void OnInitializationComplete() = 0;
        virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
    };

    struct LoadListener {
        virtual ~LoadListener() = default;
        virtual void OnAdLoaded(const std::string& unit) = 0;
        virtual void OnAdFailedToLoad(const std::string& unit, const std::string& error,
                                      const std::string& message) = 0;
    };

    struct ShowListener {
        virtual ~ShowListener() = default;
        virtual void OnAdShowStart(const std::string& /*unit*/) {}
        virtual void OnAdShowClick(const std::string& /*unit*/) {}
        virtual void OnAdShowComplete(const std::string& unit, ShowState state) = 0;
        virtual void OnAdShowFailure(const std::string& unit, const std::string& error,
                                     const std::string& message) = 0;
    };

    struct BannerListener {
        virtual ~BannerListener() = default;
        virtual void OnBannerLoaded() = 0;
        virtual void OnBannerError(const std::string& message) = 0;
    };

    virtual ~Adverts() = default;

    virtual bool isSupported() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void initialize(const std::string& gameId, bool testMode, InitializationListener& listener) = 0;

    // A video is loaded anew for each showing.
    virtual void load(const std::string& unit, LoadListener& listener) = 0;
    virtual void show(const std::string& unit, ShowListener& listener) = 0;

    virtual void setBannerPosition(BannerPosition position) = 0;
    virtual void loadBanner(const std::string& unit, BannerListener& listener) = 0;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void hideBanner() = 0;
};

} // namespace orvanta
