/*
 * Pictures the profile page with its editors, collections and bonuses, then the small panels and
 * the wallet link. visit keeps the profile page open while the first three groups run and closes
 * it before the others, which start from outside it. What the screens show comes from three
 * sources: taps and typing, keepsakes minted in the back end, and data or panels set directly in
 * the game.
 */
#include "backend/chain.h"
#include "collection/inventory_rules.h"
#include "collection/powers.h"
#include "economy/screens/canvas_example.h"
#include "session/screens/new_level.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

// Both visitCollections and the late game use this. Sticker type 3 and season 3 are left out, so
// the collections have gaps to show.
void giveKeepsakes(Call& call) {
    const auto give = [&](int kind, std::string_view name) {
        mintAsset(call, {.kind = kind, .name = std::string(name), .owner = accountOf(call)});
    };
    for (const int type : {0, 1, 2, 4}) give(AssetKind::Sticker, stickerNames.at(type));
    // The first pair is spelled out because it fixes the element type of the list; the bare braces
    // after it could not be deduced on their own.
    for (const auto& [season, rank] : {std::pair{1, 4}, {2, 1}, {4, 0}, {5, 2}}) {
        give(AssetKind::Trophy, trophyName(season, rank));
    }
    // The coin is minted under the trophy kind, so its name is what tells it from a season's
    // trophy.
    give(AssetKind::Trophy, magicCoinName);
}

void visitEditors(Tour& tour) {
    tour.open("Avatar", "avatar-unchosen");
    tour.tap("Avatar 6");
    tour.picture("avatar");
    // Confirm leaves the avatar panel open, which is why a close follows. In the name editor
    // below, Confirm is itself the way out.
    tour.tap("Confirm");
    tour.close();

    tour.visit("Name", "name-untouched");
    tour.tap("Name");
    tour.type("name", "Falcon");
    tour.tap("Color 29");
    tour.picture("name");
    tour.close("Confirm");
    tour.picture("changed");
}

void visitCollections(Tour& tour) {
    tour.visit("Collection", "collection-empty");
    tour.game.arrange(giveKeepsakes);
    tour.open("Collection", "collection-trophies");
    tour.tap("Stickers");
    tour.picture("collection-stickers");
    tour.close();

    tour.open("Badges", "badges-trophies");
    tour.tap("Seasons");
    tour.picture("badges-seasons");
    tour.tap("Tavern");
    tour.picture("badges-tavern");
    tour.close();
}

void visitBonuses(Tour& tour) {
    tour.open("Overview", "overview");
    tour.visit("Food Generation", "breakdown");
    tour.close();

    tour.visit("Powers", "powers-none");
    // The lists run in parallel, one entry per power: index 3 is on with rarity 2, while index 2
    // is off. RemainingTime takes a moment on the game's clock, here 200 minutes ahead, and not a
    // duration.
    tour.game.get<Powers>().GamePowersData = {.PowerTypeStatus = {1, 1, 0, 1, 1, 0, 1},
                                              .RarityType = {3, 1, 0, 2, 1, 0, 2},
                                              .RemainingTime = {7, tour.game.clock.now() + 200min}};
    tour.visit("Powers", "powers");
    tour.visit("Token", "token");
}

void visitSmallPanels(Tour& tour) {
    tour.visit("Settings", "settings");
    tour.open("News", "news-season");
    tour.tap("newsTab");
    tour.picture("news");
    tour.tap("Change log");
    tour.picture("news-change-log");
    tour.close();

    tour.tap("Help");
    tour.picture("help");
    // The second tap on Help puts the panel away, so no close is called for.
    tour.tap("Help");

    // Shown directly, which spares the tour from earning a level.
    tour.game.get<NewLevel>().show();
    tour.picture("new-level");
    tour.close();
}

void visitWalletLink(Tour& tour) {
    tour.game.get<CanvasExample>().show();
    tour.picture("link");
    tour.tap("Log in");
    tour.type("account", "alice.wam");
    tour.picture("link-request");
    tour.tap("Approve");
    tour.picture("link-success");
    tour.close();

    tour.type("to", "bob.wam");
    tour.type("quantity", "2,5");
    tour.picture("link-transfer");
    tour.tap("Send");
    tour.picture("link-approval");
    // Refusing the request is meant to fail, and the error it raises is part of what is pictured.
    tour.expectError("link-error", [&] { tour.tap("Refuse"); });
    tour.picture("link-failure");
    tour.close();
    tour.close();
}

void visit(Tour& tour) {
    tour.open("Profile", "page");
    visitEditors(tour);
    visitCollections(tour);
    visitBonuses(tour);
    tour.close();
    visitSmallPanels(tour);
    visitWalletLink(tour);
}

} // namespace

Area profileArea() {
    return {.name = "profile",
            .visit = visit,
            .arrangeLateGame = giveKeepsakes,
            .unbound = {{"SettingsMenu.open*", "The links' button nodes run them."},
                        {"News/totalObjNews", "The game has no news feed."},
                        {"News/totalObjNews/#", "The game has no news feed, so the list is always empty."}}};
}

} // namespace orvanta
