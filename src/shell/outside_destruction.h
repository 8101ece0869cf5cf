#pragma once

#include <QAbstractNativeEventFilter>
#include <QWindow>

namespace orvanta {

/// Ends the event loop when another program destroys the window, as `xdotool windowclose` or a failing
/// window manager may, so that the game ends as a close would have ended it and frees its folder. Qt would
/// otherwise go on with no window to show.
class OutsideDestruction : public QAbstractNativeEventFilter {
public:
    /// Watches for as long as it lives.
    explicit OutsideDestruction(const QWindow& window);
    ~OutsideDestruction() override;
    OutsideDestruction(const OutsideDestruction&) = delete;
    OutsideDestruction& operator=(const OutsideDestruction&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWindow& window_;
};

} // namespace orvanta
