/*
 * Fills a guest's inventory with a thousand resource packs and checks that the consumables menu
 * holds them all after three frames while showing few of their buttons.
 */
#include "backend/collection/items.h"
#include "collection/d_inventory.h"
#include "collection/screens/consumibles.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "shell/game_window.h"
#include "window/items.h"
#include "window/window_driver.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(ConsumablesWindow, AThousandItemsOpenWithinThreeFramesAndOnlyThoseInSightAreDrawn) {
    TestGame game;
    WindowDriver player{game};
    player.playAsGuest();
    game.inspect([](Call& call) {
        for (int pack = 1; pack <= 1000; ++pack) grantResourcePack(call, pack % PackKind::COUNT, pack);
    });
    game.await(game.get<DInventory>().getDInventory());

    game.get<MenuActive>().open(MenuId::MENU_CONSUMABLE_SELECT);
    for (int frame = 0; frame < 3; ++frame) game.scene().frame();
    // Checked before settle(), so that only the three frames above count.
    EXPECT_EQ(game.get<Consumibles>().items.size(), 1000);

    player.settle();
    EXPECT_LT(controlsNamed(shownItems(*player.window().window().contentItem()), "Use").size(), 40);
    // Counted from 0, this is the sixth button shown, and its request must carry index 5.
    player.tap("Use", 5);
    EXPECT_EQ(game.network.lastBody("UseResources"), R"({"index":"5"})");
}

} // namespace
} // namespace orvanta
