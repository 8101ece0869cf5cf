/*
 * Turns a wish to keep the screen on into asynchronous Inhibit and UnInhibit calls on the session
 * bus. UnInhibit has to hand back the cookie from the Inhibit reply, so a release wished for
 * before that reply waits until it arrives.
 */
#include "shell/wake_lock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace orvanta {
namespace {

QDBusPendingCall askScreenSaver(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.ScreenSaver";
    auto message = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

void WakeLock::hold(bool wanted) {
    if (std::exchange(wanted_, wanted) == wanted) return;
    wanted ? acquire() : release();
}

void WakeLock::acquire() {
    // One request serves a quick true, false, true: the reply finds the last wish and keeps its
    // cookie.
    if (std::exchange(asking_, true)) return;
    const auto call = askScreenSaver("Inhibit", {QCoreApplication::applicationName(), "Playing"});
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        asking_ = false;
        // An error leaves no cookie, and the next attempt comes only when the wish turns true
        // again.
        if (const QDBusPendingReply<uint> reply = *watcher; reply.isValid()) cookie_ = reply.value();
        if (!wanted_) release();
    });
}

void WakeLock::release() {
    if (const auto cookie = std::exchange(cookie_, {})) askScreenSaver("UnInhibit", {*cookie});
}

} // namespace orvanta
