// The game itself, with a player who taps "Play on this device" as soon as it is drawn and then looks on.

#include "bench/probe.h"
#include "shell/game_window.h"
#include "shell/play.h"
#include "window/pictures.h"

#include <QCoreApplication>
#include <QTimer>

namespace orvanta {
namespace {

/// By then the music has started, and whatever follows the load is over.
constexpr std::chrono::seconds settlingTime{2};
constexpr std::chrono::seconds idleTime{5};

class Onlooker : public QObject {
public:
    explicit Onlooker(GameWindow& window) : QObject(&window.window()), window_(window) {
        connect(&window.window(), &QQuickWindow::frameSwapped, this, &Onlooker::look);
    }

private:
    void look() {
        if (sawTown_ || picturesPending(*window_.window().contentItem())) return;
        if (!std::exchange(sawTitle_, true)) {
            report("title", millisecondsSinceLaunch());
            tappedAt_ = millisecondsNow();
            QTimer::singleShot(0, this, [this] { view("LoginManagement").call("PlayAsDevice"); });
        } else if (view("Layout").node("gameView")->active()) {
            sawTown_ = true;
            report("town", millisecondsSinceLaunch());
            report("button", millisecondsNow() - tappedAt_);
            QTimer::singleShot(settlingTime, this, &Onlooker::idle);
        }
    }

    void idle() {
        QTimer::singleShot(idleTime, this, [began = millisecondsNow(), used = processorMilliseconds()] {
            report("idle", 100 * (processorMilliseconds() - used) / (millisecondsNow() - began));
            report("memory", peakMebibytes());
            QCoreApplication::exit();
        });
    }

    SceneNode& view(const QString& name) { return *window_.bridge().view(name); }

    GameWindow& window_;
    bool sawTitle_ = false;
    bool sawTown_ = false;
    double tappedAt_ = 0;
};

} // namespace
} // namespace orvanta

int main(int argc, char** argv) {
    return orvanta::play(argc, argv, [](orvanta::GameWindow& window) { new orvanta::Onlooker(window); });
}
