/*
 * Gives tests of the consumables a signed-in guest and short ways to hand out items, open a tab
 * and read its cards as lines of text.
 */
#pragma once

#include "backend/collection/items.h"
#include "collection/d_inventory.h"
#include "collection/holdings.h"
#include "collection/screens/consumibles.h"

namespace orvanta {

/// A guest in town, who can be handed off-chain items.
class Stocked : public Holdings {
protected:
    // The grants change the backend alone, so the client's list has to be loaded again before a
    // screen can show them.
    void stock(const std::function<void(Call&)>& grants) {
        game.inspect(grants);
        game.await(owned.getDInventory());
    }

    void stockExperience(int count) {
        stock([&](Call& call) {
            // The amounts are 100, 200, 300 and so on, so that a test can tell the items apart.
            for (int item = 1; item <= count; ++item) grantExperienceItem(call, item * 100);
        });
    }

    void openTab(int tab) {
        game.tap("MenuActive", "Consumables");
        game.tap("Consumibles", "selectTypeMenu", tab);
    }

    /// "picture main second" of each card.
    static std::vector<std::string> shown(const auto& cards) {
        std::vector<std::string> lines;
        for (const ItemFace& card : cards) {
            const std::string& second = card.text_2.text();
            lines.push_back(card.image.picture() + ' ' + card.text.text() +
                            (second.empty() ? "" : ' ' + second));
        }
        return lines;
    }

    DInventory& owned = game.get<DInventory>();
    Consumibles& screen = game.get<Consumibles>();
    // Read while the fixture is built, before a test can earn or spend, so that later balances can
    // be compared with it.
    const std::int64_t startingGold = game.gold();
};

} // namespace orvanta
