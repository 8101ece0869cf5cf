/*
 * Shows the player's cards, the slots for Ozmars and a building's power-up, after granting a
 * collection to fill them. The visit first pictures the empty state, then grants, lets the locks
 * run out and adds one fresh card that is still locked. The late-game hook repeats the same grants
 * to make a crowded collection.
 */
#include "backend/chain.h"
#include "backend/collection/assets.h"
#include "backend/town.h"
#include "collection/ozmar_rules.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

// Skipped right after the grants, so those cards are free to use.
constexpr auto lockPassed = std::chrono::days{3};

/// One of every kind that the game hands out, in all rarities and at various levels.
void grantCollection(Call& call) {
    for (int kind = 0; kind < OzmarKind::COUNT; ++kind) {
        // The factor 3 spreads the rarities: if there were five, kinds 0, 1 and 2 would get 4, 2
        // and 0. The remainder keeps the index in range.
        if (kind != OzmarKind::HADES) grantOzmar(call, kind, (kind * 3 + 4) % std::ssize(rarities));
    }
    for (int kind = 0; kind < std::ssize(heroKinds); ++kind)
        grantHero(call, kind, (kind + 2) % std::ssize(rarities));
    int experience = 0;
    // The sum is raised before it is passed, so the assets get 1700, 3400, 5100 and so on, and end
    // at various levels.
    for (const Asset& asset : assetsOf(call, accountOf(call)))
        grantExperience(call, asset.id, experience += 1700);
}

void visitCards(Tour& tour) {
    tour.open("My NFTs", "ozmars");
    tour.open("kindFilter", "kind-filter");
    tour.tap("Thor");
    tour.picture("filtered");
    tour.tap("Heroes");
    tour.picture("heroes");
    tour.visit("lockedCard", "shorten-lock");
    tour.tap("lockedCard");
    tour.tap("Shorten");
    tour.picture("lock-shortened");
    tour.close("Done");
    tour.tap("kindFilter");
    tour.tap("Harald");
    tour.open("rarityFilter", "rarity-filter");
    tour.tap("Common");
    tour.picture("no-match");
    tour.close();
}

void visitSlots(Tour& tour) {
    tour.game.arrange([](Call& call) {
        town(call).User.CurrentLevel = 30;
        // Taken at once, or the card menu would open over the slots.
        takeDueCards(call);
    });
    tour.tap("Ozmars");
    tour.visit("slot", "slot-picker");
    // These three make up a set, which the picture is there to show.
    for (const char* ozmar : {"Anubis", "Osiris", "Isis"}) {
        tour.tap("Add Ozmar");
        tour.tap(ozmar);
    }
    tour.picture("slots-with-a-set");
    tour.tap("Remove");
    tour.close();
}

void visitPowerUp(Tour& tour) {
    tour.tap("City hall");
    tour.tap("Power-up");
    tour.tap("Add Ozmar");
    tour.open("Zeus", "power-up-price");
    tour.close("Power up");
    tour.picture("powered-up");
    tour.close();
}

void visit(Tour& tour) {
    tour.visit("My NFTs", "first-look");
    tour.open("Ozmars", "slots");
    // Skipped in a late game, where the refusal is not expected.
    if (!tour.lateGame()) tour.expectError("slot-locked", [&] { tour.tap("slot", 1); });
    tour.close();

    tour.game.arrange(grantCollection);
    tour.game.skip(lockPassed);
    // Granted after the skip, so this card is still locked when visitCards looks for one.
    tour.game.arrange([](Call& call) { grantHero(call, heroKindOf("Achilles"), AssetRarity::RARE); });
    visitCards(tour);
    visitSlots(tour);
    visitPowerUp(tour);
}

void arrangeLateGame(Call& call) {
    // Each round goes over all assets held so far, so the early ones gain experience up to four
    // times.
    for (int round = 0; round < 4; ++round) grantCollection(call);
}

} // namespace

Area collectionArea() {
    return {.name = "collection", .visit = visit, .arrangeLateGame = arrangeLateGame, .unbound = {}};
}

} // namespace orvanta
