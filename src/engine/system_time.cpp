/*
 * Reads the system's calendar, steady clock and zone offset afresh at each call, cutting both
 * clocks down to whole Durations.
 */
#include "engine/system_time.h"

#include <ctime>

namespace orvanta {

Instant SystemTime::calendar() const {
    return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

Duration SystemTime::running() const {
    return std::chrono::floor<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

Duration SystemTime::offsetFromUtc() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // A failed conversion gives an offset of zero.
    if (!::localtime_r(&now, &local)) return {};
    return std::chrono::seconds{local.tm_gmtoff};
}

} // namespace orvanta
