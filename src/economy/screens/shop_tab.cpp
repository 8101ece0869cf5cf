/*
 * Holds what the shop's panels have in common: filling an offer, leaving the tab, checking the
 * price and taking in a purchase. A panel calls `affords` before it starts a purchase, then hands
 * the running call to `buyItem`.
 */
#include "economy/screens/shop_tab.h"

#include "collection/d_inventory.h"
#include "economy/screens/shop_window.h"
#include "session/menu_active.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {

void Offer::describe(std::string_view picture, std::string_view name, std::string_view effect) {
    image.setPicture(picture);
    title.setText(name);
    description.setText(effect);
}

void Offer::setOwned(std::ptrdiff_t count) {
    owned.setText(count == 0 ? "" : fmt::format("Owned: {}", count));
}

ShopTab::ShopTab(ShopWindow& window, std::string name, int tabNumber)
    : Component(window, std::move(name), hidden), window_(window), tabNumber_(tabNumber) {
    // The call goes through a member pointer to a virtual method, so an override such as
    // `SpecialShop::selectOtherMenu` is what runs.
    expose("selectOtherMenu", &ShopTab::selectOtherMenu);
    expose("close", &ShopTab::close);
}

void ShopTab::selectOtherMenu(int type) {
    if (type == tabNumber_ || type < 0 || type >= TAB_COUNT) return;
    hide();
    window_.showTab(type);
}

void ShopTab::close() {
    hide();
    get<MenuActive>().Close();
}

bool ShopTab::affords(int price, std::string_view header) const {
    if (get<Resources>().canAfford(price)) return true;
    get<ErrorMenu>().open(header, "Not enough gold");
    return false;
}

Task<> ShopTab::buyItem(Task<DInventoryData> purchase) {
    auto items = co_await std::move(purchase);
    log().info("BUY POWER: {}", toJson(items));
    // The reply replaces the inventory first; the balance is then asked for again, because the
    // purchase has changed the gold.
    get<DInventory>().reloadDInventory(std::move(items));
    co_await get<Resources>().getPlayerBalance();
}

} // namespace orvanta
