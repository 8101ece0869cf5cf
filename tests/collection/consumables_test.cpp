/*
 * Runs the consumables screen against the backend: resource packs, chests, tokens, powers and
 * experience items are stocked, used from the grid and checked on both sides. Most tests stock
 * items, open a tab and tap a card, then compare the remaining cards with the requests sent and
 * the values credited. Items are addressed by their position in the list, so using one shifts
 * those behind it, and a reply has to be handled before the next tap counts. Time is moved by hand
 * to reach the end of powers and tokens.
 */
#include "backend/collection/assets.h"
#include "backend/town.h"
#include "collection/active_tokens.h"
#include "collection/chest_rules.h"
#include "collection/inventory.h"
#include "collection/powers.h"
#include "collection/screens/inventory_select.h"
#include "collection/screens/panel_rewards.h"
#include "collection/screens/token_rewards.h"
#include "collection/stocked.h"
#include "engine/lookup.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/resources.h"
#include "session/utility.h"

#include <numeric>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class ConsumablesTest : public Stocked {
protected:
    // The index is the place in the grid as it stands now: after a use, the same index means the
    // next item.
    void use(int index) { game.tap(screen.items[index].button); }

    // Waits for a resource update first, so that the totals reflect the current time and not the
    // last reply.
    std::vector<int> totals() {
        game.await(game.get<Resources>().updateResources());
        return game.get<Bonus>().GameBonusData.TotalBonus;
    }

    int bonusSum() {
        const std::vector<int> all = totals();
        return std::accumulate(all.begin(), all.end(), 0);
    }

    // All of one kind, so a second one always meets a power that is already running. The cards
    // appear in the order of the grades given.
    void stockPowers(const std::vector<int>& grades) {
        stock([&](Call& call) {
            for (const int rarity : grades) grantPower(call, PowerKind::IRON_GEN, rarity);
        });
        openTab(Consumibles::POWERS);
    }

    Powers& powers = game.get<Powers>();
    ActiveTokens& tokens = game.get<ActiveTokens>();
    PanelRewards& chestPanel = game.get<PanelRewards>();
};

TEST_F(ConsumablesTest, EachTabListsItsItemsAlsoThoseGainedWhileClosed) {
    // Opened and closed once before anything is stocked, so the list below can't come from a first
    // load of the screen.
    openTab(Consumibles::RESOURCES);
    game.tap("Consumibles", "close");
    EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::TOWN);
    stock([](Call& call) {
        grantResourcePack(call, PackKind::WOOD, 250);
        grantChest(call, ChestRarity::PLATINUM);
        grantToken(call, ItemRarity::EPIC);
        grantPower(call, PowerKind::EXPERIENCE, ItemRarity::LEGEND);
        grantExperienceItem(call, 35);
    });
    // Indexed by tab, so the order has to follow the tab numbers of Consumibles.
    const std::array cards{"resource/wood 250", "chest/3 Platinum", "token/1 Epic",
                           "power/1 Legendary M. Experience", "item/experience 35"};
    for (int tab = 0; tab < Consumibles::TAB_COUNT; ++tab) {
        openTab(tab);
        EXPECT_THAT(shown(screen.items), ElementsAre(cards[tab]));
    }
}

TEST_F(ConsumablesTest, ASecondTapDuringAUseSpendsNothingMore) {
    stock([](Call& call) {
        grantResourcePack(call, PackKind::FOOD, 1000);
        grantResourcePack(call, PackKind::IRON, 70);
    });
    openTab(Consumibles::RESOURCES);
    // Keeps the first request under way while the second tap arrives. If that tap were sent too,
    // it would spend the iron pack, which moves to position 0 once the food is gone.
    game.network.delay("UseResources", 1s);
    use(0);
    use(0);
    EXPECT_TRUE(game.get<Resources>().loadingFlag && game.get<Utility>().isLoadingData);
    game.advance(2s);
    EXPECT_EQ(game.network.lastBody("UseResources"), R"({"index":"0"})");
    // The pack of 1000 is credited once, on top of about 350 in stock.
    EXPECT_NEAR(game.get<Resources>().amount(Resource::FOOD), 1350, 1);
    EXPECT_THAT(shown(screen.items), ElementsAre("resource/iron 70"));
}

