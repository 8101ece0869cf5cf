#include "shell/outside_destruction.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

namespace orvanta {
namespace {

/// The high bit marks an event that another client sent.
constexpr std::uint8_t eventKind = 0x7f;

} // namespace

OutsideDestruction::OutsideDestruction(const QWindow& window) : window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

OutsideDestruction::~OutsideDestruction() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool OutsideDestruction::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & eventKind) != XCB_DESTROY_NOTIFY) return false;
    // Qt's own destruction of the window has already let go of it, or has made a new one in its place.
    if (!window_.handle()) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (destroyed->window == window_.winId()) QCoreApplication::quit();
    return false;
}

} // namespace orvanta
