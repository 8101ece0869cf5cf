/*
 * Builds the city part of the scene: first the components that hold state and send requests, then
 * the screens that show them. The components hang under MainClasses, and most screens under the
 * menu panel that the layout keeps for their MenuId. A few screens live inside another one, so
 * their parent has to be added first and its reference kept.
 */
#include "city/black_market.h"
#include "city/buildings.h"
#include "city/cards.h"
#include "city/defense.h"
#include "city/research.h"
#include "city/screens/bottom_menu.h"
#include "city/screens/building_info.h"
#include "city/screens/building_training.h"
#include "city/screens/building_upgrade.h"
#include "city/screens/card_selection.h"
#include "city/screens/center_menu.h"
#include "city/screens/defense_history.h"
#include "city/screens/defense_menu.h"
#include "city/screens/defense_select.h"
#include "city/screens/research_info.h"
#include "city/screens/research_locked.h"
#include "city/screens/research_main.h"
#include "city/screens/research_reduce_menu.h"
#include "city/screens/research_selected.h"
#include "city/shop.h"
#include "city/training.h"
#include "session/menu_id.h"
#include "session/subsystems.h"

namespace orvanta {

void addCity(Scene& scene, Layout& layout) {
    scene.add<Buildings>(layout.MainClasses);
    scene.add<Training>(layout.MainClasses);
    scene.add<Research>(layout.MainClasses);
    scene.add<BlackMarket>(layout.MainClasses);
    scene.add<Shop>(layout.MainClasses);
    scene.add<Defense>(layout.MainClasses);
    auto& cards = scene.add<Cards>(layout.MainClasses);

    // One bottom menu for each building kind, 0 to 8. NONE is 99 and gets none.
    for (int kind = 0; kind < BuildingKind::TOTAL_BUILDINGS; ++kind) scene.add<bottomMenu>(scene, kind);
    scene.add<CenterMenu>(layout.gameView);
    scene.add<BuildingUpgrade>(layout.menu(MenuId::MENU_BUILDING_UPGRADE));
    scene.add<BuildingInfo>(layout.menu(MenuId::MENU_BUILDING_INFO));
    scene.add<BuildingTraining>(layout.menu(MenuId::MENU_BUILDING_TRAINING));

    auto& researchMenu = scene.add<ResearchMain>(layout.menu(MenuId::MENU_BUILDING_RESEARCH));
    // Its parent is the research screen itself, not a panel of the layout.
    scene.add<ResearchReduceMenu>(researchMenu);
    scene.add<ResearchSelected>(layout.menu(MenuId::MENU_BUILDING_RESEARCH_COST));
    scene.add<ResearchInfo>(layout.menu(MenuId::MENU_BUILDING_RESEARCH_INFO));
    scene.add<ResearchLocked>(layout.menu(MenuId::MENU_BUILDING_RESEARCH_LOCKED));

    auto& defenseMenu = scene.add<DefenseMenu>(layout.menu(MenuId::MENU_DEFENSE));
    scene.add<DefenseSelect>(defenseMenu.SelectTroopsMenu);
    scene.add<DefenseHistory>(defenseMenu.HistoryMenu);
    // The panel belongs to Cards, which shows and hides it, so the selection screen follows it.
    // The reference from above must still be valid after all the adds in between.
    scene.add<CardSelection>(cards.cardsMenu);
}

} // namespace orvanta
