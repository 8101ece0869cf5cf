/*
 * Plays the Ozmars screens against the back end: putting an ozmar in a slot or on a building, the
 * bonuses that follow, and the requests that must be refused. Tests tap through the picker to see
 * what the client shows and prevents, and use the refusalTo and refusalOn helpers to send the same
 * kind of request directly, so the back end's own checks are tested too. A helper result of 0
 * means the request was accepted. Production is measured by running the clock, so those tests take
 * a usual figure before changing anything.
 */
#include "backend/collection/assets.h"
#include "city/buildings.h"
#include "city/research_rules.h"
#include "city/screens/building_upgrade.h"
#include "collection/picker_fixture.h"
#include "collection/screens/ozmars_menu.h"
#include "session/bonus.h"
#include "session/menu_id.h"
#include "session/menu_management.h"
#include "session/resources.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

class OzmarsTest : public Picking {
protected:
    // Slots beyond the first depend on the town's level or on research, so both are raised.
    void openAllSlots() {
        game.arrange([](Call& call) { town(call).User.CurrentLevel = 30; });
        research(ResearchId::OZMARS_SLOT, 1);
        research(ResearchId::OZMARS_SLOT_2, 1);
    }

    void research(int id, int level) {
        game.arrange([&](Call& call) {
            auto& researches = town(call).TotalDataResearch->TotalDataResearch;
            // The list may be shorter than the ids in use, so it is resized before it is indexed.
            researches.resize(ResearchId::COUNT);
            researches[id].currentLevel = level;
        });
    }

    /// Asks the back end for one slot, claiming a Legendary Isis whatever the id stands for.
    int refusalToSlot(int slot, const std::string& id) {
        // Starts from a copy of the client's slots: the other slots are sent as they are, and the
        // client's own state is not touched by the false claim.
        OzmarsSelectedData slots = ozmars.GameOzmarsData;
        fillSlot(slots, slot, {"Isis", id, "Legendary", "99"});
        return game.refusalOf("SelectOzmar", "ozmarJson", toJson(slots));
    }

    int refusalOnSawmill(const std::string& endpoint, const std::string& id) {
        return game.refusalOf(endpoint, "powerUpData", toJson(PowerUpBuilding{id, BuildingKind::WOOD}));
    }

    float woodInTenMinutes() {
        // With the store emptied first, the amount read at the end is what ten minutes produced.
        // Each use moves the clock on by that time.
        game.arrange([](Call& call) { town(call).Resources.ResourcesValue.at(Resource::WOOD) = 0; });
        game.skip(10min);
        // Changes nothing, but brings the client up to date with the back end before the amount is
        // read.
        game.arrange([](Call&) {});
        return game.get<Resources>().amount(Resource::WOOD);
    }

    void offerForSawmill(const std::string& id) {
        // The upgrade screen works on the selected building, so the choice must be made before it
        // opens.
        game.get<menuManagement>().currentBuildingSelected = BuildingKind::WOOD;
        game.tap("MenuActive", "BuildingUpgrade");
        game.tap("BuildingUpgrade", "selectOzmar");
        pick(id);
    }

    OzmarsMenu& menu = game.get<OzmarsMenu>();
    Bonus& bonus = game.get<Bonus>();
};

TEST_F(OzmarsTest, ASlottedOzmarRaisesProductionUntilItIsRemoved) {
    const std::string poseidon = ozmar("Poseidon", "Rare");
    const float usual = woodInTenMinutes();

    putInSlot(0, poseidon);
    EXPECT_EQ(
        game.network.lastBody("SelectOzmar"),
        R"({"ozmarJson":"{\"NameSelected\":[\"Poseidon\",\"\",\"\",\"\",\"\",\"\"],\"IDSelected\":[\")" +
            poseidon +
            R"(\",\"0\",\"0\",\"0\",\"0\",\"0\"],\"RaritySelected\":[\"Rare\",\"\",\"\",\"\",\"\",\"\"],)"
            R"(\"LevelSelected\":[\"1\",\"0\",\"0\",\"0\",\"0\",\"0\"]}"})");
    EXPECT_EQ(menu.ozmarSlots[0].BonusOzmarsText.text(), "Bonus Passive: 20% Wood Generation");
    EXPECT_NEAR(woodInTenMinutes(), usual * 1.2, 0.1);

    // 1000 + 3000 = 4000 is past the 3531 needed for level 2.
    game.arrange([&](Call& call) { grantExperience(call, poseidon, 3000); });
    EXPECT_EQ(menu.ozmarSlots[0].LevelText.text(), "Level 2");
    EXPECT_EQ(menu.ozmarSlots[0].BonusGoldOzmarsText.text(), "Bonus Gold: 60 %");
    EXPECT_EQ(bonus.total(Bonus::MissionGoldBonus), 60);

    game.tap("OzmarsMenu", "removeOzmar", 0);
    EXPECT_EQ(game.network.lastBody("RemoveOzmar"), R"({"strPosition":"0"})");
    EXPECT_TRUE(menu.ozmarSlots[0].addOzmar.active());
    EXPECT_EQ(menu.ozmarSlots[0].BonusOzmarsText.text(), "");
    EXPECT_EQ(inventory.findOzmar(poseidon)->OzmarsStatus, "0");
    // The production must fall back to the figure measured before the slot was filled, not just
    // the text disappear.
    EXPECT_NEAR(woodInTenMinutes(), usual, 0.1);
}

