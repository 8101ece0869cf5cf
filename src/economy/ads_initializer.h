/*
 * Declares the component that starts the adverts service and listens for the outcome.
 */
#pragma once

#include "engine/component.h"
#include "services/adverts.h"

namespace orvanta {

/// Sets the advertising service up, once.
class AdsInitializer : public Component, public Adverts::InitializationListener {
public:
    explicit AdsInitializer(Node& parent) : Component(parent, "AdsInitializer") {}

    void InitializeAds();
    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;

    std::string _androidGameId = "orvanta";
    // Handed to `Adverts::initialize` as it stands when `start` runs; a later change has no effect
    // on a service already initialized.
    bool _testMode = true;
    std::string _gameId;

private:
    void start() override { InitializeAds(); }
};

} // namespace orvanta
