/*
 * Switches panels by activating the chosen one and deactivating the others; a number outside
 * either array throws from `at`.
 */
#include "economy/screens/shop_window.h"

namespace orvanta {

void ShopWindow::showTab(int tab) {
    showOnly(*tabs_.at(tab));
}

void ShopWindow::showPowers(int rarity) {
    showOnly(*powers_.at(rarity));
}

// `shop_1` is in both arrays, and comparing addresses gives it the same state in both loops.
void ShopWindow::showOnly(const ShopTab& panel) {
    for (ShopTab* tab : tabs_) tab->setActive(tab == &panel);
    for (ShopTab* powers : powers_) powers->setActive(powers == &panel);
}

} // namespace orvanta