TEST_F(ConsumablesTest, AReplyThatBreaksOffStillRenumbersTheGridAndFreesTheScreen) {
    stock([](Call& call) { grantResourcePack(call, PackKind::FOOD, 10); });
    openTab(Consumibles::RESOURCES);
    // The closing brace is missing, so reading fails after the list of packs has been taken over.
    // The grid has to follow that list even so.
    game.network.reply("UseResources", R"({"TotalDResources":[{"resourceType":1,"resourceQuantity":5}]})");
    use(0);
    EXPECT_THAT(game.errorPanel(), Not(IsEmpty()));
    EXPECT_THAT(shown(screen.items), ElementsAre("resource/wood 5"));
    EXPECT_FALSE(game.get<Resources>().loadingFlag || game.get<Utility>().isLoadingData);
    // A second request proves that the new card has a working button and that no loading flag
    // still blocks the screen.
    use(0);
    EXPECT_EQ(game.network.count("UseResources"), 2);
}

TEST_F(ConsumablesTest, AStalePositionOrAForeignTargetChangesNothing) {
    // A hero received just now can't take experience yet; the test of a successful use lets four
    // days pass first.
    const std::string newcomer = give(AssetKind::Hero, "Keops", "Rare");
    std::string foreign;
    stock([&](Call& call) {
        foreign =
            mintAsset(call, {.kind = AssetKind::Ozmar, .name = "Thor", .rarity = "Rare", .owner = "bob"}).id;
        grantResourcePack(call, PackKind::FOOD, 10);
        grantChest(call, ChestRarity::BRONZE);
        grantToken(call, ItemRarity::RARE);
        grantPower(call, PowerKind::HONOR, ItemRarity::RARE);
        grantExperienceItem(call, 35);
    });
    const std::string before = game.send("GetDigitalInventory");
    // One item of each sort is in stock, so 1 is just past the end, -1 lies before the start and
    // "first" is no number.
    for (const std::string position : {"1", "-1", "first"}) {
        for (const char* endpoint : {"UseResources", "UseChests", "UsePower"}) {
            EXPECT_EQ(game.refusalOf(endpoint, "index", position), 404) << endpoint << position;
        }
        EXPECT_EQ(game.refusalOf("UseToken", "idNft", position), 404);
        EXPECT_EQ(game.refusalOf("UseExp", "index", position + ";0;1"), 404);
    }
    // The position 0 is valid here, so the refusal comes from the target: another owner's Ozmar,
    // the new hero, an id of "0" under 0, an unknown 2, and a missing last field.
    for (const std::string& target :
         {foreign + ";0", newcomer + ";1", std::string("0;0"), std::string("0;2"), std::string("0")}) {
        EXPECT_NE(game.refusalOf("UseExp", "index", "0;" + target), 0) << target;
    }
    // Comparing the whole reply shows that no refused request used up an item on its way.
    EXPECT_EQ(game.send("GetDigitalInventory"), before);
}

TEST_F(ConsumablesTest, ExperienceGoesToThePickedCollectible) {
    const std::string thor = give(AssetKind::Ozmar, "Thor", "Rare");
    // Lets the new Ozmar become old enough to receive experience.
    game.restart(std::chrono::days{4});
    game.signInAsGuest();
    game.inspect([](Call& call) {
        grantExperienceItem(call, 100);
        grantExperienceItem(call, 3000);
    });
    // The items were granted behind the game's back, so it has to load them before the tab can
    // show them.
    game.await(game.get<DInventory>().getDInventory());
    auto& picker = game.get<InventorySelect>();
    auto& items = game.get<Consumibles>().items;
    openTab(Consumibles::EXP);

    game.tap(items[1].button);
    game.tap("InventorySelect", "OzmarsButton");
    game.tap(picker.cards()[0].button);
    // The body holds position, target and 0 for an Ozmar. Position 1 is the item with 3000, which
    // lifts Thor to level 2.
    EXPECT_EQ(game.network.lastBody("UseExp"), R"({"index":"1;)" + thor + R"(;0"})");
    EXPECT_EQ(game.get<Inventory>().findOzmar(thor)->OzmarsLevel, "2");
    EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::MENU_CONSUMABLE_SELECT);

    // The item with 100 is the only one left. Without a tap on OzmarsButton, the first card is now
    // the free hero.
    game.tap(items[0].button);
    game.tap(picker.cards()[0].button);
    EXPECT_EQ(game.get<Inventory>().FreeHeroe.Exp, "100");
    EXPECT_TRUE(items.empty());
}

