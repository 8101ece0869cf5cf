/*
 * Checks that a purchase whose reply is lost is charged once and ends in the same state as one
 * that went well. The table from paidCalls describes each purchase as steps on a game, and play
 * carries out one entry in a fresh game, in one of three ways. It returns a text of the whole
 * state, taken from both the game and the back end, and the idempotency keys that were sent. The
 * test then compares these texts, which works only because the runs start alike and end at the
 * same moment.
 */
#include "backend/collection/items.h"
#include "backend/town.h"
#include "city/building_rules.h"
#include "city/buildings.h"
#include "city/cards.h"
#include "city/defense.h"
#include "city/research.h"
#include "city/screens/building_upgrade.h"
#include "city/screens/card_selection.h"
#include "city/screens/research_main.h"
#include "city/screens/research_reduce_menu.h"
#include "collection/chest_rules.h"
#include "collection/d_inventory.h"
#include "collection/screens/consumibles.h"
#include "collection/screens/panel_rewards.h"
#include "economy/screens/shop_window.h"
#include "missions/missions.h"
#include "missions/screens/stage.h"
#include "session/menu_management.h"
#include "session/player.h"
#include "session/resources.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using Kind = BuildingKind;

/// A call that costs the player something, made as the player makes it.
struct PaidCall {
    // Compared with the route of each request sent, and also names the call whose reply is lost,
    // so it must be the exact route.
    std::string endpoint;
    /// Whether the game tries it again itself; a plain call is tried once, and only its connection may send
    /// it again.
    bool retried;
    // May be empty. It runs before the reply is set to be lost and before the sent requests are
    // cleared, so its own calls are neither disturbed nor counted.
    std::function<void(TestGame&)> arrange;
    std::function<void(TestGame&)> pay;
    /// What the screens show of the result.
    std::function<std::string(TestGame&)> shown;
};

// Puts what the game shows beside what the back end answers, so a charge made twice on one side
// only still changes the text. It sends requests itself, so play gathers the keys before calling
// it.
std::string stateOf(TestGame& game, const PaidCall& paid) {
    return fmt::format("gold {} ({} shown)\npanels {} {}\nshown {}\n{}\n{}", game.gold(),
                       game.get<Resources>().currentGold.text(), game.errorPanel(), game.errorMenu(),
                       paid.shown(game), game.send("GetResources"), game.send("GetDigitalInventory"));
}

/// The state after the call, and the keys that its tries carried.
struct Outcome {
    std::string after;
    // One for each try, in the order of sending.
    std::vector<std::string> keys;
};

// NotPaid is the baseline that shows whether the purchase changes anything. Sound gives the state
// that ReplyLost must reach as well.
enum class Way { NotPaid, Sound, ReplyLost };

