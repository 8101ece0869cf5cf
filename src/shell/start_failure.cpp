#include "shell/start_failure.h"

#include "shell/picture_provider.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace orvanta {
namespace {

/// Qt platforms that draw nowhere a player looks.
constexpr std::array<std::string_view, 2> unseenPlatforms{"offscreen", "minimal"};

/// Qt ends the program when it cannot reach the display it was given. The program then still ends as it
/// promised, with its one line said and a failure.
void endFailedOnFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
}

} // namespace

bool desktopShown(const Environment& environment) {
    const std::string platform = environment("QT_QPA_PLATFORM");
    for (const std::string_view unseen : unseenPlatforms) {
        if (platform.starts_with(unseen)) return false;
    }
    return !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty();
}

StartFailureWindow::StartFailureWindow(const std::string& message) {
    bridge_.install(engine_);
    engine_.addImageProvider("pictures", new PictureProvider);
    engine_.setInitialProperties({{"message", QString::fromStdString(message)}});
    engine_.load(QUrl("qrc:/scenes/StartFailure.qml"));
    window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().value(0));
}

void showStartFailure(int argc, char** argv, const std::string& message) {
    qInstallMessageHandler(endFailedOnFatal);
    const QGuiApplication application(argc, argv);
    // The game's own way of hearing them went with its application.
    quitOnSignals();
    const StartFailureWindow failure(message);
    if (failure.window()) QGuiApplication::exec();
}

} // namespace orvanta
