#include "economy/screens/shop_window.h"

#include "session/resources.h"

namespace orvanta {

void ShopWindow::showTab(int tab) {
    showOnly(*tabs_.at(tab));
}

void ShopWindow::showPowers(int rarity) {
    showOnly(*powers_.at(rarity));
}

void ShopWindow::showOnly(const ShopTab& panel) {
    for (ShopTab* tab : tabs_) tab->setActive(tab == &panel);
    for (ShopTab* powers : powers_) powers->setActive(powers == &panel);
}

void ShopWindow::update() {
    balance.setText(
        formatNumber(static_cast<double>(get<Resources>().currentPlayerBalance.Balance) / hundredths(1)));
}

} // namespace orvanta
