#include "backend/collection/items.h"
#include "economy/banner_ads.h"
#include "tour/areas.h"
#include "tour/bindings.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvanta {

void PrintTo(const Area& area, std::ostream* out) {
    *out << area.name;
}

namespace {

/// Every control of the tour whose click moves gold, spent or earned, is clicked twice in quick succession:
/// the second click must neither act nor move gold. The tour's own checks still hold, so it ends where a
/// single click would have left it.
class DoubleClicks : public testing::TestWithParam<Area> {};

TEST_P(DoubleClicks, ActOnceAndPayOnce) {
    const Area& area = GetParam();
    const QTemporaryDir pictures;
    Bindings bindings;
    TestGame game;
    Tour tour(game, area.name, {.folder = pictures.path().toStdString()}, bindings);
    tour.doubleClickWhatMovesGold();
    if (!area.startsAtTitle) tour.playAsGuest();
    area.visit(tour);
}

INSTANTIATE_TEST_SUITE_P(Tour, DoubleClicks, testing::ValuesIn(allAreas()),
                         [](const testing::TestParamInfo<Area>& info) { return info.param.name; });

TEST(SeparateClicks, BuyAsOftenAsThePlayerClicks) {
    TestGame game;
    WindowDriver player(game);
    player.playAsGuest();
    player.tap("Shop");
    player.tap("Chests");
    const int justApart = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 10;
    const std::int64_t gold = game.gold();
    const WindowDriver::SecondClick second = player.clickTwice("buy", justApart);
    EXPECT_EQ(second.acted.size(), 1);
    EXPECT_LT(second.goldMoved, 0);
    EXPECT_EQ(game.gold() - gold, 2 * second.goldMoved);
}

TEST(SeparateClicks, CountFromPressToPressHoweverLongEachPressIsHeld) {
    TestGame game;
    WindowDriver player(game);
    player.playAsGuest();
    player.tap("Shop");
    player.tap("Chests");
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    struct Case {
        int held;
        int gap;
        bool buysTwice;
    };
    // Held 150 ms and pressed again 300 ms after the release: 450 ms from press to press, no double click.
    for (const auto& [held, gap, buysTwice] : {Case{150, interval - 100, true}, Case{interval, 20, true},
                                               Case{150, interval - 200, false}, Case{40, 70, false}}) {
        const std::int64_t gold = game.gold();
        const WindowDriver::SecondClick second = player.clickTwice("buy", gap, 0, held);
        EXPECT_EQ(second.acted.size(), buysTwice ? 1U : 0U) << held << " ms held, " << gap << " ms apart";
        EXPECT_EQ(second.goldMoved < 0, buysTwice);
        EXPECT_LT(game.gold(), gold);
        player.settle();
    }
}

TEST(DoubleClick, TheSecondHalfLandsOnNothingThatMovedUnderThePointer) {
    TestGame game;
    WindowDriver player(game);
    player.playAsGuest();
    game.get<BannerAds>().ShowBannerAd();
    player.settle();
    // Hiding the banner gives its strip back to the town, whose controls grow under the pointer.
    player.doubleTap("Hide advert");
    EXPECT_FALSE(player.sees("Hide advert"));
}

TEST(SeparateClicks, AStepCountsEachClickOfADoubleClick) {
    TestGame game;
    WindowDriver player(game);
    player.playAsGuest();
    game.arrange([](Call& call) { grantTroops(call, 0, 100); });
    player.tap("Missions");
    player.tap("stage1");
    player.tap("start0");
    player.tap("heroSlot");
    player.tap("General");
    EXPECT_FALSE(player.clickTwice("troopPlus0", 70).acted.empty());
    EXPECT_EQ(player.read("troopCount0"), "2");
}

} // namespace
} // namespace orvanta
