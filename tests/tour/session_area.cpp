/*
 * Pictures the title screen, both wallet sign-ins, the way into a town and the notices that can
 * cover it. The area starts at the title, so visitTitle has to sign in by itself, and it ends in
 * the town that the later pictures need. Notices that play would rarely bring up are opened
 * directly on their panels, and the area also lists the menu entries that the tour's binding check
 * should excuse.
 */
#include "session/login_management.h"
#include "session/resources.h"
#include "session/screens/error_handler.h"
#include "session/screens/error_menu.h"
#include "session/screens/session_pop_up.h"
#include "session/screens/web_panel.h"
#include "tour/areas.h"
#include "window/wallet_driver.h"

namespace orvanta {
namespace {

/// For the panels that the player can neither open nor close.
void glimpse(Tour& tour, Panel& panel, const std::string& pictureName) {
    // The panel is shown and hidden by code, and the settle lets the screen come to rest before
    // the next step.
    panel.show();
    tour.picture(pictureName);
    panel.hide();
    tour.settle();
}

void visitWallets(Tour& tour) {
    WalletDriver wallet(tour.game, tour);
    for (const auto& [button, name] :
         {std::pair{"WAX Cloud Wallet", "cloud-wallet"}, {"Anchor Wallet", "anchor-wallet"}}) {
        tour.tap(button);
        // The wallet's page loads by itself, so the picture waits until its account field is
        // there.
        wallet.waitFor("#account");
        tour.picture(name);
        tour.close();
    }
}

void visitTitle(Tour& tour) {
    tour.picture("title");
    tour.visit("Settings", "title-settings");
    visitWallets(tour);
    glimpse(tour, tour.game.get<LoginManagement>().enableLoginPanel, "sign-in-disabled");
    glimpse(tour, tour.game.get<LoginManagement>().differentVersionPanel, "new-version");

    // A token that this back end never handed out: it begins a new town, and says so.
    tour.game.preferences.values["GuestDeviceToken"] = "from another server";
    // Holding this call back for a second keeps the loading screen up long enough to be pictured.
    // The delay has to be in place before the tap that starts the loading, and it is lifted again
    // before the wait for the town.
    tour.game.network.delay("SaveLastID", 1s);
    tour.expectError("new-town", [&] { tour.tap("Play on this device"); });
    tour.waitFor("%");
    tour.picture("loading");
    tour.game.network.restore("SaveLastID");
    tour.waitForTown();
}

void visitNotices(Tour& tour) {
    TestGame& game = tour.game;
    tour.expectError("back-end-error", [&] { game.get<ErrorHandler>().OpenByCode("API Response", 500); });
    tour.expectError("game-error", [&] { game.get<ErrorMenu>().open("Error", "Not enough gold."); });

    // The flag is raised by hand with no request behind it, so it also has to be lowered by hand,
    // or the overlay would stay over the pictures that follow.
    game.get<Resources>().loadingFlag = true;
    tour.picture("overlay");
    game.get<Resources>().loadingFlag = false;

    for (const auto& [reason, picture] : {std::pair{SessionPopUp::Reason::inUseElsewhere, "opened-elsewhere"},
                                          std::pair{SessionPopUp::Reason::ended, "session-ended"}}) {
        // Each reason gives the same pop-up another text, and OK has to close it before the next
        // one opens.
        game.get<SessionPopUp>().open(reason);
        tour.picture(picture);
        tour.close("OK");
    }

    game.get<WebPanel>().show();
    tour.picture("needs-wallet");
    tour.close("Back");
}

void visit(Tour& tour) {
    visitTitle(tour);
    tour.picture("town");
    visitNotices(tour);
}

void arrangeLateGame(Call& call) {
    // The separators set the last two digits apart, as in 987,654.32; the number itself is
    // 98,765,432.
    call.pay(987'654'32, "tour");
}

// Each entry pairs a pattern with the reason why its binding may go unvisited. checkBindings
// gathers these from all areas.
std::vector<Unbound> unbound() {
    constexpr const char* fromBuilding = "The building and research screens open it themselves.";
    constexpr const char* fromMissions = "The mission screens open it themselves.";
    constexpr const char* noPanel = "The menu has an id, but no panel.";
    return {{"Layout/*", "A scene follows the component on a panel, not the panel."},
            {"MenuActive.Building*", fromBuilding},
            {"MenuActive.SelectMission", fromMissions},
            {"MenuActive.Mission_Launch", fromMissions},
            {"MenuActive.Mission_Complete", fromMissions},
            {"MenuActive.Mission_Locked", noPanel},
            {"MenuActive.Inventory_Info", noPanel},
            {"MenuActive.SpendGold", noPanel}};
}

} // namespace

Area sessionArea() {
    return {.name = "session",
            .visit = visit,
            .arrangeLateGame = arrangeLateGame,
            .unbound = unbound(),
            .startsAtTitle = true};
}

} // namespace orvanta
