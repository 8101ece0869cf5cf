#include "collection/powers.h"

#include "engine/lookup.h"

namespace orvanta {

void Powers::startPowerTime() {
    for (int kind = 0; kind < TOTAL_POWERS; ++kind) {
        int* status = elementAt(GamePowersData.PowerTypeStatus, kind);
        if (!status || *status != MissionStatus::RUNNING) continue;
        if (const Instant end = valueAt(GamePowersData.RemainingTime, kind); end > now()) {
            remainingSecPower[kind] = secondsBetween(now(), end);
        } else {
            *status = MissionStatus::STOPPED;
        }
    }
}

} // namespace orvanta
