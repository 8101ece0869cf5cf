/*
 * Checks the backend side of a blend: a transaction that burns assets is written straight into the
 * world, then claimed by request or settled by the pending check. The fixture gives three equal
 * assets, burns them, sends the claim and lists what the player owns afterwards. A claim is
 * answered with a code or with the experience and its item, and the tests compare that answer with
 * the collection and the gold, so that a burn pays out once or is handed back.
 */
#include "backend/collection/assets.h"
#include "backend/town.h"
#include "collection/holdings.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

class BurnTest : public Holdings {
protected:
    std::vector<std::string> giveThree(int kind, const std::string& name, const std::string& rarity) {
        return {give(kind, name, rarity), give(kind, name, rarity), give(kind, name, rarity)};
    }

    // Burns in the name of the signed-in account without going through VerifyBlendTransfer, so the
    // burn stays open until a test claims or settles it.
    std::string burn(const std::vector<std::string>& ids) {
        std::string transaction;
        game.inspect([&](Call& call) { transaction = transact(call, accountOf(call), {.burns = ids}); });
        return transaction;
    }

    // The doubled braces are fmt escapes for the single braces of the JSON body. Kind, step and
    // tab are the player's claim and may differ from what was really burned.
    std::string verify(const std::string& transaction, int kind, int step, int tab) {
        return game.send(
            "VerifyBlendTransfer", "burnInput",
            fmt::format(R"({{"transactionID":"{}","typeNFT":{},"rarityNFT":{},"typeOzmarHero":{}}})",
                        transaction, kind, step, tab));
    }

    /// "Rarity Name Experience" of each Ozmar and hero.
    std::vector<std::string> owned() {
        const auto inventory = fromJson<InventoryJson>(game.send("UpdateInventory"));
        std::vector<std::string> lines;
        for (const OzmarsInv& ozmar : inventory.Ozmars) {
            lines.push_back(
                fmt::format("{} {} {}", ozmar.OzmarsRarity, ozmar.OzmarsInventory, ozmar.OzmarsExp));
        }
        for (const Heroes& hero : inventory.Heroes) {
            lines.push_back(fmt::format("{} {} {}", hero.HeroesRarity, hero.HeroesInventory, hero.HeroesExp));
        }
        return lines;
    }

    const std::int64_t startingGold = game.gold();
};

TEST_F(BurnTest, ABurnGivesTheNextRarityAndItsExperienceOnce) {
    const auto heroes = giveThree(AssetKind::Hero, "Keops", "Uncommon");
    // The experience of a burned hero is not lost: these 35 are part of the 1535 in the reply,
    // while the new hero starts at 1000 whatever the burned ones held.
    game.inspect([&](Call& call) { grantExperience(call, heroes[1], 35); });
    const std::string transaction = burn(heroes);

    EXPECT_EQ(verify(transaction, 3, 2, 2),
              R"(1535;{"TotalDResources":[],"TotalDChests":[],"TotalDTokens":[],"TotalDPowers":[],)"
              R"("TotalDExp":[{"expQuantity":1535,"expId":"1"}]})");
    // Neither a repeated claim nor the pending check may pay again, so there is one hero and the
    // fee of 50'000 is taken once.
    EXPECT_EQ(verify(transaction, 3, 2, 2), "2");
    game.send("VerifyPendingBlend");
    EXPECT_THAT(owned(), ElementsAre("Rare Keops 1000"));
    EXPECT_EQ(game.gold(), startingGold - 50'000);
}

TEST_F(BurnTest, AnUnverifiedBurnIsSettledAtTheFirstStartWithEnoughGold) {
    burn(giveThree(AssetKind::Ozmar, "Thor", "Common"));
    // One short of the fee: the burned assets are gone and nothing replaces them, but the burn
    // must stay open for the next start.
    game.setGold(24'999);
    game.restart();
    game.signInAsGuest();
    EXPECT_THAT(owned(), ElementsAre());

    game.setGold(25'000);
    game.restart();
    game.signInAsGuest();
    EXPECT_THAT(owned(), ElementsAre("Uncommon Thor 1000"));
    EXPECT_EQ(game.gold(), 0);
}

TEST_F(BurnTest, AFalseClaimGainsNothingAndLeavesTheBurnOpen) {
    const std::string transaction = burn(giveThree(AssetKind::Ozmar, "Thor", "Common"));
    EXPECT_EQ(verify("unknown", 7, 1, 1), "1");
    // Each claim differs from the burn in one value: the kind, then the rarity, then the tab. All
    // get code 3, unlike the unknown transaction with its code 1.
    EXPECT_THAT((std::vector{verify(transaction, 6, 1, 1), verify(transaction, 7, 3, 1),
                             verify(transaction, 7, 1, 2)}),
                Each("3"));

    // A second game in the same world, signed in as another player, who can't claim this burn even
    // with the right values.
    TestGame thief{game.world};
    thief.signInAsGuest();
    EXPECT_EQ(thief.send("VerifyBlendTransfer", "burnInput",
                         R"({"transactionID":")" + transaction +
                             R"(","typeNFT":7,"rarityNFT":1,"typeOzmarHero":1})"),
              "3");

    EXPECT_THAT(verify(transaction, 7, 1, 1), StartsWith("500;"));
}

TEST_F(BurnTest, ABurnAgainstTheRecipeIsHandedBack) {
    const auto ozmar = [&](const char* name, const char* rarity) {
        return give(AssetKind::Ozmar, name, rarity);
    };
    const auto slotted = giveThree(AssetKind::Ozmar, "Zeus", "Common");
    const auto away = giveThree(AssetKind::Hero, "Harald", "Common");
    // In order: too few, mixed rarities, mixed kinds, three equal Epic ones, one Ozmar in a slot
    // and one hero who is busy.
    const std::vector<std::vector<std::string>> burns{
        {ozmar("Loki", "Rare"), ozmar("Loki", "Rare")},
        {ozmar("Loki", "Rare"), ozmar("Loki", "Rare"), ozmar("Loki", "Common")},
        {ozmar("Loki", "Rare"), ozmar("Loki", "Rare"), ozmar("Odin", "Rare")},
        giveThree(AssetKind::Ozmar, "Isis", "Epic"),
        slotted,
        away,
    };
    game.inspect([&](Call& call) {
        town(call).OzmarsSelected.IDSelected[0] = slotted[2];
        grantExperience(call, slotted[2], 77);
        markHeroBusy(call, away[1], call.now() + 1h);
    });
    // Taken after the 77 experience were granted, so the returned Ozmar must still have them.
    const std::vector<std::string> before = owned();

    for (const auto& ids : burns) burn(ids);
    game.send("VerifyPendingBlend");
    // The second run must find nothing left to return, or the assets would be doubled.
    game.send("VerifyPendingBlend");
    EXPECT_THAT(owned(), testing::UnorderedElementsAreArray(before));
    EXPECT_EQ(game.gold(), startingGold);
    // The Ozmar comes back to the collection but not to its slot, which reads "0" like the others.
    game.inspect([](Call& call) { EXPECT_THAT(town(call).OzmarsSelected.IDSelected, Each("0")); });
}

} // namespace
} // namespace orvanta
