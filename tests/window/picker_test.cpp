/*
 * Opens the inventory picker with a thousand collectibles and checks that the grid creates items
 * for the visible part alone. The card list is built by running scene frames directly, and its
 * revision is then noted to show that drawing and scrolling do not build it again.
 */
#include "backend/collection/assets.h"
#include "collection/screens/inventory_select.h"
#include "shell/game_window.h"
#include "window/items.h"
#include "window/window_driver.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(PickerWindow, AThousandCollectiblesOpenAtOnceAndOnlyThoseInSightAreDrawn) {
    constexpr int collectibles = 1000;
    TestGame game;
    WindowDriver player{game};
    player.playAsGuest();
    game.arrange([](Call& call) {
        // Counts from 1 to 999, and the single Odin makes 1000. Number 7, for instance, gets the
        // kind ANUBIS + 2 and rarity 3.
        for (int made = 1; made < collectibles; ++made)
            grantOzmar(call, OzmarKind::ANUBIS + made % 5, made % 4);
        grantOzmar(call, OzmarKind::ODIN, AssetRarity::LEGENDARY);
    });
    game.skip(std::chrono::days{3});

    auto& cards = game.get<InventorySelect>().cards();
    game.scene().findComponent("MenuActive")->call("Inventory");
    for (int frame = 0; frame < 3; ++frame) game.scene().frame();
    ASSERT_EQ(cards.size(), collectibles);
    const auto built = cards.revision();

    player.advance(2s);
    QQuickItem& grid = *controlsNamed(shownItems(*player.window().window().contentItem()), "cards").at(0);
    QMetaObject::invokeMethod(&grid, "positionViewAtEnd");
    player.settle();
    EXPECT_TRUE(player.sees("Odin"));
    // The children of the content item are what the grid has really created, fewer than 20 for
    // 1000 cards.
    EXPECT_LT(grid.property("contentItem").value<QQuickItem*>()->childItems().size(), 20);
    EXPECT_EQ(cards.revision(), built);
}

} // namespace
} // namespace orvanta
