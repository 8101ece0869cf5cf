/*
 * Plays the game window for a test. Tapping, typing and dragging find a control by name among the
 * items in front, scroll it into view, check that a tap would land on it, and then send QTest
 * events to the window. Afterwards the driver settles: the game runs a frame, the window syncs
 * with it, and animations and layout are brought to their end, so the next look sees a still
 * window. Waits advance the game's time in steps instead of sleeping.
 */
#include "window/window_driver.h"

#include "engine/lookup.h"
#include "shell/game_window.h"
#include "window/items.h"
#include "window/offscreen.h"
#include "window/pictures.h"

#include <QPointer>
#include <QTest>

namespace orvanta {
namespace {

constexpr Duration waitingStep = 250ms;
/// Real time, in milliseconds.
constexpr int pictureTimeLimit = 20'000;
/// From the release of the first click to the press of the second.
constexpr int doubleClickGap = 70;

WindowSizes sizesFor(WindowSize size) {
    const QSize landscape{size.width, size.height};
    return {landscape, landscape.transposed()};
}

/// A compound control, such as an amount field, is named as a whole.
QQuickItem* pieceOf(QQuickItem& control, const char* type) {
    const Items pieces = shownItems(control);
    const auto found = std::ranges::find_if(pieces, [&](QQuickItem* piece) { return piece->inherits(type); });
    return found == pieces.end() ? nullptr : *found;
}

} // namespace

// Members are built in this order and destroyed in reverse. The warning trap thus stands before
// the window is made and outlives it, and webViews exists before the window that is given it.
struct WindowDriver::Parts {
    Parts(Scene& scene, WindowSize size)
        : webViews(scene.get<Browser>()), window(scene, scene.get<Display>(), webViews, sizesFor(size)) {}

    WarningTrap warnings;
    AnimationClock animations;
    WebViewHost webViews;
    GameWindow window;
};

WindowDriver::WindowDriver(TestGame& game, WindowSize size) : game_(game) {
    game_.frame();
    parts_ = std::make_unique<Parts>(game_.scene(), size);
    // A Qt Quick item gets active focus only in an active window, and typed keys go to the item
    // with that focus.
    window().window().requestActivate();
    if (!QTest::qWaitForWindowActive(&window().window())) fail("The window did not open.");
    WindowDriver::settle();
}

WindowDriver::~WindowDriver() = default;

GameWindow& WindowDriver::window() {
    return parts_->window;
}

WebViews& WindowDriver::webViews() {
    return parts_->webViews;
}

QQuickItem& WindowDriver::root() {
    return *window().window().contentItem();
}

void WindowDriver::tap(const std::string& name, int nth) {
    // Worked out before the first click, so a second one falls on the same spot even if the
    // control has moved or gone by then.
    const QPoint point = centreOf(reach(name, nth)).toPoint();
    // Gold that a new player starts with is no gold moved.
    const PlayerId player = game_.playerId();
    const std::int64_t gold = doubleClicksGold_ ? game_.gold() : 0;
    QTest::mouseClick(&window().window(), Qt::LeftButton, {}, point);
    settle();
    // The player must have been there before the click and still be the same one. On a first
    // sign-in the id was empty, so a rise from 0 to the starting gold sets off no second click.
    const bool movedGold = !player.empty() && game_.playerId() == player && game_.gold() != gold;
    if (doubleClicksGold_ && movedGold) expectNoSecondAction(name, clickAgain(point, doubleClickGap, 0));
}

WindowDriver::SecondClick WindowDriver::clickTwice(const std::string& name, int gap, int nth, int held) {
    const QPoint point = centreOf(reach(name, nth)).toPoint();
    QWindow* target = &window().window();
    QTest::mousePress(target, Qt::LeftButton, {}, point);
    QTest::lastMouseTimestamp += held;
    QTest::mouseRelease(target, Qt::LeftButton, {}, point);
    settle();
    return clickAgain(point, gap, held);
}

WindowDriver::SecondClick WindowDriver::clickAgain(const QPoint& point, int gap, int held) {
    QWindow* target = &window().window();
    const auto click = [&] {
        QTest::mousePress(target, Qt::LeftButton, {}, point);
        QTest::lastMouseTimestamp += held;
        QTest::mouseRelease(target, Qt::LeftButton, {}, point);
    };
    SecondClick second;
    // Listens during the second click alone. The handler refers to the local result, so the
    // connection is cut before this method returns.
    const QMetaObject::Connection watch =
        QObject::connect(&window().bridge(), &SceneBridge::acted,
                         [&second](const std::string& what) { second.acted.push_back(what); });
    const std::int64_t gold = game_.gold();
    // QTest keeps clicks apart by moving its clock past the double-click interval after each release.
    QTest::lastMouseTimestamp += gap - QTest::mouseDoubleClickInterval;
    // The clock has just stepped back by the interval less the gap. With an interval of 500 ms and
    // a gap of 70 that is 430, which puts this press 70 ms after the last release.
    click();
    settle();
    QObject::disconnect(watch);
    second.goldMoved = game_.gold() - gold;
    return second;
}

void WindowDriver::doubleTap(const std::string& name, int nth) {
    expectNoSecondAction(name, clickTwice(name, doubleClickGap, nth));
}

void WindowDriver::expectNoSecondAction(const std::string& name, const SecondClick& second) {
    if (!second.acted.empty()) {
        fail(fmt::format("The second click on \"{}\" acted on {}.", name, second.acted.front()));
    }
    if (second.goldMoved != 0) fail(fmt::format("The second click on \"{}\" moved gold.", name));
}

void WindowDriver::type(const std::string& name, const std::string& text, int nth) {
    QQuickItem* field = pieceOf(reach(name, nth), "QQuickTextInput");
    if (!field) fail(fmt::format("\"{}\" is not a text field.", name));

    QWindow* target = &window().window();
    QTest::mouseClick(target, Qt::LeftButton, {}, centreOf(*field).toPoint());
    QTest::keySequence(target, QKeySequence::SelectAll);
    // With no character to type over the selection, the old text would stay.
    if (text.empty()) QTest::keyClick(target, Qt::Key_Backspace);
    for (const QChar character : QString::fromStdString(text)) {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character), {});
        game_.frame();
        window().sync();
    }
    settle();
}

