// Opens every screen for a player who has come far, and times its opening and its frames.

#include "backend/chain.h"
#include "backend/collection/assets.h"
#include "backend/collection/items.h"
#include "backend/town.h"
#include "bench/probe.h"
#include "collection/item_rules.h"
#include "collection/ozmar_rules.h"
#include "session/layout.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "shell/game_window.h"
#include "shell/log_file.h"
#include "tour/areas.h"
#include "window/items.h"
#include "window/pictures.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace orvanta {
namespace {

constexpr int hoardSize = 1000;
constexpr auto lockPassed = std::chrono::days{3};
constexpr int framesPerSecond = 30;
constexpr int timedFrames = 10 * framesPerSecond;

/// Adds to what the tour's late game has. Most of it is Ozmars and powers, so that single lists are long.
void grantHoard(Call& call) {
    for (int index = 0; index < hoardSize; ++index) {
        const int rarity = index % std::ssize(rarities);
        if (index % 4 == 0) {
            grantHero(call, index / 4 % std::ssize(heroKinds), rarity);
            grantExperienceItem(call, 150 + index);
        } else {
            grantOzmar(call, index % OzmarKind::HADES, rarity);
            grantPower(call, index % PowerKind::TOTAL_POWERS, index % ItemRarity::COUNT);
        }
    }
}

/// A full warehouse would leave the town's counters with nothing to do.
void spendStocks(Call& call) {
    for (const int resource : {Resource::IRON, Resource::WOOD, Resource::FOOD}) {
        town(call).Resources.ResourcesValue.at(resource) /= 10;
    }
}

/// Nothing here waits for a disk or a network, so processor time is what the player would wait on a machine
/// with nothing else to do.
double millisecondsOf(const std::function<void()>& action) {
    const double began = processorMilliseconds();
    action();
    return processorMilliseconds() - began;
}

bool isA(const QQuickItem& item, const char* qmlType) {
    return QByteArrayView(item.metaObject()->className()).startsWith(qmlType);
}

class Survey {
public:
    explicit Survey(TestGame& game) : game_(game) {
        show();
        pause();
    }

    void visitTown() {
        timeFrames("town");
        game_.clock.advance(24h);
        report("catch-up", millisecondsOf([this] { runFrame(); }));
        show();
    }

    /// By every handler with which the scenes ask for a menu.
    void visitMenus() {
        auto& menus = game_.get<MenuActive>();
        for (const auto& [name, handler] : menus.handlers()) {
            if (handler.arity != 0) continue;
            visit(name, [&] { menus.call(name); });
            while (menus.MenuSelected != MenuId::TOWN) game_.tap("MenuActive", "Close");
            show();
        }
    }

    /// The pop-ups and inner screens that no menu has led to. They are shown as they are, without a prize.
    void visitOtherScreens() {
        for (const QQuickItem* loader : window_.window().findChildren<QQuickItem*>()) {
            if (!isA(*loader, "LazyScreen") || loader->property("active").toBool()) continue;
            const std::string path = loader->property("node").value<SceneNode*>()->path();
            const std::vector<Node*> covers = hiddenOnTheWayTo(path);
            visit(path, [&] { std::ranges::for_each(covers, &Node::show); });
            std::ranges::for_each(covers, &Node::hide);
            show();
        }
    }

private:
    QQuickItem& root() const { return *window_.window().contentItem(); }
    QQuickItem* frontPanel() const { return itemsInFront(root()).front(); }

    std::vector<Node*> hiddenOnTheWayTo(const std::string& path) {
        const auto slash = path.find('/');
        Node* node = game_.scene().findComponent(path.substr(0, slash));
        if (slash != path.npos) node = node->find(path.substr(slash + 1));
        std::vector<Node*> found;
        for (; node; node = node->parent()) {
            if (!node->active()) found.push_back(node);
        }
        // The title screen's panels have no place in a town.
        return std::ranges::count(found, &game_.get<Layout>().titleView) ? std::vector<Node*>{} : found;
    }

    /// Does nothing more where the action opens no panel.
    void visit(const std::string& name, const std::function<void()>& open) {
        const QQuickItem* behind = frontPanel();
        const double opening = millisecondsToShow(open);
        if (frontPanel() == behind) return;
        report("opening", opening, name);
        timeFrames(name);

        std::vector<QPointer<QQuickItem>> tabs;
        for (QQuickItem* item : itemsInFront(root())) {
            if (isA(*item, "TabItem") && !item->property("selected").toBool()) tabs.emplace_back(item);
        }
        for (const auto& tab : tabs) {
            if (!tab || !tab->isVisible()) continue;
            const std::string page = name + ", " + textOf(*tab).toStdString();
            report("opening", millisecondsToShow([&] { QMetaObject::invokeMethod(tab, "activate"); }), page);
            timeFrames(page);
        }
    }

    double millisecondsToShow(const std::function<void()>& action) {
        return millisecondsOf([&] {
            action();
            show();
        });
    }

    /// Until the back end has answered, and the window is painted with all its pictures.
    void show() {
        game_.frame();
        window_.sync();
        paint();
        // Pictures are drawn on other threads. The game waits for them idle, and so does the probe: polling
        // would count as the game's time.
        while (picturesPending(root())) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            paint();
        }
        paint();
    }

    /// Only what has changed is painted.
    void paint() {
        QCoreApplication::sendPostedEvents();
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window_.window(), &update);
    }

    /// As long as a player needs to find a button.
    void pause() {
        QEventLoop loop;
        QTimer::singleShot(1s, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void runFrame() {
        game_.scene().frame();
        window_.sync();
    }

    void timeFrames(const std::string& name) {
        std::vector<double> times;
        for (int frame = 0; frame < timedFrames; ++frame) {
            game_.clock.advance(Duration{1s} / framesPerSecond);
            times.push_back(millisecondsOf([this] { runFrame(); }));
            game_.network.deliver();
            QCoreApplication::processEvents();
            paint();
        }
        std::ranges::sort(times);
        report("frame", times[timedFrames * 99 / 100 - 1], name);
    }

    TestGame& game_;
    WebViewHost webViews_{game_.browser};
    GameWindow window_{game_.scene(), game_.display, webViews_,
                       WindowSizes::fitting(*QGuiApplication::primaryScreen())};
};

} // namespace
} // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    prepareWebEngine();
    const QGuiApplication application(argc, argv);
    const QTemporaryDir folder;
    const LogFile logFile(folder.filePath("orvanta.log").toStdString(), false);

    TestGame game;
    prepareLateGame(game);
    game.signInAsGuest();
    game.inspect(grantHoard);
    game.clock.advance(lockPassed);
    game.inspect(spendStocks);
    game.restart();
    logFile.follow(game.scene().log());
    game.signInAsGuest();

    Survey survey(game);
    survey.visitMenus();
    survey.visitOtherScreens();
    survey.visitTown();

    // The error panel would have covered the screens that came after it.
    const auto failure = std::ranges::find(game.log, LogKind::Exception, &LogLine::kind);
    if (failure == game.log.end()) return EXIT_SUCCESS;
    fmt::print(stderr, "{} {}\n", failure->text, failure->trace);
    return EXIT_FAILURE;
}
