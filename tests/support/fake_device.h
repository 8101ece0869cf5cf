#pragma once

#include "engine/device.h"
#include "engine/random.h"
#include "engine/time.h"

#include <atomic>
#include <map>
#include <stdexcept>
#include <vector>

namespace orvanta {

/// The device's time, which moves only when a test moves it. A back end's server thread may read it too.
class SimulatedDeviceTime : public DeviceTime {
public:
    /// A Monday morning, well away from midnight and from the weekly attack.
    static constexpr Instant epoch = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + 9h;

    Instant calendar() const override { return calendar_; }
    Duration running() const override { return running_; }
    Duration offsetFromUtc() const override { return offset; }

    Duration offset{};

protected:
    std::atomic<Instant> calendar_{epoch};
    std::atomic<Duration> running_{};
};

/// The game's clock on a simulated device.
class SimulatedClock : public SimulatedDeviceTime, public SteadyClock {
public:
    SimulatedClock() : SteadyClock(static_cast<const DeviceTime&>(*this)) {}

    /// Real time passes, and the device's clock with it.
    void advance(Duration duration) {
        if (duration < Duration{})
            throw std::invalid_argument("Real time does not go back: use setCalendar.");
        running_ = running_.load() + duration;
        calendar_ = calendar_.load() + duration;
    }
    /// The player sets the device's clock, forward or back, in no time.
    void setCalendar(Instant moment) { calendar_ = moment; }
    void putCalendarBack(Duration duration) { setCalendar(calendar() - duration); }
    /// Real time passes until the game's clock reads the moment.
    void set(Instant moment) { advance(std::max(moment - now(), Duration{})); }
    /// The game is started again: its clock knows only the device, until the save is opened.
    void startAnotherRun() { startAgain(); }
};

/// Gives each game of a test world ids of its own, the same in every run of the test.
struct SeededEntropy : Entropy {
    explicit SeededEntropy(std::uint64_t seed) : random(seed) {}
    std::uint64_t next() override { return random.next(); }

    Random random;
};

struct MemoryPreferences : Preferences {
    std::optional<std::string> read(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional{found->second};
    }
    void write(const std::string& key, const std::string& value) override {
        if (!failure.empty()) throw std::runtime_error(failure);
        values[key] = value;
    }
    void remove(const std::string& key) override { values.erase(key); }

    std::map<std::string, std::string> values;
    /// Set, every write fails with it, as on a full disk.
    std::string failure;
};

struct RecordingAudio : AudioSource {
    void setVolume(float newVolume) override { volume = newVolume; }
    void setMuted(bool nowMuted) override { muted = nowMuted; }

    float volume = 1;
    bool muted = true;
};

struct RecordingBrowser : Browser {
    bool launch(const std::string& address) override {
        if (installed) opened.push_back(address);
        return installed;
    }

    std::vector<std::string> opened;
    /// Otherwise no page opens, as on a device without a browser.
    bool installed = true;
};

} // namespace orvanta
