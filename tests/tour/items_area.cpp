/*
 * Takes the tour through the item screens, from an empty bag to using, opening, blending and
 * burning what the back end has granted. visit signs in, pictures the empty state, has the
 * supplies granted and reloads the inventory; the later visits tap through screens that those
 * grants have filled. Their order matters, since a used token or power changes what the next tap
 * on Use brings up.
 */
#include "backend/collection/items.h"
#include "collection/d_inventory.h"
#include "collection/item_rules.h"
#include "collection/screens/panel_rewards.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

// One round adds resource packs of 250 up to 1,500, in all 5,250, and experience of 150 up to 900,
// in all 3,150. The modulo keeps the pack kind in range, and the max stops the token rarity at 0
// when six steps down from LEGEND would pass it.
void grantSupplies(Call& call) {
    for (int index = 0; index < 6; ++index) {
        grantResourcePack(call, index % PackKind::COUNT, 250 * (index + 1));
        grantExperienceItem(call, 150 * (index + 1));
        grantToken(call, std::max(ItemRarity::LEGEND - index, 0));
    }
    for (int rarity = ChestRarity::DIAMOND; rarity >= 0; --rarity) grantChest(call, rarity);
    for (int copy = 0; copy < 4; ++copy) grantPower(call, PowerKind::IRON_GEN, ItemRarity::EPIC);
    for (int kind = 0; kind < PowerKind::TOTAL_POWERS; ++kind)
        grantPower(call, kind, kind % ItemRarity::COUNT);
}

void visitEmptyItems(Tour& tour) {
    tour.open("Items", "empty");
    tour.visit("activeToken", "no-token");
    tour.close();
}

void visitChests(Tour& tour) {
    tour.tap("Chests");
    tour.picture("chests");
    tour.open("Open", "chest-result");
    tour.close("Collect");

    auto& panel = tour.game.get<PanelRewards>();
    // The rewards are handed to the panel directly, so this picture does not depend on what the
    // chest above held.
    panel.loadRewards({.rewardsSticker = {{3}}, .rewardsTroops = {{7}}, .rewardsOzmars = {{6, 3}}});
    panel.show();
    tour.picture("chest-collectibles");
    tour.close();
}

void visitItems(Tour& tour) {
    tour.open("Items", "resources");
    tour.tap("Use");
    visitChests(tour);

    tour.tap("Tokens");
    tour.open("Use", "token-used");
    tour.close("OK");
    tour.picture("tokens");
    tour.visit("activeToken", "token-running");
    // The token used above is still running, so a second one has to be refused.
    tour.expectError("token-already-active", [&] { tour.tap("Use"); });

    tour.tap("Powers");
    tour.tap("Use");
    tour.picture("powers");
    tour.visit("Use", "replace-power");

    tour.tap("Experience");
    tour.visit("Use", "experience-target");
    tour.close();
}

void visitItemBlends(Tour& tour) {
    tour.open("Blend items", "item-blends");
    tour.open("Epic", "confirm-blend");
    tour.close("Blend");
    tour.open("Blend experience", "no-experience-selected");
    tour.tap("Select all");
    tour.tap("Unselect", 1);
    tour.picture("experience-selected");
    tour.open("blendExperience", "confirm-experience");
    tour.close("Blend");
    tour.close();
}

void visitBurn(Tour& tour) {
    tour.open("Blend NFTs", "blend-ozmars");
    tour.tap("Heroes");
    tour.picture("blend-heroes");
    tour.tap("Ozmars");
    tour.open("Zeus", "blend-picks");
    for (int pick = 0; pick < 3; ++pick) tour.tap("card");
    tour.open("startBlend", "blend-wallet");
    tour.game.web.approve();
    tour.waitFor("being verified");
    tour.picture("blend-verifying");
    tour.waitFor("Blend complete");
    tour.picture("blend-reward");
    tour.close("Collect");
    tour.close();
}

// Twenty rounds add up to 20 chests of each rarity and 63,000 experience, for example.
void arrangeLateGame(Call& call) {
    for (int round = 0; round < 20; ++round) grantSupplies(call);
}

/// Burning takes a wallet, whose town is not the one that the late game was arranged in.
void visit(Tour& tour) {
    tour.game.signInWithWallet();
    tour.waitForTown();
    visitEmptyItems(tour);

    tour.game.arrange(tour.lateGame() ? arrangeLateGame : grantSupplies);
    // The grants went straight to the back end, so the game has to fetch its inventory again
    // before a screen can show them.
    tour.game.await(tour.game.get<DInventory>().getDInventory());
    tour.settle();
    visitItems(tour);

    tour.open("Spell book", "spell-book");
    tour.visit("Forge", "forge");
    visitItemBlends(tour);
    visitBurn(tour);
    tour.close();
}

} // namespace

Area itemsArea() {
    return {.name = "items",
            .visit = visit,
            .arrangeLateGame = arrangeLateGame,
            .unbound = {{"SpellBook/blendMenu*",
                         "They only switch the two blend screens on, which sit on them."}},
            .startsAtTitle = true};
}

} // namespace orvanta