TEST_F(ConsumablesTest, APowerIsBoughtAtItsPriceWithAnIdOfItsOwn) {
    // The power travels as JSON text inside the JSON body, hence the escaped quotes.
    game.await(powers.buyPower({PowerKind::WOOD_GEN, ItemRarity::EPIC, "0"}));
    EXPECT_EQ(game.network.lastBody("BuyPowers"),
              R"({"jsonPower":"{\"powerType\":3,\"powerRarity\":1,\"powerId\":\"0\"}"})");
    EXPECT_EQ(game.gold(), startingGold - 50'000);
    EXPECT_THAT(owned.TotalDPowers, SizeIs(1));

    // Rarities run from 0 to 2, so 3 is refused as a bad request. The next one is valid but costs
    // 20'000, one more than the gold at hand, and gets its own code.
    EXPECT_EQ(game.refusalOf("BuyPowers", "jsonPower", R"({"powerType":0,"powerRarity":3})"), 400);
    game.setGold(19'999);
    EXPECT_EQ(game.refusalOf("BuyPowers", "jsonPower", R"({"powerType":0,"powerRarity":0})"), 10001);
    game.await(owned.getDInventory());
    EXPECT_THAT(owned.TotalDPowers, SizeIs(1));
}

TEST_F(ConsumablesTest, APowerRaisesProductionUntilItsTimeIsUp) {
    stockPowers({ItemRarity::LEGEND});
    use(0);
    EXPECT_EQ(totals()[BonusKind::IronGenBonus], 150);
    EXPECT_EQ(game.get<Bonus>().GameBonusData.PowersBonus[PowerKind::IRON_GEN], 150);
    EXPECT_EQ(powers.remainingSecPower[PowerKind::IRON_GEN], 3 * 3600);

    // The last minute of the power and the first without it, caught up in one call.
    game.skip(3h - 1min);
    // Empties the stock one minute before the power ends, so that the iron found later comes from
    // the next two minutes alone.
    game.arrange([](Call& call) { town(call).Resources.ResourcesValue = {0, 0, 0, 0}; });
    game.skip(2min);
    EXPECT_EQ(totals()[BonusKind::IronGenBonus], 0);
    // One minute at a bonus of 150 plus one at 0. Applying either rate to both minutes would miss
    // the sum.
    EXPECT_NEAR(game.get<Resources>().amount(Resource::IRON), productionRate(1, 150) + productionRate(1, 0),
                0.1);
    EXPECT_EQ(powers.GamePowersData.RarityType[PowerKind::IRON_GEN], 0);
}

TEST_F(ConsumablesTest, ARunningPowerIsReplacedOnlyOnceAndOnlyWhenConfirmed) {
    stockPowers({ItemRarity::RARE, ItemRarity::RARE, ItemRarity::EPIC, ItemRarity::LEGEND});
    use(0);
    // The first Rare one is spent, so index 1 is now the Epic one. A power of this kind is
    // running, so the tap only asks, and closing the question sends nothing.
    use(1);
    game.tap("Consumibles", "closeReplace");
    EXPECT_EQ(game.network.count("UsePower"), 1);

    use(1);
    game.network.delay("UsePower", 1s);
    // The second tap comes while the request is under way and the third after the panel has
    // closed. Neither may send another request, or the power next in line would be lost.
    game.tap("Consumibles", "usePowerReplaced");
    game.tap("Consumibles", "usePowerReplaced");
    game.advance(2s);
    game.tap("Consumibles", "usePowerReplaced");
    EXPECT_EQ(game.network.count("UsePower"), 2);
    EXPECT_FALSE(screen.replacePowerPanel.active());
    EXPECT_THAT(shown(screen.items), ElementsAre("power/2 Rare Iron Gen.", "power/2 Legendary Iron Gen."));
    // 60 is the bonus of the Epic power alone: it takes the place of the Rare one and isn't added
    // to it.
    EXPECT_EQ(totals()[BonusKind::IronGenBonus], 60);
}

TEST(PowerRules, BonusesLowerThePriceAndLengthenOnlyRarePowers) {
    BonusData bonus{.TotalBonus = std::vector<int>(BonusKind::COUNT, 10)};
    // The prices fit 200, 500 and 1000 divided by 1.1 and cut to whole numbers: 181.8 becomes 181.
    // The gold balance counts hundredths, so the 500 of an Epic power is 50'000 there.
    EXPECT_THAT((std::array{powerPrice(0, bonus), powerPrice(1, bonus), powerPrice(2, bonus)}),
                ElementsAre(181, 454, 909));
    // For rarity 0 the 10 lengthens the time, 43'200 x 1.1 = 47'520 seconds. For rarity 2 it
    // shortens it, 10'800 x 0.9 = 9'720.
    EXPECT_THAT((std::array{powerSeconds(0, bonus), powerSeconds(1, bonus), powerSeconds(2, bonus)}),
                ElementsAre(47520, 19440, 9720));
}

TEST_F(ConsumablesTest, EveryTokenBoostsForADayAndIsSettledOnce) {
    stock([](Call& call) {
        grantToken(call, ItemRarity::EPIC);
        grantToken(call, ItemRarity::LEGEND);
    });
    openTab(Consumibles::TOKENS);
    int settled = 0;
    // The Epic token boosts three kinds, the Legendary one five. The order must match the stock
    // above, since each round uses the card at index 0.
    for (const int kinds : {3, 5}) {
        EXPECT_EQ(tokens.timer.text(), "No token active");
        use(0);
        const auto& lines = game.get<TokenRewards>().descriptions;
        for (int slot = 0; slot < lines.size(); ++slot) {
            // Lines past the boosted kinds must be blank, or the second round could hide leftovers
            // of the first.
            EXPECT_EQ(lines[slot].text(), slot < kinds ? tokens.descriptions[slot].text() + " +5 %" : "");
        }
        const std::vector<int> boosted = totals();
        for (int slot = 0; slot < kinds; ++slot) {
            // At least 5, since other sources may add to the same total.
            EXPECT_GE(boosted.at(indexOf(BonusKind::BonusText, tokens.descriptions[slot].text())), 5);
        }

        // Stops one second before the end to read the sum with the boost still in force.
        game.skip(24h - 1s);
        const int sum = bonusSum();
        game.skip(1s);
        EXPECT_EQ(tokens.timer.text(), "00:00:00");
        // The boost ends with its time and not with the settling: the sum falls by 15 or 25 while
        // CalculateTimeToken hasn't been sent for this token. That request follows within five
        // seconds, once per token.
        EXPECT_EQ(bonusSum(), sum - 5 * kinds);
        EXPECT_EQ(game.network.count("CalculateTimeToken"), settled);
        game.advance(5s);
        EXPECT_EQ(game.network.count("CalculateTimeToken"), ++settled);
    }
}

TEST_F(ConsumablesTest, SettlingATokenHoldsTheOverlayUntilItsReplyHasComeOrFailed) {
    stock([](Call& call) { grantToken(call, ItemRarity::RARE); });
    openTab(Consumibles::TOKENS);
    use(0);
    // Leaves a gap between request and reply in which the loading flag can be seen.
    game.network.delay("CalculateTimeToken", 3s);
    game.skip(24h + 1s);
    EXPECT_TRUE(game.get<Resources>().loadingFlag);
    game.advance(5s);
    EXPECT_EQ(game.network.count("CalculateTimeToken"), 1);
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
    EXPECT_FALSE(tokens.totalTokenData.Status);

    game.network.refuse("CalculateTimeToken", 500);
    // The error has to reach the caller, yet the flag must be cleared on this path as well, or the
    // screen would stay blocked.
    EXPECT_ANY_THROW(game.await(tokens.CalculateTimeToken()));
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
}

TEST_F(ConsumablesTest, TheTokenInUseIsLoggedAsItCame) {
    game.network.reply("GetToken", R"({ "status" : false })");
    game.await(tokens.GetToken());
    // The odd spacing shows that the text of the reply is logged and not a rewritten form of it.
    EXPECT_EQ(game.timesLogged(R"(Get Token: { "status" : false })"), 1);
    game.network.reply("GetToken", "{");
    EXPECT_THROW(game.await(tokens.GetToken()), ReadError);
    // Logged before it is read, so a reply that can't be parsed still leaves its line. Whole lines
    // are compared, because the earlier one begins with the same characters.
    EXPECT_EQ(std::ranges::count(game.log, "Get Token: {", &LogLine::text), 1);
}

TEST_F(ConsumablesTest, ARunningTokenIsNeitherReplacedNorSettledEarly) {
    stock([](Call& call) {
        grantToken(call, ItemRarity::RARE);
        grantToken(call, ItemRarity::RARE);
    });
    openTab(Consumibles::TOKENS);
    use(0);
    // The game itself stops this second use, so only one request is counted. The direct request
    // below shows that the backend refuses it as well.
    use(0);
    EXPECT_EQ(game.errorMenu(), "Token: Token already active");
    EXPECT_EQ(game.network.count("UseToken"), 1);
    EXPECT_EQ(game.refusalOf("UseToken", "idNft", "0"), 409);
    // Asking to settle before the day is over must leave the token running.
    EXPECT_THAT(game.send("CalculateTimeToken"), EndsWith(R"("Status":true})"));
}

TEST_F(ConsumablesTest, ChestsCreditExactlyWhatTheyShow) {
    constexpr int chests = 40;
    stock([](Call& call) {
        for (int chest = 0; chest < chests; ++chest)
            grantChest(call, ChestRarity::DIAMOND - chest % 2 * chest % 5);
    });
    openTab(Consumibles::CHESTS);
    std::int64_t gold = 0;
    int militia = 0;
    std::size_t things = 0;
    while (!screen.items.empty()) {
        // Read before the use, which removes the chest from the front of the list.
        const int rewards = chestPlans[owned.TotalDChest[0].chestRarity].rewards;
        use(0);
        ASSERT_EQ(chestPanel.rewards.size(), rewards);
        const ChestRewards& held = *chestPanel.chestRewards;
        for (const auto [amount] : held.rewardsGold) gold += hundredths(amount);
        for (const auto [amount] : held.rewardsMilitia) militia += amount;
        // Gold and militia go into balances and are summed up apart; every other reward must turn
        // up as one entry in a list.
        things += rewards - held.rewardsGold.size() - held.rewardsMilitia.size();
        game.tap("PanelRewards", "close");
    }

    const auto& collection = game.get<Inventory>();
    // The lists start out empty, so their sizes must add up to exactly the things shown.
    EXPECT_EQ(owned.TotalDResources.size() + owned.TotalDExp.size() + owned.TotalDToken.size() +
                  owned.TotalDPowers.size() + collection.totalOzmars.size() + collection.totalHeroes.size() +
                  collection.totalTroops.size() + collection.totalStickers.size(),
              things);
    EXPECT_EQ(game.get<Resources>().currentPlayerBalance.Balance, startingGold + gold);
    game.inspect([&](Call& call) { EXPECT_EQ(town(call).Training.TotalTypeTroops[0], militia); });
    EXPECT_THAT(collection.totalOzmars, Not(IsEmpty()));
    for (const OzmarsInv& ozmar : collection.totalOzmars) EXPECT_NE(ozmar.OzmarsInventory, "Hades");
}

TEST_F(ConsumablesTest, AChestResultShowsAllItsRewardsInOrderAndNoEarlierOne) {
    // Closes the previous result first, then fills and shows the same panel, so cards left over
    // from an earlier chest would appear in the list.
    const auto show = [&](const char* rewards) {
        game.tap("PanelRewards", "close");
        chestPanel.loadRewards(fromJson<ChestRewards>(rewards));
        chestPanel.show();
        game.frame();
        return shown(chestPanel.rewards);
    };
    // The cards follow a fixed order of their own, not that of the JSON: the token comes before
    // the gold, and the militia before the power.
    EXPECT_THAT(
        show(R"({"rewardResources":[{"resourceType":2,"resourceQuantity":9}],"rewardsExp":[{"expQuantity":8}],
        "rewardsSticker":[{"stickerType":3}],"rewardsGold":[{"goldQuantity":7}],"rewardsTokens":[{"tokenRarity":2}],
        "rewardsPowers":[{"powerType":4,"powerRarity":1}],"rewardsTroops":[{"troopsType":1}],
        "rewardsHeroes":[{"heroeType":2,"heroeRarity":1}],"rewardsOzmars":[{"ozmarType":6,"ozmarRarity":3}],
        "rewardsMilitia":[{"militiaQuantity":6}]})"),
        ElementsAre("resource/food 9 Food", "item/experience 8 Experience",
                    "sticker/3 Orvanta - Season 3 Sticker", "token/2 Legendary Boost token",
                    "resource/gold 7 Gold", "troop/1 6 Militia", "power/4 Epic Food Gen.",
                    "troop/2 Common Hoplite", "hero/keops Uncommon Keops", "ozmar/thor Epic Thor"));
    // Neither the type nor the rarity exists. The card still appears, with no picture and no text,
    // so only the separating space is left.
    EXPECT_THAT(show(R"({"rewardsOzmars":[{"ozmarType":-4,"ozmarRarity":77}]})"), ElementsAre(" "));
}

} // namespace
} // namespace orvanta
