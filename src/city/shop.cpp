/*
 * Takes the whole seconds since the last tick off the countdown of each enabled power.
 */
#include "city/shop.h"

namespace orvanta {

void Shop::startPowerTime1() {
    const int seconds = lastTime.tick(now());
    if (seconds == 0) return;
    for (int id = 0; id < POWER_COUNT; ++id) {
        if (!enablePower[id]) continue;
        // Compared before subtracting: 3 seconds from 5 leave 2 and the power on, 3 more leave 0
        // and switch it off.
        enablePower[id] = seconds <= remainingTime[id];
        remainingTime[id] -= std::clamp(remainingTime[id], 0, seconds);
    }
}

} // namespace orvanta
