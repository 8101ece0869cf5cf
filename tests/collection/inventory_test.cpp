/*
 * Checks how a guest's collectibles behave in the back end and in the client's Inventory, which
 * mirrors them. Tests mint or change assets through game.arrange and can read the client's lists
 * straight afterwards, while hero checks go to requireIdleHero through game.inspect. The hero
 * tests depend on time: a new hero is locked and a rest runs out, so the test clock must be moved
 * before the matching expectation. Where a reply is canned, the client's handling of it is what
 * gets tested.
 */
#include "backend/collection/assets.h"
#include "backend/town.h"
#include "city/training.h"
#include "collection/holdings.h"
#include "collection/inventory.h"
#include "session/bonus.h"
#include "session/player.h"

#include <climits>

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class InventoryTest : public Holdings {
protected:
    // Turns a refusal into a bool. The Refusal is caught inside the callback, so it does not reach
    // inspect, while an exception of another type still escapes and fails the test.
    bool heroRefused(const std::string& id) {
        bool refused = false;
        game.inspect([&](Call& call) {
            try {
                requireIdleHero(call, id);
            } catch (const Refusal&) {
                refused = true;
            }
        });
        return refused;
    }

    // Bound after the base constructor has signed the guest in. Being a reference, it shows the
    // current lists on each read, not a copy from the start.
    Inventory& inventory = game.get<Inventory>();
};

TEST_F(InventoryTest, AGuestStartsWithTheFreeHeroAlone) {
    EXPECT_EQ(game.send("UpdateInventory"),
              R"({"Ozmars":[],"Heroes":[],"Troops":[],"Stickers":[],"Trophies":[]})");
    EXPECT_EQ(inventory.FreeHeroe.Name, "General");
    EXPECT_EQ(inventory.expLevel[1], 3531);
    // Id "0" stands for the free hero, which may serve although the Heroes list is empty.
    EXPECT_FALSE(heroRefused("0"));
}

TEST_F(InventoryTest, TheReplyListsEveryKindOfCollectible) {
    const std::vector ids{give(AssetKind::Ozmar, "Isis", "Epic"), give(AssetKind::Hero, "Keops", "Rare"),
                          give(AssetKind::Troop, "Archer", "Common"),
                          give(AssetKind::Sticker, "Halloween Sticker"),
                          give(AssetKind::Trophy, "Season 1 - TOP 3")};
    // Read after the minting, so the clock must not have moved since: both ReceivedTime values are
    // expected to equal this instant.
    const std::string arrival =
        R"("ReceivedTime":")" + formatIso(game.clock.now()) + R"(","ReducedTimeReceived":false)";
    EXPECT_EQ(
        game.send("UpdateInventoryData"),
        R"({"Ozmars":[{"OzmarsInventory":"Isis","OzmarsRarity":"Epic","OzmarsLevel":"1","OzmarsID":")" +
            ids[0] + R"(","OzmarsExp":"1000","OzmarsStatus":"0",)" + arrival +
            R"(}],"Heroes":[{"HeroesInventory":"Keops","HeroesRarity":"Rare","HeroesLevel":"1","HeroesID":")" +
            ids[1] +
            R"(","HeroesExp":"1000","HeroesStatus":"0","HeroesRestingTime":0,)"
            R"("HeroeFinishTime":"1970-01-01T00:00:00Z",)" +
            arrival + R"(}],"Troops":[{"TroopsInventory":"Archer","TroopsRarity":"Common","TroopsID":")" +
            ids[2] + R"("}],"Stickers":[{"StickerName":"Halloween Sticker","StickerID":")" + ids[3] +
            R"("}],"Trophies":[{"TrophieName":"Season 1 - TOP 3","TrophieID":")" + ids[4] + R"("}]})");
}

