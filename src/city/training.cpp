#include "city/training.h"

#include "city/buildings.h"
#include "city/research.h"
#include "economy/premium_features.h"
#include "session/rules.h"

namespace orvanta {

void Training::update() {
    numSlots =
        openTrainingSlots(get<Buildings>().level(Buildings::BARRACKS), get<Research>().trainSlotsUnlocked,
                          premiumRuns(get<PremiumFeatures>().premiumFeaturesData, PremiumKind::TRAINING));
    GameTrainingData.TroopsInCity = countTroops(GameTrainingData.TotalTypeTroops);
}

} // namespace orvanta
