#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;

/// A moment in UTC. The default value lies before anything that happens in the game.
using Instant = std::chrono::sys_time<Duration>;

/// The only source of time outside the shell.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
    /// The device's local time minus UTC.
    virtual Duration localOffset() const { return {}; }
};

/// Whole seconds from one moment to another, cut toward zero and held within an int.
int secondsBetween(Instant from, Instant to);

/// 00:00 UTC of the day that holds the moment.
Instant startOfDay(Instant moment);

/// "2025-12-31T23:59:59Z", with milliseconds only when there are some.
std::string formatIso(Instant moment);

/// A date, optionally with a time, a fraction and a zone. No zone means UTC.
std::optional<Instant> parseIso(std::string_view text);

/// Writes by a pattern of yyyy, MM, dd, HH, mm and ss; any other character stands for itself.
std::string formatDate(Instant moment, std::string_view pattern);

/// Reads exactly what formatDate writes with the same pattern.
std::optional<Instant> parseDate(std::string_view text, std::string_view pattern);

/// Counts whole seconds for work that runs once a second, however far apart the frames are.
class SecondTicker {
public:
    void restart(Instant now) { last_ = now; }

    /// The seconds since the last tick. The fraction beyond them is dropped.
    int tick(Instant now);

private:
    Instant last_;
};

} // namespace orvanta
