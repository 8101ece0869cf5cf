/*
 * Holds the launch steps that the screens built on it share. startButton closes the menu, checks
 * the choice, hands over to the derived launch() and then clears the choice.
 */
#include "missions/screens/launch_screen.h"

#include "collection/screens/inventory_select.h"
#include "missions/rules.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/screens/error_menu.h"

namespace orvanta {

LaunchScreen::LaunchScreen(Node& parent, std::string name, ArmyPurpose purpose, int menuId)
    : ArmyScreen(parent, std::move(name), purpose), menuId_(menuId) {}

Task<> LaunchScreen::startButton() {
    // Close() takes no argument, so the menu to close is selected first.
    get<MenuActive>().MenuSelected = menuId_;
    get<MenuActive>().Close();
    get<InventorySelect>().endDailyQuestPick();

    if (hero().currentHeroeNameSelected.empty()) {
        get<ErrorMenu>().open("Mission", "A heroe must be selected");
    } else if (successTroops <= 0) {
        get<ErrorMenu>().open("Mission", "Atleast 1 troop must be selected");
    } else {
        co_await launch();
    }
    // This waits until launch() is done, since a launch may still read the hero and the troops
    // that are cleared here.
    clearChoice();
}

void LaunchScreen::drawFoe(const Foe& foe) {
    monsterImg.setPicture(foe.picture);
    Name_Text.setText(foe.name);
    Dificult_Text.setNumber(foe.difficulty);
    Duration_Text.setText(convertToHHMMSS(missionDuration(foe.baseSeconds, get<Bonus>().GameBonusData)));
}

void LaunchScreen::clearChoice() {
    // The right side is built before the assignment, so the old level is carried over while the
    // other fields return to their defaults.
    hero() = {.currentHeroeLevelSelected = hero().currentHeroeLevelSelected};
    clearTroops();
}

} // namespace orvanta
