#include "shell/game_window.h"

#include "shell/picture_provider.h"

#include <QQuickItem>
#include <QScreen>

#include <stdexcept>

namespace orvanta {
namespace {

constexpr QSize designSize{1280, 720};
/// Leaves room for the title bar and a margin.
constexpr double usableShareOfScreen = 0.9;

} // namespace

WindowSizes WindowSizes::fitting(const QScreen& screen) {
    const QSize room = screen.availableSize() * usableShareOfScreen;
    const auto fit = [&](QSize size) { return size.scaled(size.boundedTo(room), Qt::KeepAspectRatio); };
    return {fit(designSize), fit(designSize.transposed())};
}

GameWindow::GameWindow(Scene& scene, Display& display, WebViewHost& webViews, WindowSizes sizes)
    : display_(display), sizes_(sizes), bridge_(scene) {
    bridge_.setPortrait(display_.portrait());
    bridge_.install(engine_);
    webViews.install(engine_);
    engine_.addImageProvider("pictures", new PictureProvider);
    engine_.setInitialProperties({{"width", wantedSize().width()}, {"height", wantedSize().height()}});
    engine_.load(QUrl("qrc:/scenes/Main.qml"));
    window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().value(0));
    if (!window_) throw std::runtime_error("The scenes could not be loaded.");
    window_->installEventFilter(&bridge_);
    outsideDestruction_ = std::make_unique<OutsideDestruction>(*window_);
    placed_ = window_->size();
    // Qt 6.4 loses track of a row that is removed while it is made in the background, so none is.
    engine_.setIncubationController(nullptr);
    fillWindow();
}

void GameWindow::sync() {
    if (bridge_.portrait() != display_.portrait()) turn();
    fillWindow();
    display_.width = qRound(window_->width() * window_->devicePixelRatio());
    bridge_.sync();
}

/// Qt passes a new size on only later, by when the pictures would have been drawn for the old one.
void GameWindow::fillWindow() {
    window_->contentItem()->setSize(window_->size());
}

QSize GameWindow::wantedSize() const {
    return display_.portrait() ? sizes_.portrait : sizes_.landscape;
}

void GameWindow::turn() {
    const QSize size = window_->size();
    // A size that the player chose stays while its shape suits the screen that opens: the town in a tall
    // window would fill only its middle third.
    const bool suits = display_.portrait() ? size.height() >= size.width() : size.width() >= size.height();
    if (window_->windowStates() == Qt::WindowNoState && (size == placed_ || !suits)) {
        QRect turned{QPoint{}, wantedSize()};
        turned.moveCenter(window_->geometry().center());
        const QRect screen = window_->screen()->availableGeometry();
        turned.moveLeft(std::max(screen.left(), std::min(turned.left(), screen.right() - turned.width())));
        turned.moveTop(std::max(screen.top(), std::min(turned.top(), screen.bottom() - turned.height())));
        window_->setGeometry(turned);
        placed_ = turned.size();
    }
    bridge_.setPortrait(display_.portrait());
}

} // namespace orvanta
