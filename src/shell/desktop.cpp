#include "shell/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QUrl>
#include <sys/eventfd.h>

#include <csignal>

namespace orvanta {

std::uint64_t SystemEntropy::next() {
    return QRandomGenerator::system()->generate64();
}

bool DesktopBrowser::launch(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void quitOnSignals() {
    // A signal handler may do next to nothing, so it only wakes the event loop.
    // Each application, such as the start failure's after the game's, has a notifier of its own.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { eventfd_write(wakeUp, 1); });
}

} // namespace orvanta
