#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;

/// A moment in UTC. The default value lies before anything that happens in the game.
using Instant = std::chrono::sys_time<Duration>;

/// The steps back of the calendar clock that a clock believed, from its start: a reader that keeps the total
/// it has acted on acts on each step once.
struct ClockSteps {
    int count = 0;
    Duration total{};
};

/// The only source of time outside the shell.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
    /// The device's local time minus UTC.
    virtual Duration localOffset() const { return {}; }
    virtual ClockSteps stepsBack() const { return {}; }
};

/// What a device tells of time: its calendar clock, which its user may set to anything, and the time for
/// which it has been running, which only goes on.
class DeviceTime {
public:
    virtual ~DeviceTime() = default;
    virtual Instant calendar() const = 0;
    virtual Duration running() const = 0;
    /// The device's local time minus UTC.
    virtual Duration offsetFromUtc() const { return {}; }
};

/// The one clock of a game and of its back end. It goes on with the running time, and follows the calendar
/// clock when that is put ahead. A calendar put back by no more than `longestStepWaitedOut` is waited out,
/// so that no time is counted twice; one put back further is believed, and the step is counted, so that a
/// clock that was once wrong does not hold the game in the future. Safe to use from any thread.
class SteadyClock : public Clock {
public:
    /// A clock nudged back by a time server, or by a player who tries to earn an hour twice, is waited out.
    static constexpr Duration longestStepWaitedOut = std::chrono::hours{1};

    struct Reading {
        Instant now;
        ClockSteps stepsBack;
    };

    explicit SteadyClock(const DeviceTime& device);

    Instant now() const override { return read().now; }
    Duration localOffset() const override { return device_.offsetFromUtc(); }
    ClockSteps stepsBack() const override { return read().stepsBack; }
    /// The moment and the steps, as one reading.
    Reading read() const;

    /// Goes on from a moment seen before, such as the last one kept with the save, when the calendar stands
    /// behind it by no more than `longestStepWaitedOut`; further behind, the calendar is believed and the
    /// step is counted. Time that passed while the game was closed is not known, so it is not counted.
    void continueFrom(Instant seen);

protected:
    /// As a new run of the game starts it: from the calendar, with no steps counted.
    void startAgain();

private:
    Instant reading() const;
    void countStep(Duration step) const;

    const DeviceTime& device_;
    mutable std::mutex mutex_;
    /// A moment, and the running time at which the clock stood there.
    mutable Instant base_;
    mutable Duration baseRunning_;
    mutable ClockSteps steps_;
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

/// An HTTP date, as a server writes one in a header: "Sun, 06 Nov 1994 08:49:37 GMT", or either of the
/// older forms, "Sunday, 06-Nov-94 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994".
std::optional<Instant> parseHttpDate(std::string_view text);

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
