/*
 * Plays a wallet page through two channels: scripts sent to its web view tell where an element is
 * and what it holds, and mouse and key events go to the game window at the matching point. Scripts
 * answer through a callback, so evaluate polls until the answer is in, and the reads and clicks
 * build on it. The constructor points the game at the test's server and real views; the destructor
 * closes the page before it takes the views back.
 */
#include "window/wallet_driver.h"

#include "engine/text.h"
#include "session/controller.h"
#include "shell/game_window.h"
#include "window/items.h"

#include <QDeadlineTimer>
#include <QTest>

namespace orvanta {
namespace {

/// Long enough for the browser to start on a busy machine.
constexpr auto patience = 30s;
constexpr int millisecondsBetweenFrames = 5;

std::string elementAt(const std::string& selector) {
    return fmt::format("document.querySelector({})", scriptLiteral(selector));
}

} // namespace

WalletDriver::WalletDriver(TestGame& game, WindowDriver& window)
    : game_(game), window_(window), server_(game.world.backend) {
    game_.settings.webSiteAddress = game_.get<Settings>().webSiteAddress = server_.address();
    game_.web.realViews = &window_.webViews();
}

WalletDriver::~WalletDriver() {
    game_.get<Controller>().closeWeb();
    game_.web.realViews = nullptr;
}

void WalletDriver::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    for (const QDeadlineTimer deadline(patience); !condition(); window_.settle()) {
        if (deadline.hasExpired()) throw std::runtime_error("Waited in vain for " + what);
        QTest::qWait(millisecondsBetweenFrames);
    }
}

std::string WalletDriver::evaluate(const std::string& script) {
    WebView* view = game_.get<Controller>().webView.get();
    if (!view) throw std::runtime_error("No wallet page is open.");
    // The callback shares ownership, as it may still come after the wait has given up and this
    // call has ended. An empty optional means no answer yet; an answer without a value becomes an
    // empty string and ends the wait.
    const auto result = std::make_shared<std::optional<std::string>>();
    view->evaluate(script, [result](const WebView::Answer& answer) { *result = answer.value_or(""); });
    waitUntil([&] { return result->has_value(); }, "the wallet page to run " + script);
    return **result;
}

void WalletDriver::waitFor(const std::string& selector) {
    // A missing element yields undefined, which is not above 0, so it counts as not shown, just
    // like one without width.
    waitUntil([&] { return evaluate(elementAt(selector) + "?.offsetWidth > 0") == "true"; },
              selector + " on the wallet page");
    waitForDrawing();
}

// The browser ignores input until it has drawn the page, and zooms a moment after loading it.
void WalletDriver::waitForDrawing() {
    // The first callback runs before a frame is painted, the second before the next one, so by
    // then a frame has gone out. Setting the flag to false first discards the result of an earlier
    // wait.
    evaluate("drawn = false; requestAnimationFrame(() => requestAnimationFrame(() => drawn = true))");
    waitUntil([&] { return evaluate("drawn") == "true"; }, "the wallet page to be drawn");
}

QPoint WalletDriver::pointOf(const std::string& selector, double across) {
    waitFor(selector);
    // Shares of the viewport, not pixels, so the page's zoom drops out. A box 200 wide at 100 in a
    // viewport of 800 gives (100 + 200 * 0.5) / 800 = 0.25, a quarter of the item's width.
    const auto shares = fromJson<std::vector<double>>(
        evaluate(fmt::format("(box => JSON.stringify([(box.left + box.width * {}) / innerWidth, (box.top + "
                             "box.bottom) / 2 / innerHeight]))"
                             "({}.getBoundingClientRect())",
                             across, elementAt(selector))));

    QQuickWindow& window = window_.window().window();
    const QQuickItem* page = controlsNamed(itemsInFront(*window.contentItem()), "webPage").at(0);
    return page->mapToScene({shares.at(0) * page->width(), shares.at(1) * page->height()}).toPoint();
}

void WalletDriver::click(const std::string& selector) {
    QTest::mouseClick(&window_.window().window(), Qt::LeftButton, {}, pointOf(selector));
}

void WalletDriver::doubleClick(const std::string& selector, const std::string& between) {
    constexpr double rightPart = 0.8;
    constexpr int gap = 70;
    const QPoint point = pointOf(selector, rightPart);
    QQuickWindow& window = window_.window().window();
    QTest::mouseClick(&window, Qt::LeftButton, {}, point);
    // This wait takes real time, but the gap between the clicks is set by the event timestamps
    // below.
    waitFor(between);
    // QTest keeps clicks apart by moving its clock past the double-click interval after each release.
    QTest::lastMouseTimestamp += gap - QTest::mouseDoubleClickInterval;
    QTest::mouseClick(&window, Qt::LeftButton, {}, point);
}

void WalletDriver::type(const std::string& selector, const std::string& text) {
    click(selector);
    // Keys go to the focused element, so typing before the page has moved the focus would lose
    // them.
    waitFor(selector + ":focus");
    QWindow* window = &window_.window().window();
    QTest::keySequence(window, QKeySequence::SelectAll);
    for (const char character : text) QTest::keyClick(window, character);
    waitUntil([&] { return evaluate(elementAt(selector) + ".value") == text; }, "the typed text");
}

std::string WalletDriver::read(const std::string& selector) {
    waitFor(selector);
    return evaluate(elementAt(selector) + ".innerText");
}

void WalletDriver::finishWith(const std::string& button) {
    click(button);
    waitUntil([this] { return !game_.get<Controller>().webView; }, "the wallet page to answer");
    window_.settle();
}

void WalletDriver::signIn(const std::string& account) {
    type("#account", account);
    finishWith("#confirm");
}

void WalletDriver::approve() {
    finishWith("#approve");
}

void WalletDriver::refuse() {
    finishWith("#refuse");
}

} // namespace orvanta
