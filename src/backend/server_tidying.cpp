/*
 * Runs a thread that forgets aged answers at once and then after each interval, until a stop is
 * requested.
 */
#include "backend/server_tidying.h"

#include "backend/backend.h"
#include "backend/server_limits.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace orvanta {

std::jthread tidying(Backend& backend) {
    return std::jthread([&backend](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            backend.forgetAgedAnswers([&] { return stop.stop_requested(); });
            // The predicate is never true, so only the interval or a stop request ends the wait.
            wake.wait_for(lock, stop, server_limits::tidyingInterval, [] { return false; });
        }
    });
}

} // namespace orvanta
