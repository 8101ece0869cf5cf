// The back end's bounds that the prose of the protocol's document gives, each written from its constant.

#include "app/protocol_doc.h"
#include "backend/balance.h"
#include "backend/kept_answers.h"
#include "backend/server_limits.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <utility>

namespace orvanta {
namespace {

/// "10,000", as the prose writes large numbers.
std::string counted(std::int64_t number) {
    // Grouping works from the right, so the places still to be visited don't shift as commas go
    // in. With "1234567" the first comma goes in at 4 and the next at 1, giving "1,234,567"; three
    // digits or fewer skip the loop.
    std::string digits = std::to_string(number);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

/// "4 MiB", "8 KiB", or the bytes when neither is whole.
std::string bytes(std::int64_t size) {
    constexpr std::int64_t kib = 1 << 10;
    // The larger unit is tried first, because a whole number of MiB is also a whole number of KiB.
    // 8192 fails here and becomes "8 KiB", 1536 fails both tests and becomes "1,536 bytes", and
    // zero gives "0 MiB".
    if (size % (kib * kib) == 0) return fmt::format("{} MiB", counted(size / (kib * kib)));
    if (size % kib == 0) return fmt::format("{} KiB", counted(size / kib));
    return fmt::format("{} bytes", counted(size));
}

/// "1 second", "30 seconds", "24 hours", "10 milliseconds".
template <class Rep, class Period>
std::string span(std::chrono::duration<Rep, Period> length) {
    const auto plural = [](std::int64_t count, std::string_view unit) {
        return fmt::format("{} {}{}", counted(count), unit, count == 1 ? "" : "s");
    };
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(length);
    // The cast to seconds drops any fraction, so a difference means that the length is not whole
    // seconds: 1500 ms is written "1,500 milliseconds".
    if (seconds != length)
        return plural(std::chrono::duration_cast<std::chrono::milliseconds>(length).count(), "millisecond");
    // Only whole hours are written as hours: 7200 seconds give "2 hours", but 5400 stay "5,400
    // seconds". Zero divides evenly too, and the second test keeps it as "0 seconds".
    if (seconds.count() % 3600 == 0 && seconds.count() > 0) return plural(seconds.count() / 3600, "hour");
    return plural(seconds.count(), "second");
}

} // namespace

// Each key must match the name in the prose's marker letter for letter. A figure newly marked
// there needs its row here first.
std::map<std::string, std::string, std::less<>> proseFigures() {
    using namespace server_limits;
    using namespace balance::session;
    const auto number = [](std::int64_t value) { return counted(value); };
    return {
        {"largestBody", bytes(largestBody)},
        {"largestHeader", bytes(largestHeader)},
        {"idleTimeout", span(idleTimeout)},
        {"lingerTimeout", span(lingerTimeout)},
        {"largestLinger", bytes(largestLinger)},
        {"drainShare", bytes(drainShare)},
        {"drainTurnInterval", span(drainTurnInterval)},
        {"filesSpared", number(filesSpared)},
        {"mostConnectionsEver", number(mostConnectionsEver)},
        {"newPlayersAtOnce", number(newPlayersAtOnce)},
        {"newPlayerEvery", span(newPlayerEvery)},
        {"passwordPlaces", number(passwordPlaces)},
        {"wrongPasswordsBeforeSlowDown", number(wrongPasswordsBeforeSlowDown)},
        {"firstSlowDown", span(firstSlowDown)},
        {"longestSlowDown", span(longestSlowDown)},
        {"renewalGrace", span(renewalGrace)},
        {"answersKeptFor", span(answersKeptFor)},
        {"answersKeptPerPlayer", number(answersKeptPerPlayer)},
        {"answerBytesKeptPerPlayer", bytes(answerBytesKeptPerPlayer)},
        {"longestKey", number(static_cast<std::int64_t>(longestKey))},
    };
}

} // namespace orvanta