void WindowDriver::drag(const std::string& name, double fraction, int nth) {
    QQuickItem* slider = pieceOf(reach(name, nth), "QQuickSlider");
    if (!slider) fail(fmt::format("\"{}\" is not a slider.", name));

    const auto* handle = slider->property("handle").value<QQuickItem*>();
    // The handle's centre stops half a handle short of either end. A slider 200 wide with a handle
    // of 20 gives 10 at 0, 100 at 0.5 and 190 at 1.
    const double x = handle->width() / 2 + fraction * (slider->width() - handle->width());
    // Rounded outward, so that 0 and 1 reach the very ends.
    const QPoint overshoot{fraction <= 0 ? -1 : fraction >= 1 ? 1 : 0, 0};
    const QPoint end = slider->mapToScene({x, slider->height() / 2}).toPoint() + overshoot;

    QWindow* target = &window().window();
    QTest::mousePress(target, Qt::LeftButton, {}, centreOf(*handle).toPoint());
    QTest::mouseMove(target, end);
    QTest::mouseRelease(target, Qt::LeftButton, {}, end);
    settle();
}

void WindowDriver::pressEscape() {
    QTest::keyClick(&window().window(), Qt::Key_Escape);
    settle();
}

void WindowDriver::pressEnter() {
    QTest::keyClick(&window().window(), Qt::Key_Return);
    settle();
}

void WindowDriver::playAsGuest() {
    tap("Play on this device");
    waitForTown();
}

void WindowDriver::waitForTown() {
    waitUntil([this] { return !window().bridge().portrait() && !sees("One moment"); });
}

bool WindowDriver::sees(const std::string& text) {
    const QString wanted = QString::fromStdString(text);
    return std::ranges::any_of(itemsInFront(root()), [&](const QQuickItem* item) {
        return (item->flags() & QQuickItem::ItemHasContents) && textOf(*item).contains(wanted);
    });
}

bool WindowDriver::canTap(const std::string& name, int nth) {
    // Goes through search, so it may scroll a list while it looks. It does not test for covers as
    // reach does, so a later tap can still throw.
    const QQuickItem* control = search(name, nth);
    return control && isUsable(*control);
}

std::string WindowDriver::read(const std::string& name, int nth) {
    return textOf(find(name, nth)).toStdString();
}

void WindowDriver::settle() {
    game_.frame();
    window().sync();
    redraw();
}

void WindowDriver::redraw() {
    // Animations jump to their end, so that positions measured later are final. This is done again
    // below because handling events can change items or start animations.
    parts_->animations.finishAnimations();
    // Lays the items out now, where Qt would wait for its next frame.
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window().window(), &update);
    QCoreApplication::processEvents();
    // Outside an event loop, processEvents does not carry out deferred deletions. Left waiting,
    // removed items could still be found by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    parts_->animations.finishAnimations();
    QCoreApplication::sendEvent(&window().window(), &update);
}

void WindowDriver::advance(Duration duration) {
    game_.advance(duration);
    settle();
}

void WindowDriver::waitUntil(const std::function<bool()>& condition, Duration limit) {
    if (!advanceUntil(condition, limit)) fail("What the test waited for did not happen.");
}

