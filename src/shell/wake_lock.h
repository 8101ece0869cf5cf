#pragma once

#include <QObject>

#include <optional>

namespace orvanta {

/// Keeps the screen awake, on desktops that offer the freedesktop screen saver service. The desktop
/// lets go by itself when the program ends.
class WakeLock : private QObject {
public:
    void hold(bool wanted);

private:
    void acquire();
    void release();

    bool wanted_ = false;
    bool asking_ = false;
    std::optional<uint> cookie_;
};

} // namespace orvanta