TEST_F(InventoryTest, TroopsAreCountedByExactNameAndOnlyAfterAFullLoad) {
    const TroopAllowance& allowance = game.get<Training>().troopInInventory;
    // The lower-case "hoplite" is not counted, so entry 1 is 2 and not 3. Entry 0 is no tally of
    // these five troops: it is still 5 at the end, when the lists are empty.
    for (const char* name : {"Hoplite", "hoplite", "Hoplite", "Jotunn", "Militia"})
        give(AssetKind::Troop, name);
    game.await(game.get<Player>().getInventory());
    game.frame();
    EXPECT_THAT(allowance, ElementsAre(5, 2, 0, 0, 0, 0, 0, 0, 0, 1));

    // Emptying the lists leaves the counts alone, because a frame recounts only when loadedInv is
    // set.
    game.get<Player>().loadInventory({});
    game.frame();
    EXPECT_EQ(allowance[1], 2);

    inventory.loadedInv = true;
    game.frame();
    EXPECT_THAT(allowance, ElementsAre(5, 0, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(InventoryTest, ShorteningALockReplacesTheListsUnlessTheReplyIsUnreadable) {
    game.network.reply("ReduceTiemReceived", R"({"Heroes":[{"HeroesID":"77","ReducedTimeReceived":true}]})");
    game.await(inventory.ReduceTimeReceived("77", 2));
    EXPECT_EQ(game.network.lastBody("ReduceTiemReceived"), R"({"idNFT":"77;2"})");
    ASSERT_THAT(inventory.totalHeroes, SizeIs(1));
    EXPECT_TRUE(inventory.totalHeroes[0].ReducedTimeReceived);

    // A lone brace cannot be parsed, so the call throws and the hero from the previous reply stays
    // listed.
    game.network.reply("ReduceTiemReceived", "{");
    EXPECT_THROW(game.await(inventory.ReduceTimeReceived("77", 2)), ReadError);
    EXPECT_THAT(inventory.totalHeroes, SizeIs(1));
}

TEST_F(InventoryTest, AHeroServesOnceUnlockedAndOnlyItsOwner) {
    const std::string hero = give(AssetKind::Hero, "Ragnar", "Common");
    const std::string ozmar = give(AssetKind::Ozmar, "Thor", "Common");
    std::string strangers;
    game.inspect([&](Call& call) {
        strangers =
            mintAsset(call, {.kind = AssetKind::Hero, .name = "Keops", .rarity = "Epic", .owner = "other"})
                .id;
    });

    // The lock lasts exactly 72 hours: one second short is refused, and the full time is enough.
    game.clock.advance(72h - 1s);
    EXPECT_TRUE(heroRefused(hero));
    game.clock.advance(1s);
    EXPECT_FALSE(heroRefused(hero));
    // These two were minted along with the hero, so their lock is over as well. What refuses them
    // is the kind of asset in one case and the owner in the other.
    EXPECT_TRUE(heroRefused(ozmar));
    EXPECT_TRUE(heroRefused(strangers));
}

TEST_F(InventoryTest, AHeroStaysBusyUntilReleasedButARestEndsByItself) {
    const std::string hero = give(AssetKind::Hero, "Ragnar", "Common");
    game.skip(72h);
    game.arrange([&](Call& call) {
        for (const std::string& id : {hero, std::string("0")}) markHeroBusy(call, id, call.now() + 1min);
    });
    // One minute beyond the busy time both heroes are still refused, so that time passing does not
    // free them. It takes markHeroResting to do so.
    game.skip(2min);
    EXPECT_TRUE(heroRefused(hero));
    EXPECT_TRUE(heroRefused("0"));
    EXPECT_EQ(inventory.totalHeroes.at(0).HeroesStatus, "1");
    EXPECT_EQ(inventory.FreeHeroe.Status, "1");

    game.arrange([&](Call& call) {
        for (const std::string& id : {hero, std::string("0")}) markHeroResting(call, id, call.now() + 1min);
    });
    // A rest shows as "4" on the owned hero but leaves the free hero at "0". The resting hero
    // already passes requireIdleHero, before its minute is over.
    EXPECT_EQ(inventory.totalHeroes.at(0).HeroesStatus, "4");
    EXPECT_EQ(inventory.FreeHeroe.Status, "0");
    EXPECT_FALSE(heroRefused(hero));

    game.skip(1min);
    game.await(game.get<Player>().getInventory());
    EXPECT_EQ(inventory.totalHeroes.at(0).HeroesStatus, "0");
}

TEST_F(InventoryTest, ExperienceRaisesLevelsUpToTheEndOfTheTable) {
    const std::string hero = give(AssetKind::Hero, "Ragnar", "Common");
    struct Step {
        int gained;
        std::string heroLevel, freeLevel, freeExperience;
    };
    const std::string most = std::to_string(inventory.expLevel.back());
    // The minted hero starts at 1000 and keeps a running total: 1000 + 999 + 1531 = 3530 is still
    // level 1, and one more point makes level 2. The free hero starts at 0 and keeps the
    // remainder: 999 + 1531 = 2530, less 1000 for the first level, leaves 1530. A negative gain
    // changes neither.
    for (const Step& step :
         {Step{999, "1", "1", "999"}, Step{1531, "1", "2", "1530"}, Step{1, "2", "2", "1531"},
          Step{-50, "2", "2", "1531"}, Step{16000, "4", "4", "4801"}}) {
        game.arrange([&](Call& call) {
            grantExperience(call, hero, step.gained);
            grantExperience(call, "0", step.gained);
        });
        EXPECT_EQ(inventory.totalHeroes.at(0).HeroesLevel, step.heroLevel) << step.gained;
        EXPECT_EQ(inventory.FreeHeroe.Level, step.freeLevel) << step.gained;
        EXPECT_EQ(inventory.FreeHeroe.Exp, step.freeExperience) << step.gained;
    }

    // INT_MAX on top of earlier gains does not fit an int, so the sum has to be capped at the last
    // table entry. The second grant lands on a hero that is already full.
    game.arrange([&](Call& call) {
        for (const std::string id : {hero.c_str(), hero.c_str(), "0", "0"})
            grantExperience(call, id, INT_MAX);
    });
    EXPECT_EQ(inventory.totalHeroes.at(0).HeroesLevel, "99");
    EXPECT_EQ(inventory.totalHeroes.at(0).HeroesExp, most);
    EXPECT_EQ(inventory.FreeHeroe.Level, "100");
    EXPECT_EQ(inventory.FreeHeroe.Exp, most);
}

TEST_F(InventoryTest, OnlySlottedOzmarsShareExperience) {
    const std::string slotted = give(AssetKind::Ozmar, "Zeus", "Common");
    const std::string onBuilding = give(AssetKind::Ozmar, "Odin", "Common");
    game.arrange([&](Call& call) {
        town(call).OzmarsSelected.IDSelected[1] = slotted;
        town(call).Building.Buildings[0].OzmarSelectedBuilding.IDSelected = onBuilding;
        // 1000 + 2531 = 3531 reaches level 2 exactly. The level kept in the slot must follow
        // within the same call, which is why it is checked before arrange returns.
        grantSlottedOzmarsExperience(call, 2531);
        EXPECT_EQ(town(call).OzmarsSelected.LevelSelected[1], "2");
    });
    ASSERT_THAT(inventory.totalOzmars, SizeIs(2));
    EXPECT_EQ(inventory.totalOzmars[0].OzmarsStatus, "1");
    EXPECT_EQ(inventory.totalOzmars[1].OzmarsStatus, "2");
    EXPECT_EQ(inventory.totalOzmars[1].OzmarsExp, "1000");
    EXPECT_EQ(inventory.FreeHeroe.Exp, "0");
}

TEST_F(InventoryTest, StickersCountOnceAndOnlyTheBestTrophyOfASeason) {
    game.arrange([](Call& call) {
        // Type 2 is granted twice, yet three shares of 5 come out for the three distinct types.
        for (const int type : {0, 2, 2, 4}) grantSticker(call, type);
        for (const char* name : {"Season 3 - TOP 20", "Season 3 - TOP 3", "Season 1 - TOP 40",
                                 "Season 2 - TOP 40", "Magic Coin - Season 5"}) {
            grantTrophy(call, name);
        }
    });
    const BonusData& bonus = game.get<Bonus>().GameBonusData;
    // Needs a list of at least four entries, since it copies exactly that many.
    const auto first = [](const std::vector<int>& shares) {
        return std::vector(shares.begin(), shares.begin() + 4);
    };
    EXPECT_THAT(first(bonus.SeasonalSticker), ElementsAre(0, 5, 0, 5));
    EXPECT_THAT(first(bonus.Trophies), ElementsAre(1, 0, 5, 0));
    EXPECT_EQ(bonus.SpecialStickers[0], 5);
    EXPECT_EQ(bonus.MagicCoin[0], 3);
    // The 9 is 1 + 5 from the trophies plus 3 from the coin.
    EXPECT_EQ(bonus.TotalBonus[Bonus::MissionGoldBonus], 9);
    EXPECT_EQ(bonus.TotalBonus[Bonus::PoblationBonus], 5);
}

} // namespace
} // namespace orvanta
