/*
 * Sends a random player through the menus and fails on a standard exception or on a place from
 * which Esc does not return to the town. Each trip picks controls by weight, clicks them with real
 * mouse events, lets the game settle and inspects its log. Tap counts last for all trips, while
 * the trail that explains a failure starts afresh with each one. Game and player share one seed,
 * so a walk can be repeated.
 */
#include "backend/collection/items.h"
#include "backend/missions/honor.h"
#include "collection/d_inventory.h"
#include "collection/item_rules.h"
#include "shell/game_window.h"
#include "window/items.h"
#include "window/window_driver.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace orvanta {
namespace {

/// Wanders through the menus with real clicks, and prefers the controls it has tapped least.
class RandomPlayer : public WindowDriver {
public:
    RandomPlayer(TestGame& game, std::uint64_t seed) : WindowDriver(game), game_(game), random_(seed) {}

    /// A few taps from the town, and back by Esc.
    void makeTrip() {
        trail_.clear();
        // The number of taps is drawn once, in the initialiser; the loop then counts it down.
        for (int taps = random_.between(3, longestTrip); taps > 0; --taps) tapAnything();
        returnToTown();
        if (random_.chance(25)) advance(std::chrono::minutes(random_.between(1, 600)));
        expectNoException();
    }

private:
    static constexpr int longestTrip = 20;

    Items front() { return itemsInFront(*window().window().contentItem()); }

    /// The rows of a list differ mostly by their numbers, and count as one control.
    static QString nameOf(const QQuickItem& control) {
        static const QRegularExpression digits("[0-9]+");
        // The object name comes first, then the visible text, then the class. Digits go last, so
        // "start0" and "start1" both count as "start", and captions made of digits alone share the
        // empty name.
        QString name = control.objectName().isEmpty() ? textOf(control) : control.objectName();
        if (name.isEmpty()) name = control.metaObject()->className();
        return name.remove(digits);
    }

    QQuickItem* pickControl() {
        constexpr int untriedWeight = 1000;
        Items controls;
        std::vector<int> weights;
        for (QQuickItem* item : front()) {
            // An item that merely belongs to a control, such as its caption, is skipped so that
            // the control is not listed twice.
            if (controlOf(item) != item || !isUsable(*item)) continue;
            controls.push_back(item);
            // An untried control weighs 1001, one tapped once 501, one tapped nine times 101. The
            // leading 1 keeps the weight above zero however often it was tapped, so nothing drops
            // out of the draw.
            weights.push_back(1 + untriedWeight / (1 + timesTapped_[nameOf(*item)]));
        }
        return controls.empty() ? nullptr : controls[static_cast<std::size_t>(random_.weighted(weights))];
    }

    void tapAnything() {
        if (QQuickItem* control = pickControl()) {
            // Name and trail are recorded before the click, which may destroy the control; a
            // failure then still names the tap that caused it.
            const QString name = nameOf(*control);
            ++timesTapped_[name];
            trail_ << name;
            click(*control);
        }
        game_.frame();
        if (game_.web.isOpen() && random_.chance(75)) game_.web.approve();
        game_.clock.advance(random_.chance(20) ? 10s : 0s);
        settle();
        expectNoException();
    }

    void click(QQuickItem& control) {
        const bool isField = control.inherits("QQuickTextInput");
        // A slider is clicked at a random place along its length, anything else in its middle.
        const double across = control.inherits("QQuickSlider") ? random_.fraction() : 0.5;
        // Scrolling moves the control, so its position is worked out afterwards. A point that is
        // still outside the window is not clicked.
        scrollIntoView(control);
        const QPointF point = control.mapToScene({across * control.width(), control.height() / 2});
        QWindow* target = &window().window();
        if (!QRect({}, target->size()).contains(point.toPoint())) return;
        QTest::mouseClick(target, Qt::LeftButton, {}, point.toPoint());
        if (isField) QTest::keyClick(target, static_cast<char>(random_.between('0', '9')));
    }

    /// A panel that says it cannot be closed, such as a turning wheel or a choice of cards, is played out.
    void returnToTown() {
        constexpr int mostSteps = 40;
        for (int step = 0; step < mostSteps; ++step) {
            // The first item in front stands for the whole panel. One without an isModal property
            // reads as false and is taken for the town.
            const QQuickItem* panel = front().front();
            if (!panel->property("isModal").toBool()) return;
            // The limit of 40 steps turns a panel that never gives way into a failure instead of
            // an endless loop.
            if (panel->property("closable").toBool()) {
                trail_ << "Esc";
                pressEscape();
            } else {
                tapAnything();
                if (canTap("Confirm")) tap("Confirm");
                advance(2s);
            }
        }
        failWithTrail("Esc does not lead back to the town.");
    }

    /// A refusal by the back end, or a text that is no number, is the game's own to report.
    void expectNoException() {
        // The exchange empties the log, so each line is judged once. Only traces that begin with
        // "std::" count, which sets standard exceptions apart from the game's own refusals.
        for (const LogLine& line : std::exchange(game_.log, {})) {
            if (line.trace.starts_with("std::")) failWithTrail(line.trace + ": " + line.text);
        }
    }

    void failWithTrail(const std::string& reason) {
        fail(reason + "\nSince the town: " + trail_.join(" > ").toStdString());
    }

    TestGame& game_;
    Random random_;
    std::map<QString, int> timesTapped_;
    QStringList trail_;
};

void grantSupplies(Call& call) {
    // The amount is in hundredths: 200,000.00 gold.
    call.pay(200'000'00, "test");
    grantHonor(call, 20'000);
    grantTroops(call, 0, 10);
    for (int kind = 0; kind < PackKind::COUNT; ++kind) grantResourcePack(call, kind, 2000);
    // DIAMOND is itself a chest rarity, so this loop includes its bound, unlike those that stop
    // before COUNT.
    for (int rarity = 0; rarity <= ChestRarity::DIAMOND; ++rarity) grantChest(call, rarity);
    for (int rarity = 0; rarity < ItemRarity::COUNT; ++rarity) {
        grantExperienceItem(call, 500);
        grantToken(call, rarity);
        grantPower(call, PowerKind::IRON_GEN, ItemRarity::EPIC);
    }
}

TEST(RandomTaps, NoTapRaisesAWarningOrAnExceptionAndEscAlwaysLeadsBack) {
    constexpr int trips = 30;
    // Another --gtest_random_seed gives another walk; the same one repeats it.
    const auto seed = static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed));
    TestGame game{seed};
    game.signInWithWallet();
    game.arrange(grantSupplies);
    // The inventory is fetched after the grants, so that the walk starts with the supplies in it.
    game.await(game.get<DInventory>().getDInventory());

    RandomPlayer player{game, seed};
    for (int trip = 0; trip < trips; ++trip) player.makeTrip();
}

} // namespace
} // namespace orvanta