TEST_F(OzmarsTest, TheBackEndGivesThePassiveThatTheSlotShows) {
    putInSlot(0, ozmar("Isis", "Epic"));
    research(ResearchId::PASIVE_INCREASE, highestResearchLevel);
    const int passive = withBonus(50, bonus.total(Bonus::PasiveIncreaseBonus));
    // Makes sure that the research really adds something; with no increase, the comparisons below
    // would hold for the plain 50 as well.
    ASSERT_GT(passive, 50);
    EXPECT_EQ(menu.ozmarSlots[0].BonusOzmarsText.text(),
              fmt::format("Bonus Passive: {}% Research Speed", passive));
    EXPECT_EQ(bonus.GameBonusData.OzmarsBonus.at(Ozmars::OZMAR_RESEARCH_SPEED), passive);
}

TEST_F(OzmarsTest, EachSetOfACivilizationAddsGold) {
    openAllSlots();
    int slot = 0;
    // Three Nordics and three Greeks make two sets, and the second Zeus counts towards his. Gold
    // is 10 for each of the six ozmars and 10 for each set, 80 in all.
    for (const char* name : {"Thor", "Loki", "Odin", "Zeus", "Zeus", "Poseidon"})
        putInSlot(slot++, ozmar(name));
    EXPECT_EQ(menu.civilizationBonusText[0].text(), "-Greeks +10%");
    EXPECT_EQ(menu.civilizationBonusText[1].text(), "-Nordics +10%");
    EXPECT_EQ(bonus.GameBonusData.GoldBonusOzmars, 6 * 10 + 2 * 10);
    EXPECT_EQ(bonus.GameBonusData.OzmarsBonus.at(Ozmars::OZMAR_TRAINING_SPEED), 2 * 10);
    // Looking at four slots leaves out the last two, so one Greek and three Nordics are counted.
    EXPECT_THAT(summarizeSlots(ozmars.GameOzmarsData, 4).currentCivTotal, ElementsAre(1, 0, 3));

    // Two Greeks are no longer a set, so the Nordic line moves up to the first row and gold drops
    // to 50 + 10 = 60.
    game.tap("OzmarsMenu", "removeOzmar", 5);
    EXPECT_EQ(menu.civilizationBonusText[0].text(), "-Nordics +10%");
    EXPECT_EQ(menu.civilizationBonusText[1].text(), "");
    EXPECT_EQ(bonus.GameBonusData.GoldBonusOzmars, 5 * 10 + 10);
}

TEST_F(OzmarsTest, AClosedSlotARepeatAndAThirdOfAKindAreTurnedDown) {
    const std::vector isis{ozmar("Isis"), ozmar("Isis"), ozmar("Isis")};
    game.tap("MenuActive", "Ozmars");
    // Positions outside the six slots get the same answer as a closed one, and the menu stays
    // where it was.
    for (const int slot : {-1, 1, 6}) {
        game.tap("OzmarsMenu", "selectOzmar", slot);
        EXPECT_EQ(game.errorMenu(), "Ozmar Slot Locked: You need to increase level or research");
        EXPECT_EQ(openMenu(), MENU_OZMARS_SELECT);
    }
    EXPECT_EQ(refusalToSlot(1, isis[0]), Refusal::Conflict);

    openAllSlots();
    putInSlot(0, isis[0]);
    putInSlot(1, isis[1]);
    // The client stops the third Isis here; the same choice sent directly is refused by the back
    // end further down.
    putInSlot(2, isis[2]);
    EXPECT_EQ(game.errorMenu(), "Ozmar: There are already two chosen ozmars of the same type");
    // The picker does not list an ozmar already in a slot, so there is nothing to tap and the
    // method is called directly.
    game.await(picker.ozmarSelected("Isis", isis[0], "Common", "1"));
    EXPECT_EQ(game.errorMenu(), "Ozmar: Ozmar is already chosed");
    EXPECT_EQ(listed(), std::vector{isis[2]});
    EXPECT_EQ(refusalToSlot(2, isis[2]), Refusal::Conflict);
    EXPECT_EQ(refusalToSlot(2, isis[0]), Refusal::Conflict);
}

TEST_F(OzmarsTest, AFailedPickLeavesTheSlotEmptyAndThePickerOpen) {
    const std::string zeus = ozmar("Zeus");
    // A pick depends on both routes, and losing either must leave the slot empty. Restoring one
    // before the next round keeps a single fault at a time.
    for (const char* route : {"UpdateResources", "SelectOzmar"}) {
        game.network.disconnect(route);
        putInSlot(0, zeus);
        // Gives the cut-off call time to fail before the state is checked.
        game.advance(20s);
        EXPECT_EQ(ozmars.currentOzmarsSelected[0], Ozmars::NONE) << route;
        EXPECT_EQ(openMenu(), MENU_INVENTORY) << route;
        game.network.restore(route);
    }
}

