/*
 * Lets a test hand the guest collectibles and then choose among them by tapping the picker's
 * cards, as a player would. Giving one through own also moves the game three days on, so its lock
 * has run out before it is tapped. The references to the picker, inventory and slots are taken
 * once, when the fixture is built.
 */
#pragma once

#include "backend/town.h"
#include "collection/holdings.h"
#include "collection/inventory.h"
#include "collection/ozmars.h"
#include "collection/screens/inventory_select.h"
#include "session/menu_active.h"
#include "session/menu_id.h"

namespace orvanta {

/// A guest who owns collectibles that are ready for use, and picks among them.
class Picking : public Holdings, public MenuId {
protected:
    std::string own(int kind, std::string name, std::string rarity = "Common") {
        const std::string id = give(kind, std::move(name), std::move(rarity));
        game.skip(std::chrono::days{3});
        return id;
    }
    std::string ozmar(std::string name, std::string rarity = "Common") {
        return own(AssetKind::Ozmar, std::move(name), std::move(rarity));
    }
    std::string hero(std::string name, std::string rarity = "Common") {
        return own(AssetKind::Hero, std::move(name), std::move(rarity));
    }

    std::vector<std::string> listed() {
        std::vector<std::string> ids;
        for (const InventoryCard& shown : picker.cards()) ids.push_back(shown.assetId);
        return ids;
    }

    // Throws when the id is not listed, so a wrong expectation ends the test with that id in the
    // message.
    InventoryCard& card(const std::string& id) {
        const auto found = std::ranges::find(picker.cards(), id, &InventoryCard::assetId);
        if (found == picker.cards().end()) throw std::runtime_error("The picker has no card " + id);
        return *found;
    }

    void pick(const std::string& id) { game.tap(card(id).button); }

    // Leaves the slots menu open, so a test that goes on from the town must close it first.
    void putInSlot(int slot, const std::string& id) {
        game.tap("MenuActive", "Ozmars");
        game.tap("OzmarsMenu", "selectOzmar", slot);
        pick(id);
    }

    // After both taps the menu that opened the picker is showing again, or the town if there was
    // none.
    void closePicker() {
        game.tap("InventorySelect", "closeButton");
        game.tap("MenuActive", "Close");
    }

    int openMenu() { return game.get<MenuActive>().MenuSelected; }

    InventorySelect& picker = game.get<InventorySelect>();
    Inventory& inventory = game.get<Inventory>();
    Ozmars& ozmars = game.get<Ozmars>();
};

} // namespace orvanta