Outcome play(const PaidCall& paid, Way way) {
    TestGame game;
    game.signInAsGuest();
    game.setGold(hundredths(50'000));
    // An empty std::function throws when called, hence the check.
    if (paid.arrange) paid.arrange(game);
    if (way == Way::ReplyLost) game.network.loseReply(paid.endpoint, !paid.retried);
    game.network.sent.clear();
    // Both runs end at the same moment, well after the game's try again five seconds on.
    const Instant end = game.clock.now() + 30s;
    if (way != Way::NotPaid) paid.pay(game);
    // Paying may itself take time on the clock, so only the rest is added: after a payment of 5 s,
    // 25 s remain. Otherwise the resources produced would differ between the runs.
    game.advance(end - game.clock.now());
    Outcome run;
    for (const FakeNetwork::Sent& sent : game.network.sent) {
        // at() throws if a paid request carries no key, so a missing key fails the test instead of
        // being passed over.
        if (sent.route == paid.endpoint) run.keys.push_back(sent.request.headers.at("Idempotency-Key"));
    }
    game.network.restore(paid.endpoint);
    run.after = stateOf(game, paid);
    return run;
}

// The mission's panel must be open before it can be skipped, so SkipMission uses this as its
// arrangement.
void openStage(TestGame& game) {
    game.tap("MenuActive", "Stage");
    game.tap(game.get<StageMap>().stage.at(0).boxes[0].panelComplete);
}

void tapBuilding(TestGame& game, int kind) {
    game.tap(game.get<menuManagement>().BuildingsImage[kind]);
}

void openResearch(TestGame& game, int id) {
    game.tap("MenuActive", "BuildingResearch");
    game.tap(game.get<ResearchMain>().entries[id]);
}

void openChests(TestGame& game) {
    // The chests are granted at the back end, behind the game's back. The inventory therefore has
    // to be fetched before the screen that lists it is opened.
    game.inspect([](Call& call) {
        grantChest(call, ChestRarity::BRONZE);
        grantChest(call, ChestRarity::GOLD);
    });
    game.await(game.get<DInventory>().getDInventory());
    game.tap("MenuActive", "Consumables");
    game.tap("Consumibles", "selectTypeMenu", Consumibles::CHESTS);
}

template <class T>
std::string jsonOf(const std::optional<T>& record) {
    // A word of its own for a missing record keeps it apart from a record with empty fields.
    return record ? toJson(*record) : "none";
}

/// A purchase in one of the shop's panels.
template <class Panel>
PaidCall shopOffer(std::string endpoint, Panel ShopWindow::* panel, int index) {
    // Keeps the pointer to the member and not a panel, because each run builds a new game and the
    // panel has to be looked up in that one.
    const auto offers = [panel](TestGame& game) -> Panel& { return game.get<ShopWindow>().*panel; };
    return {std::move(endpoint),
            false,
            {},
            [=](TestGame& game) { game.await(offers(game).buyButton(index)); },
            [=](TestGame& game) { return offers(game).offers[index].owned.text(); }};
}

/// A reduction of the town hall's next upgrade, of its cost or of its time.
PaidCall reduction(const std::string& of, Label BuildingUpgrade::* shown) {
    // The one word builds all the names: "Cost" gives BuildingReduceCost, showReduceCostMenu and
    // reduceCostDuration. Another word works only if the endpoint and both handlers exist under
    // it.
    return {"BuildingReduce" + of, true,
            [of](TestGame& game) {
                tapBuilding(game, Kind::CITY);
                game.tap("BuildingUpgrade", "showReduce" + of + "Menu");
            },
            [of](TestGame& game) { game.tap("BuildingUpgrade", "reduce" + of + "Duration"); },
            [shown](TestGame& game) { return (game.get<BuildingUpgrade>().*shown).text(); }};
}

std::vector<PaidCall> paidCalls() {
    // Being constexpr, these two can be read in the lambdas below without being captured.
    constexpr int storage = Kind::STORAGE;
    constexpr int warehouse = ResearchId::WAREHOUSE_SIZE;
    return {
        shopOffer("BuyChests", &ShopWindow::chestsMenu, 0),
        shopOffer("BuyTokens", &ShopWindow::tokenMenu, 1),
        shopOffer("BuyPowers", &ShopWindow::shop_1, 0),
        {"BuyTicket",
         false,
         {},
         [](TestGame& game) { game.tap("SpecialShop", "buyTickets"); },
         [](TestGame&) { return std::string(); }},
        {"SkipMission", true, openStage,
         [](TestGame& game) {
             // Opens the question about spending gold, which the next tap confirms.
             game.tap("MissionSelect", "showSpendGold", 1);
             game.tap("MissionSelect", "skipMissionAction");
         },
         [](TestGame& game) {
             std::string ids;
             // The IDs are joined in their order, so a mission replaced a second time would change
             // the text.
             for (const MissionsData& mission : game.get<Missions>().missionDATA)
                 ids += mission.MissionID + " ";
             return ids;
         }},
        {"SaveRessources", true, [](TestGame& game) { game.tap("MenuActive", "Defense"); },
         [](TestGame& game) { game.await(game.get<Defense>().SaveRessources({0, 10, 0, 20})); },
         [](TestGame& game) { return jsonOf(game.get<Defense>().GameDefenseData); }},
        {"AddTroops", true,
         [](TestGame& game) {
             // The troops must exist at the back end first: 20 are granted, of which the call adds
             // 3 to the defence.
             game.arrange([](Call& call) { grantTroops(call, 0, 20); });
             game.tap("MenuActive", "Defense");
         },
         [](TestGame& game) {
             game.await(game.get<Defense>().AddTroops({3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "0"));
         },
         [](TestGame& game) { return jsonOf(game.get<Defense>().GameDefenseData); }},
        {"RerollCard", true,
         [](TestGame& game) { game.arrange([](Call& call) { town(call).User.CurrentLevel = 5; }); },
         [](TestGame& game) { game.tap(game.get<CardSelection>().rerollButton); },
         [](TestGame& game) {
             // Both the count of rerolls and the cards drawn are compared, so a second draw would
             // show even if the count agreed.
             return game.get<CardSelection>().quantityReroll.text() + jsonOf(game.get<Cards>().GameTempCards);
         }},
        {"SetUpgradeBuilding", true, [](TestGame& game) { tapBuilding(game, storage); },
         [](TestGame& game) { game.tap(game.get<BuildingUpgrade>().upgradeButton); },
         [](TestGame& game) { return game.get<Buildings>().signs[storage].timeValue.text(); }},
        reduction("Cost", &BuildingUpgrade::CostWood),
        reduction("Time", &BuildingUpgrade::DurationUpgrade),
        {"SetResearch", true, [](TestGame& game) { openResearch(game, warehouse); },
         [](TestGame& game) { game.tap("ResearchSelected", "startResearch"); },
         [](TestGame& game) { return toJson(game.get<Research>().totalResearch.at(warehouse)); }},
        {"ReduceResearch", true,
         [](TestGame& game) {
             openResearch(game, warehouse);
             // Only a running research can be shortened, so it is started here, as part of the
             // arrangement. The entry is then tapped again to open it in its new state.
             game.tap("ResearchSelected", "startResearch");
             game.tap(game.get<ResearchMain>().entries[warehouse]);
         },
         [](TestGame& game) {
             game.tap(game.get<ResearchReduceMenu>().speedUpButton);
             game.tap("ResearchMain", "reduceTime");
         },
         [](TestGame& game) { return toJson(game.get<Research>().totalResearch.at(warehouse)); }},
        {"UseChests", false, openChests,
         [](TestGame& game) { game.tap(game.get<Consumibles>().items[0].button); },
         [](TestGame& game) {
             // The number of items left is joined to the rewards, so a second chest opened by
             // mistake would show in either.
             return std::to_string(game.get<Consumibles>().items.size()) +
                    jsonOf(game.get<PanelRewards>().chestRewards);
         }},
        {"ChangeAvatar",
         false,
         {},
         [](TestGame& game) { game.await(game.get<Player>().ChangeAvatar(20)); },
         [](TestGame& game) { return game.get<Player>().currentAvatar.picture(); }},
    };
}

/// Where two long texts first part, for a message of readable length.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    // The search stops at the end of the shorter text, so the position is valid in both, even
    // where one merely continues the other.
    const auto at = static_cast<std::size_t>(std::ranges::mismatch(expected, actual).in1 - expected.begin());
    // Starts 80 characters before the difference: at 200 the excerpt covers 120 to 279. Nearer the
    // start it begins at 0, since the unsigned subtraction would wrap.
    const std::size_t from = at < 80 ? 0 : at - 80;
    return fmt::format("expected …{}…\n     got …{}…", expected.substr(from, 160), actual.substr(from, 160));
}

TEST(Retries, AReplyLostAfterThePurchaseChargesOnceAndShowsTheOneResult) {
    for (const PaidCall& paid : paidCalls()) {
        SCOPED_TRACE(paid.endpoint);
        const Outcome sound = play(paid, Way::Sound);
        // Without this check, a purchase that was refused or did nothing would agree in all runs
        // and prove nothing.
        ASSERT_FALSE(sound.after == play(paid, Way::NotPaid).after) << "the call must do something";
        ASSERT_THAT(sound.keys, testing::SizeIs(1));

        const Outcome lost = play(paid, Way::ReplyLost);
        // Compared inside EXPECT_TRUE so that a failure prints the short excerpts and not both
        // long texts.
        EXPECT_TRUE(lost.after == sound.after) << firstDifference(sound.after, lost.after);
        // A retried call is sent a second time by the game. A plain one is recorded once, even
        // though its reply was lost.
        EXPECT_THAT(lost.keys, testing::SizeIs(paid.retried ? 2 : 1));
        // Stops here if no key was found, because front() must not be called on an empty vector.
        ASSERT_FALSE(lost.keys.empty());
        // The same key on a further try is what lets the back end recognise the purchase and not
        // charge again.
        EXPECT_THAT(lost.keys, testing::Each(lost.keys.front()));
    }
}

} // namespace
} // namespace orvanta
