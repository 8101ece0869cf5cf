// The yardstick: an empty Qt Quick window of the game's size.

#include "bench/probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
    using namespace orvanta;
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 720; visible: true }");
    const auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return EXIT_FAILURE;

    QObject::connect(window, &QQuickWindow::frameSwapped, [] {
        report("bare start", millisecondsSinceLaunch());
        report("bare memory", peakMebibytes());
        QCoreApplication::exit();
    });
    return QGuiApplication::exec();
}