void WindowDriver::waitFor(const std::string& text, Duration limit) {
    if (!advanceUntil([&] { return sees(text); }, limit)) fail(fmt::format("\"{}\" did not appear.", text));
}

bool WindowDriver::advanceUntil(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before the limit, so one that comes true on the last step still
    // counts, and a limit of zero gives it a single look.
    for (Duration waited{}; !condition(); waited += waitingStep) {
        if (waited >= limit) return false;
        advance(waitingStep);
    }
    return true;
}

void WindowDriver::screenshot(const std::filesystem::path& path) {
    // The last click may have left the pointer on a control, whose hover look would then be in the
    // picture.
    QEvent mouseGone(QEvent::Leave);
    QCoreApplication::sendEvent(&window().window(), &mouseGone);
    settle();
    // Pictures are drawn on other threads, and a picture of the window waits for them.
    if (!QTest::qWaitFor([this] { return !picturesPending(root()); }, pictureTimeLimit)) {
        fail("The window's pictures were not drawn in time.");
    }
    redraw();
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // For PNG this picks a light, quick compression; nothing is lost.
    constexpr int quality = 80;
    if (!window().window().grabWindow().save(QString::fromStdString(path.string()), nullptr, quality)) {
        throw std::runtime_error(fmt::format("{} cannot be written.", path.string()));
    }
}

QQuickItem* WindowDriver::search(const std::string& name, int nth) {
    // Starts afresh on each call, so nth counts matches present at one time, not a running total
    // over the pages of a list.
    const auto lookUp = [&] {
        return valueAt(controlsNamed(itemsInFront(root()), QString::fromStdString(name)), nth);
    };
    if (QQuickItem* found = lookUp()) return found;

    // A list makes only the rows in sight, so page through each.
    std::vector<QPointer<QQuickItem>> lists;
    for (QQuickItem* item : itemsInFront(root())) {
        if (item->inherits("QQuickFlickable")) lists.emplace_back(item);
    }
    for (const auto& list : lists) {
        // Goes forward by whole pages until the list stops, then back, so rows on both sides of
        // the first view are seen. A redraw can destroy a list; its QPointer then turns null and
        // ends the loop. A match leaves the list scrolled to it.
        for (const double direction : {1.0, -1.0}) {
            while (list && scrollBy(*list, direction * QPointF{list->width(), list->height()})) {
                redraw();
                if (QQuickItem* found = lookUp()) return found;
            }
        }
    }
    return nullptr;
}

QQuickItem& WindowDriver::find(const std::string& name, int nth) {
    if (QQuickItem* found = search(name, nth)) return *found;
    // Looks again without regard to panels, to tell a covered control from an absent one. As nth
    // counts from 0, match 1 needs two such controls.
    const bool behind = std::ssize(controlsNamed(shownItems(root()), QString::fromStdString(name))) > nth;
    fail(fmt::format("\"{}\" (match {}) is {}.", name, nth, behind ? "covered by a panel" : "not shown"));
}

QQuickItem& WindowDriver::reach(const std::string& name, int nth) {
    QQuickItem& control = find(name, nth);
    if (!isUsable(control)) {
        fail(fmt::format("\"{}\" is disabled. {}", name, control.property("hint").toString().toStdString()));
    }
    scrollIntoView(control);
    redraw();

    const QPointF centre = centreOf(control);
    if (!root().contains(root().mapFromScene(centre))) {
        fail(fmt::format("\"{}\" lies out of the window, at {}, {}.", name, centre.x(), centre.y()));
    }
    const QQuickItem* owner = controlOf(&control) ? controlOf(&control) : &control;
    if (const QQuickItem* cover = coverOf(root(), *owner, centre)) {
        fail(fmt::format("\"{}\" is covered by {}.", name, describe(*cover)));
    }
    // The hit may be the control itself or a piece inside it. Anything else, or nothing at all,
    // means that the tap would miss.
    QQuickItem* hit = itemUnder(root(), centre);
    if (!hit || (hit != owner && !owner->isAncestorOf(hit))) {
        const QQuickItem* cover = controlOf(hit);
        fail(fmt::format("A tap on \"{}\" would land on {}.", name,
                         cover ? '"' + textOf(*cover).toStdString() + '"' : "no control"));
    }
    return control;
}

void WindowDriver::fail(const std::string& reason) {
    const Items front = itemsInFront(root());
    QStringList texts;
    for (QQuickItem* item : front) {
        // Texts that belong to a control are left out, since the controls are listed apart.
        if (!controlOf(item) && !textOf(*item).isEmpty()) texts << textOf(*item);
    }
    throw std::runtime_error(fmt::format("{}\nControls in front: {}\nTexts in front: {}", reason,
                                         controlNames(front).join(" | ").toStdString(),
                                         texts.join(" | ").toStdString()));
}

} // namespace orvanta
