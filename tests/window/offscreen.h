#pragma once

#include <QAnimationDriver>
#include <QStringList>
#include <QVariantAnimation>

namespace orvanta {

/// Runs the registered GoogleTest tests inside a Qt application that needs no display.
int runTestsOffscreen(int argc, char** argv);

/// Collects Qt's and QML's warnings for as long as it lives. One that nobody took fails the test.
class WarningTrap {
public:
    WarningTrap();
    WarningTrap(const WarningTrap&) = delete;
    WarningTrap& operator=(const WarningTrap&) = delete;
    ~WarningTrap();

    QStringList take();

private:
    QtMessageHandler previousHandler_;
};

/// Takes the place of real time in QML's animations and timers for as long as it lives.
class AnimationClock : private QAnimationDriver {
public:
    AnimationClock();

    /// Jumps past the end of every running animation that has one.
    void finishAnimations();

private:
    void start() override;
    qint64 elapsed() const override { return elapsed_; }

    qint64 elapsed_ = 0;
    /// Without it, Qt would stop the driver and wait in real time whenever nothing but pauses run.
    QVariantAnimation endless_;
};

} // namespace orvanta
