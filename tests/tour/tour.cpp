/*
 * Walks the game's window for a tour, saving numbered pictures and failing when an unexpected
 * error panel opens or the gold on screen differs from the ledger. The constructor hooks two
 * sources: the scene bridge marks that a control was used, and the network fallback notes the
 * functions that changed the gold after such a use. settle() reads these notes and resets them, so
 * each gold check covers the calls since the previous one.
 */
#include "tour/tour.h"

#include "engine/component.h"
#include "engine/numbers.h"
#include "session/resources.h"
#include "shell/game_window.h"
#include "tour/bindings.h"
#include "window/items.h"

#include <QPointer>
#include <fmt/ranges.h>

namespace orvanta {
namespace {

/// The modal panel in front, or the root when there is none.
QQuickItem* frontPanel(GameWindow& window) {
    // itemsInFront() starts its list again at each modal item, so the first entry is the topmost
    // modal. The list must not be empty, so the content item has to be visible.
    return itemsInFront(*window.window().contentItem()).front();
}

} // namespace

Tour::Tour(TestGame& testGame, std::string area, TourOptions options, Bindings& bindings)
    : WindowDriver(testGame, options.size), game(testGame), area_(std::move(area)),
      options_(std::move(options)), bindings_(bindings) {
    QObject::connect(&window().bridge(), &SceneBridge::acted, [this, &bindings](const std::string& target) {
        bindings.noteUse(target);
        tapped_ = true;
    });
    game.network.fallback = [this](const HttpRequest& request) {
        if (request.url.find("/functions/") == std::string::npos) return game.network.forward(request);
        // The ledger is read on both sides of the forwarded call, so a function is noted only if
        // the balance differs afterwards. A URL ending in /functions/Donate is noted as Donate.
        const std::int64_t before = game.gold();
        HttpResponse response = game.network.forward(request);
        // What the tour sends behind the game's back is no call of the game's.
        if (tapped_ && game.gold() != before)
            goldMovedBy_.push_back(request.url.substr(request.url.rfind('/') + 1));
        return response;
    };
}

void Tour::picture(const std::string& name) {
    // The count rises before it is used, so the first picture can be wall-01-donations.png.
    screenshot(options_.folder / fmt::format("{}-{:02}-{}.png", area_, ++pictureCount_, name));
    noteBindings();
}

void Tour::noteBindings() {
    bindings_.note(game.scene(), window().bridge());
}

void Tour::open(const std::string& control, const std::string& pictureName, int nth) {
    // QPointer turns null if the item is deleted, so a new panel that reuses its address still
    // counts as a different one.
    const QPointer<QQuickItem> before = frontPanel(window());
    tap(control, nth);
    if (frontPanel(window()) == before) fail(fmt::format("\"{}\" opened no panel.", control));
    picture(pictureName);
}

void Tour::close(const std::string& control) {
    expectClosing('"' + control + '"', [&] { tap(control); });
}

void Tour::visit(const std::string& control, const std::string& pictureName, int nth) {
    open(control, pictureName, nth);
    close();
    // Uses tap() and not open(), so the second opening adds no picture.
    tap(control, nth);
    expectClosing("Esc", [this] { pressEscape(); });
}

void Tour::expectClosing(const std::string& means, const std::function<void()>& action) {
    const QPointer<QQuickItem> panel = frontPanel(window());
    action();
    // A deleted panel counts as closed, and so does one that lives on unseen. With no modal open
    // the panel is the root, which stays in sight and fails the check.
    if (panel && isSeen(*panel)) fail(means + " closed no panel.");
}

void Tour::expectError(const std::string& pictureName, const std::function<void()>& action) {
    // Raised before the action, because settle() fails on an error panel while the flag is down.
    const RaisedFlag expected(errorExpected_);
    action();
    settle();
    waitUntil([this] { return showsError(); });
    picture(pictureName);
    close("OK");
}

void Tour::settle() {
    WindowDriver::settle();
    if (!errorExpected_ && showsError()) fail("An error panel has opened.");
    expectGoldOfLedger();
}

void Tour::expectGoldOfLedger() {
    // Cleared before the early return, so calls sent after this point are not noted until a
    // control is used again.
    tapped_ = false;
    if (goldMovedBy_.empty()) return;
    const std::string calls = fmt::format("{}", fmt::join(goldMovedBy_, ", "));
    goldMovedBy_.clear();
    const std::string shown = game.get<Resources>().textValue[Resource::GOLD].text();
    const std::string held =
        formatNumber(static_cast<float>(game.gold()) / static_cast<float>(hundredths(1)));
    if (shown != held) {
        fail(fmt::format("After {}, the town shows {} gold, but the ledger holds {}. A function that charges "
                         "gold and answers a record of its own is called with CallWithUpdate.",
                         calls, shown, held));
    }
}

bool Tour::showsError() const {
    const Scene& scene = game.scene();
    return scene.findComponent("ErrorMenu")->activeInHierarchy() ||
           scene.findComponent("ErrorHandler")->find("errorMenu")->activeInHierarchy();
}

} // namespace orvanta
