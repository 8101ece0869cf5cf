/*
 * Provides the surroundings in which QML can be tested without a display, a GPU or real time. The
 * runner prepares the environment and then the Qt application. WarningTrap diverts Qt's messages
 * into one shared, locked list and turns what is left there into a test failure, while
 * AnimationClock replaces the driver that moves animations forward.
 */
#include "window/offscreen.h"

#include "shell/web_view_host.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <mutex>

namespace orvanta {
namespace {

/// Qt's message handler is a plain function, and may be called from any thread.
struct Warnings {
    std::mutex mutex;
    QStringList lines;

    static Warnings& instance() {
        static Warnings warnings;
        return warnings;
    }
};

/// Qt WebEngine says these about itself whenever it starts without a GPU.
bool isWebEngineChatter(const QMessageLogContext& context, const QString& message) {
    return QByteArrayView(context.category).startsWith("qt.webenginecontext") ||
           message.startsWith("No suitable graphics backend") || message == "Sandboxing disabled by user." ||
           (message.startsWith("QWebEngine") && message.contains("is neither a QObject"));
}

// Warnings are kept silently for the trap to report; debug and info messages are only printed;
// graver ones are both printed and kept.
void collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isWebEngineChatter(context, message)) return;
    if (type != QtWarningMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    Warnings& warnings = Warnings::instance();
    const std::scoped_lock lock(warnings.mutex);
    warnings.lines << message;
}

} // namespace

int runTestsOffscreen(int argc, char** argv) {
    // Declared before the application, so it is removed after the application has gone.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    // Qt picks its platform plugin while the application object is constructed, so the variables
    // have to be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISK_CACHE_PATH", runtimeFolder.path().toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    prepareWebEngine();
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

WarningTrap::WarningTrap() : previousHandler_(qInstallMessageHandler(collect)) {}

WarningTrap::~WarningTrap() {
    // The former handler returns first, so that messages from here on no longer enter the list.
    qInstallMessageHandler(previousHandler_);
    QStringList warnings = take();
    warnings.removeDuplicates();
    if (!warnings.empty()) ADD_FAILURE() << "Warnings:\n" << warnings.join('\n').toStdString();
}

QStringList WarningTrap::take() {
    Warnings& warnings = Warnings::instance();
    const std::scoped_lock lock(warnings.mutex);
    // Empties the list as it reads it: a test that expects a warning takes it, and the destructor
    // then finds nothing.
    return std::exchange(warnings.lines, {});
}

AnimationClock::AnimationClock() {
    install();
    // A loop count of -1 never ends, which keeps an animation running at all times.
    endless_.setLoopCount(-1);
    endless_.start();
}

void AnimationClock::start() {
    elapsed_ = 0;
    QAnimationDriver::start();
}

void AnimationClock::finishAnimations() {
    // An animation starts counting at its first tick, and may start another when it ends.
    constexpr int ticks = 3;
    constexpr qint64 millisecondsPerTick = 5000;
    for (int tick = 0; tick < ticks; ++tick) {
        // Queued calls are delivered first, so that whatever they start takes part in this tick.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // The clock reads 5000, 10000 and 15000 ms after a fresh start. An animation that counts
        // from the first tick has 10000 ms to finish in.
        elapsed_ += millisecondsPerTick;
        advance();
    }
}

} // namespace orvanta
