/*
 * Builds the collection's part of the scene: first the components under `MainClasses`, then the
 * screens under the menu or view that they belong to. The order matters where a later line takes
 * its parent from an earlier one. `SpellBook` supplies the parents of `Blend_Select` and
 * `BlendItems`, and `Blend_Select` supplies the `blendActionMenu` that `BlendPicker` and one of
 * the shared screens need.
 */
#include "collection/active_tokens.h"
#include "collection/blend.h"
#include "collection/d_inventory.h"
#include "collection/inventory.h"
#include "collection/ozmars.h"
#include "collection/powers.h"
#include "collection/screens/blend_items.h"
#include "collection/screens/blend_picker.h"
#include "collection/screens/blend_rewards.h"
#include "collection/screens/blend_select.h"
#include "collection/screens/consumibles.h"
#include "collection/screens/inventory_select.h"
#include "collection/screens/ozmars_menu.h"
#include "collection/screens/panel_rewards.h"
#include "collection/screens/shared_screens.h"
#include "collection/screens/spell_book.h"
#include "collection/screens/token_rewards.h"
#include "session/menu_id.h"
#include "session/subsystems.h"

namespace orvanta {

void addCollection(Scene& scene, Layout& layout) {
    scene.add<Inventory>(layout.MainClasses);
    scene.add<DInventory>(layout.MainClasses);
    scene.add<Ozmars>(layout.MainClasses);
    scene.add<Powers>(layout.MainClasses);
    scene.add<ActiveTokens>(layout.MainClasses);
    scene.add<Blend>(layout.MainClasses);

    scene.add<OzmarsMenu>(layout.menu(MenuId::MENU_OZMARS_SELECT));
    scene.add<PanelRewards>(layout.gameView);
    scene.add<TokenRewards>(layout.gameView);

    // Kept by reference, as are the two below, because later lines reach into the nodes that they
    // own.
    auto& book = scene.add<SpellBook>(layout.menu(MenuId::MENU_SPELL_BOOK));
    auto& blendSelect = scene.add<Blend_Select>(book.blendMenu);
    scene.add<BlendPicker>(blendSelect.blendActionMenu);
    scene.add<BlendItems>(book.blendMenuItem);
    scene.add<BlendRewards>(layout.gameView);

    auto& shared = scene.add<SharedScreens>(layout.gameView);
    // Handed over with two nodes, the inventory menu and the blend's action menu, so
    // `Blend_Select` has to be in the scene by now.
    shared.share(scene.add<InventorySelect>(layout.gameView), layout.menu(MenuId::MENU_INVENTORY),
                 blendSelect.blendActionMenu);
    shared.share(scene.add<Consumibles>(layout.gameView), layout.menu(MenuId::MENU_CONSUMABLE_SELECT),
                 layout.menu(MenuId::MENU_NONE));
}

} // namespace orvanta