TEST_F(OzmarsTest, TheBackEndBelievesOnlyTheLedger) {
    const std::string zeus = ozmar("Zeus");
    const std::string keops = hero("Keops");
    const std::string newArrival = give(AssetKind::Ozmar, "Loki", "Common");
    // The rival plays in the same world, so the foreign id belongs to a real ozmar and is refused
    // because of its owner.
    TestGame rival{game.world};
    rival.signInWithWallet();
    const std::string foreign = rival.get<Inventory>().totalOzmars.at(0).OzmarsID;
    const auto gold = game.gold();

    // Each id is wrong in one way: someone else's ozmar, the player's own hero, and an own ozmar
    // that is still locked.
    for (const std::string& id : {foreign, keops, newArrival}) {
        EXPECT_NE(refusalToSlot(0, id), 0) << id;
        EXPECT_NE(refusalOnSawmill("SetOzmarBuilding", id), 0) << id;
    }
    // The number after the semicolon is the reduction. The new arrival would qualify, but is sent
    // once without a number and once with 3, and both are refused.
    for (const std::string& id : {foreign + ";1", keops + ";1", newArrival, newArrival + ";3"}) {
        EXPECT_NE(game.refusalOf("ReduceTiemReceived", "idNFT", id), 0) << id;
    }
    EXPECT_EQ(game.refusalOf("SelectOzmar", "ozmarJson", "{}"), Refusal::BadRequest);
    EXPECT_EQ(game.refusalOf("RemoveOzmar", "strPosition", "6"), Refusal::BadRequest);
    EXPECT_EQ(game.refusalOf("SetOzmarBuilding", "powerUpData", toJson(PowerUpBuilding{zeus, 9})),
              Refusal::BadRequest);
    EXPECT_EQ(game.gold(), gold);

    // The request claims a Legendary Isis of level 99. It is accepted for the id alone, and the
    // slot stores the name, rarity and level on record.
    EXPECT_EQ(refusalToSlot(0, zeus), 0);
    game.inspect([](Call& call) {
        const SlottedOzmar stored = slotAt(town(call).OzmarsSelected, 0);
        EXPECT_THAT((std::array{stored.name, stored.rarity, stored.level}),
                    ElementsAre("Zeus", "Common", "1"));
    });
    // An ozmar in a slot cannot serve on a building at the same time.
    EXPECT_EQ(refusalOnSawmill("SetOzmarBuilding", zeus), Refusal::Conflict);
}

TEST_F(OzmarsTest, APowerUpIsPaidOnceAndStaysForThreeDays) {
    const std::string poseidon = ozmar("Poseidon", "Rare");
    const std::string loki = ozmar("Loki");
    const float usual = woodInTenMinutes();
    // One hundredth short of the price, so that both the client and the back end have to refuse.
    game.setGold(hundredths(250) - 1);
    offerForSawmill(poseidon);
    EXPECT_EQ(picker.textCostOzmarBuilding.text(), "250");
    game.tap("InventorySelect", "ozmarBuilding");
    EXPECT_EQ(game.errorMenu(), "Set Ozmar Building: Not enough gold");
    EXPECT_FALSE(picker.showOzmarBuildingCost.active());
    EXPECT_EQ(refusalOnSawmill("SetOzmarBuilding", poseidon), Refusal::NotEnoughGold);

    game.setGold(hundredths(250));
    pick(poseidon);
    game.tap("InventorySelect", "ozmarBuilding");
    EXPECT_EQ(game.gold(), 0);
    EXPECT_EQ(inventory.findOzmar(poseidon)->OzmarsStatus, "2");
    const int shown = game.get<BuildingUpgrade>().finalBonus;
    EXPECT_GE(shown, 15);
    EXPECT_NEAR(woodInTenMinutes(), withBonus(usual, shown), 0.1);

    // Plenty of gold, so a second charge would show. Repeating the request for the ozmar already
    // there is accepted free of charge, while another ozmar or an early removal is a conflict.
    game.setGold(hundredths(1000));
    EXPECT_EQ(refusalOnSawmill("SetOzmarBuilding", poseidon), 0);
    EXPECT_EQ(refusalOnSawmill("SetOzmarBuilding", loki), Refusal::Conflict);
    EXPECT_EQ(refusalOnSawmill("RemoveOzmarBuilding", poseidon), Refusal::Conflict);
    EXPECT_EQ(game.gold(), hundredths(1000));

    game.skip(powerUpLock);
    // Once the lock is over, removal still has to name the ozmar that is on the building.
    EXPECT_EQ(refusalOnSawmill("RemoveOzmarBuilding", loki), Refusal::Conflict);
    game.tap("BuildingUpgrade", "removeOzmar");
    EXPECT_EQ(inventory.findOzmar(poseidon)->OzmarsStatus, "0");
    EXPECT_EQ(game.get<Buildings>().building(BuildingKind::WOOD)->OzmarSelectedBuilding.QuantityBonus, 0);
}

} // namespace
} // namespace orvanta
