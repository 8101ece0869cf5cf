/*
 * Starts the adverts service if the platform supports it and it is not initialized yet. The
 * service reports the outcome to the two listener methods, which do no more than log it.
 */
#include "economy/ads_initializer.h"

namespace orvanta {

void AdsInitializer::InitializeAds() {
    _gameId = _androidGameId;
    auto& adverts = get<Adverts>();
    if (!adverts.isInitialized() && adverts.isSupported()) adverts.initialize(_gameId, _testMode, *this);
}

void AdsInitializer::OnInitializationComplete() {
    log().debug("Ads initialization complete.");
}

void AdsInitializer::OnInitializationFailed(const std::string& error, const std::string& message) {
    log().debug("Ads initialization failed: {} - {}", error, message);
}

} // namespace orvanta
