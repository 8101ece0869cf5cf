/*
 * Covers researches from the pricing and refusal rules up to the screens of the research tree. The
 * rule tests pass plain values to free functions. The screen tests tap through a whole game: an
 * entry of the tree leads to the panel that starts a research, to the speed-up menu if it is
 * running, or to the lock hints. They then compare the screens with the back end, which is also
 * called directly to show that it refuses on its own what the screens would not offer.
 */
#include "backend/town.h"
#include "city/building_rules.h"
#include "city/research.h"
#include "city/screens/research_info.h"
#include "city/screens/research_locked.h"
#include "city/screens/research_main.h"
#include "city/screens/research_reduce_menu.h"
#include "city/screens/research_selected.h"
#include "city/training.h"
#include "collection/ozmars.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/resources.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::ElementsAre;

// The town stores level 1 for a slot research, while the client's copy reads 10, the level at
// which an ordinary research is complete. The slot counts of Training and Ozmars have to follow
// from the same data.
TEST(Research, ASlotResearchShowsAsCompleteAndOpensItsSlot) {
    TestGame game;
    game.signInAsGuest();
    game.arrange([](Call& call) {
        std::vector<ResearchData>& researches = town(call).TotalDataResearch->TotalDataResearch;
        for (const int id : {Research::BARRACKS_SLOT, Research::OZMARS_SLOT, Research::OZMARS_SLOT_2}) {
            researches[id].currentLevel = 1;
        }
    });
    // The client's lists and slot counts are read only after a frame has run on the changed town.
    game.frame();
    EXPECT_EQ(game.get<Research>().totalResearch[Research::BARRACKS_SLOT].currentLevel, 10);
    EXPECT_EQ(game.get<Training>().numSlots, 2);
    EXPECT_EQ(game.get<Ozmars>().slotsOzmarsUnlocked, 3);
}

// Builds a full list of records, since researchAvailable looks up prerequisites by id, and
// collects the accepted ids in rising order.
std::vector<int> available(const std::map<int, int>& levels, int buildingLevel) {
    std::vector<ResearchData> researches(ResearchId::COUNT);
    for (const auto [id, level] : levels) researches[id].currentLevel = level;
    std::vector<int> ids;
    for (int id = 0; id < ResearchId::COUNT; ++id) {
        if (researchAvailable(researches, id, openResearchTier(buildingLevel))) ids.push_back(id);
    }
    return ids;
}

TEST(ResearchRules, AResearchNeedsItsTierAndAllItsPrerequisites) {
    const std::map<int, int> levels{{0, 5}, {1, 10}, {2, 4}, {3, 5}};
    EXPECT_THAT(available(levels, 4), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(available(levels, 5), ElementsAre(0, 1, 2, 3, 4));
    // One level of BARRACKS_SLOT is enough to open 26 and 27, while 0 to 3 are listed with no
    // other research done.
    EXPECT_THAT(available({{ResearchId::BARRACKS_SLOT, 1}}, 20), ElementsAre(0, 1, 2, 3, 26, 27));
}

TEST(ResearchRules, WorkedPrices) {
    // The price is one gold plus one for each full minute left: 59 seconds cost 1, 60 cost 2, and
    // an hour costs 61. A finish time already past counts as no time left, so -90 still costs 1.
    for (const auto& [seconds, gold] :
         {std::pair{-90, 1}, {59, 1}, {60, 2}, {119, 2}, {120, 3}, {3600, 61}}) {
        EXPECT_EQ(speedUpPrice({.researchFinishTime = Instant{std::chrono::seconds{seconds}}}, {}), gold);
    }
    BonusData bonus{.TotalBonus = std::vector<int>(BonusKind::COUNT)};
    bonus.TotalBonus[BonusKind::ResearchCostBonus] = 10;
    // Ten percent off 33 leaves 29.7, which is cut to 29. The cost bonus does not touch the
    // duration.
    const ResearchCost cost = researchCost({.researchTime = 33, .researchGoldCost = 33}, bonus);
    EXPECT_EQ(cost.gold, 29);
    EXPECT_EQ(cost.seconds, 33);
}

TEST(ResearchRules, Refusals) {
    // The balance is in hundredths of gold, so 29 gold need 2900 and 2899 falls short.
    const ResearchCost cost{.wood = 10, .gold = 29};
    // The order of the checks matters here: a running research is reported before a complete one,
    // a complete one before missing gold, and gold before wood. Premium allows a second research
    // at the same time but not a third.
    const std::pair<ResearchSituation, std::string_view> cases[] = {
        {{.complete = true, .researchesRunning = 1}, "There's already a research running"},
        {{.researchesRunning = 2, .premium = true}, "There's already a research running"},
        {{.researchesRunning = 1, .premium = true}, ""},
        {{.complete = true, .cost = cost}, "Max. level reached"},
        {{.cost = cost, .balance = 2899}, "Not enough gold"},
        {{.cost = cost, .wood = 9.9F, .balance = 2900}, "Not enough wood"},
        {{.cost = cost, .wood = 10, .balance = 2900}, ""},
    };
    for (const auto& [situation, message] : cases) {
        // A default refusal has an empty message, so an empty string in the table means that the
        // research may start.
        EXPECT_EQ(researchRefusal(situation).value_or(ResearchRefusal{}).message, message);
    }
}

// Signs in and opens the research building before each test. Deriving from ResearchId lets the
// tests use the research names without a prefix.
class ResearchScreens : public testing::Test, public ResearchId {
protected:
    ResearchScreens() {
        game.signInAsGuest();
        game.tap("MenuActive", "BuildingResearch");
    }

    ResearchMain& tree() { return game.get<ResearchMain>(); }
    // Reads the client's copy, not the back end's; an id outside the list throws.
    const ResearchData& record(int id) { return game.get<Research>().totalResearch.at(id); }

    void start(int id) {
        game.tap(tree().entries[id]);
        game.tap("ResearchSelected", "startResearch");
    }

    // Expects the research to be running, because only then does its entry lead to the speed-up
    // menu. The purchase is confirmed on ResearchMain, and closing the menu afterwards leaves the
    // gold offer as the purchase left it.
    void buySpeedUp(int id) {
        game.tap(tree().entries[id]);
        game.tap(game.get<ResearchReduceMenu>().speedUpButton);
        game.tap("ResearchMain", "reduceTime");
        game.tap("ResearchReduceMenu", "close");
    }

    // Writes the levels straight into the town, so no cost, time or prerequisite applies.
    void setLevels(const std::map<int, int>& levels) {
        game.arrange([&](Call& call) {
            for (const auto& [id, level] : levels)
                town(call).TotalDataResearch->TotalDataResearch[id].currentLevel = level;
        });
    }

    TestGame game;
};

TEST_F(ResearchScreens, ALevelCostsWhatWasShownAndRaisesItsBonusOnce) {
    const std::int64_t gold = game.gold();
    start(WAREHOUSE_SIZE);
    const auto& panel = game.get<ResearchSelected>();
    // Gold is held in hundredths, hence the division before it is compared with the price on the
    // panel.
    EXPECT_EQ(std::to_string((gold - game.gold()) / 100), panel.GoldCost.text());
    EXPECT_EQ(formatNumber(350 - game.get<Resources>().amount(Resource::WOOD)), panel.WoodCost.text());
    // While a research runs, its entry shows the time in place of the level.
    EXPECT_EQ(tree().entries[WAREHOUSE_SIZE].currentLevelResearch.text(), panel.TimeCost.text());
    EXPECT_EQ(game.get<MenuActive>().MenuSelected, MenuId::MENU_BUILDING_RESEARCH);

    start(ARMY_SIZE);
    EXPECT_EQ(game.errorMenu(), "Research running: There's already a research running");
    // Asking to finish too early must change nothing. The refusal that follows proves that the
    // research is still running.
    game.send("FinishResearch", "researchJson", WAREHOUSE_SIZE);
    EXPECT_EQ(game.refusalOf("SetResearch", "researchJson", ARMY_SIZE), 409);

    game.advance(1min);
    EXPECT_EQ(game.network.count("FinishResearch"), 2) << "the early one, and the game's";
    // Finishing once more after the game has done so must not raise the level again: it stays at
    // 1, with one bonus of 5 percent, and the warehouse at 500 + 25 = 525.
    game.await(game.get<Research>().FinishResearchCode(WAREHOUSE_SIZE));
    game.frame();
    EXPECT_EQ(tree().entries[WAREHOUSE_SIZE].currentLevelResearch.text(), "<color=#F8913F>1</color> / 10");
    EXPECT_EQ(game.get<Bonus>().GameBonusData.ResearchBonus[BonusKind::WarehouseBonus], 5);
    EXPECT_EQ(game.get<Resources>().GameResourcesData.WarehouseSize, 525);

    game.tap("ResearchMain", "showInfoResearch", WAREHOUSE_SIZE);
    // Index 9 holds level 10, and ten levels of 5 percent make 50.
    EXPECT_EQ(game.get<ResearchInfo>().bonusText[9].text(), "Level 10 : 50%");
}

TEST_F(ResearchScreens, ASpeedUpChargesItsPriceOnlyWhileThereIsTimeToSave) {
    start(ARMY_SIZE);
    // An hour left fixes the price at 60 + 1 = 61 gold, so 30 gold are too few and 100 are enough.
    game.arrange([](Call& call) {
        town(call).TotalDataResearch->TotalDataResearch[ARMY_SIZE].researchFinishTime = call.now() + 1h;
    });
    game.setGold(hundredths(30));
    buySpeedUp(ARMY_SIZE);
    EXPECT_EQ(game.errorMenu(), "Reduce Cost: Not enough gold");
    // The back end refuses the same purchase by itself, with its own code for missing gold.
    EXPECT_EQ(game.refusalOf("ReduceResearch", "researchJson", ARMY_SIZE), 10001);

    game.setGold(hundredths(100));
    buySpeedUp(ARMY_SIZE);
    // The first purchase left no time to save, so this second call must be free: 100 - 61 = 39
    // gold remain and the level is still 1.
    game.await(game.get<Research>().ReduceResearchCode(ARMY_SIZE));
    EXPECT_EQ(game.gold(), hundredths(100 - 61));
    EXPECT_EQ(record(ARMY_SIZE).currentLevel, 1);
}

TEST_F(ResearchScreens, ASpeedUpThatFailsLeavesItsOfferOpen) {
    start(ARMY_SIZE);
    // An empty reply stands for a call that failed; the offer has to stay open so that the player
    // can try again.
    game.network.reply("ReduceResearch", "");
    buySpeedUp(ARMY_SIZE);
    EXPECT_TRUE(tree().spendGoldMenu.active());
}

TEST_F(ResearchScreens, TheBackEndRefusesWhatTheTreeDoesNotOffer) {
    setLevels({{ARMY_SIZE, 10}, {TRAINING_SPEED, 5}});
    // ARMY_SIZE is at its maximum, and MISSION_SPEED has its prerequisites but lacks the building
    // level, so both conflict with the state (409). COUNT and -1 are no research at all (400).
    for (const auto& [id, code] :
         {std::pair<int, int>{ARMY_SIZE, 409}, {MISSION_SPEED, 409}, {COUNT, 400}, {-1, 400}}) {
        EXPECT_EQ(game.refusalOf("SetResearch", "researchJson", id), code) << id;
    }
    game.arrange([](Call& call) {
        town(call).PremiumFeatures = {PremiumKind::RESEARCH, call.now() + 1h, MissionStatus::RUNNING};
    });
    // Code 0 means accepted. The second POBLATION is refused although premium still has a place
    // free, because it is already running; TRAINING_SPEED is refused because two others are.
    const std::pair<int, int> starts[] = {
        {POBLATION, 0}, {POBLATION, 409}, {WAREHOUSE_SIZE, 0}, {TRAINING_SPEED, 409}};
    for (const auto& [id, code] : starts)
        EXPECT_EQ(game.refusalOf("SetResearch", "researchJson", id), code) << id;
}

TEST_F(ResearchScreens, LockedHintsNameWhatIsMissing) {
    // The levels are picked to hit the edges: MISSION_SPEED at 4 is one short of what
    // DEFENSE_BONUS needs, while BARRACKS_SLOT at 1 already satisfies IRON_GEN, whose first hint
    // is therefore empty.
    setLevels({{WAREHOUSE_SIZE, 5}, {MISSION_SPEED, 4}, {ARMY_SIZE_2, 5}, {BARRACKS_SLOT, 1}});
    const std::tuple<int, std::string_view, std::string_view> cases[] = {
        {MISSION_SPEED, "Level 5 Army Size & Training Speed", "Level 5 Research building"},
        {BUILDING_SPEED, "Level 5 Population", "Level 5 Research building"},
        {DEFENSE_BONUS, "Level 5 Mission Speed", "Level 5 Research building"},
        {RESARCH_COST, "Level 5 Wood Gen  & Power Cost", "Level 15 Research building"},
        {RESOURCE_CHANCE_2, "", "Level 15 Research building"},
        {IRON_GEN, "", "Level 20 Research building"},
    };
    for (const auto& [id, researches, building] : cases) {
        game.tap(tree().entries[id]);
        EXPECT_EQ(game.get<ResearchLocked>().locked_1.text(), researches);
        EXPECT_EQ(game.get<ResearchLocked>().locked_2.text(), building);
        game.tap("MenuActive", "Close");
    }
    for (const auto& link : tree().links) EXPECT_EQ(link.state().height, 1) << "a line would cross a row";
}

TEST_F(ResearchScreens, ResearchingThroughTheTreeOpensABarracksSlot) {
    game.setGold(hundredths(100'000));
    game.arrange([](Call& call) {
        // Level 20 is the highest building level named by the lock hints above, so from here on
        // only prerequisites can keep an entry locked.
        town(call).Building.Buildings[BuildingKind::RESEARCH].BuildingLevel = 20;
        grantResource(call, Resource::WOOD, 100'000);
    });
    for (int id = 0; id < MISSION_HONOR; ++id) {
        for (int level = 0; level < prerequisiteLevel; ++level) {
            // Checked before each level, including the very last, so the slot cannot open until
            // every research in the loop has reached the prerequisite level.
            EXPECT_TRUE(tree().entries[BARRACKS_SLOT].lockedResearch.active());
            start(id);
            // Buying the rest of the time completes the level at once; otherwise the next start
            // would be refused because a research is running.
            buySpeedUp(id);
        }
        ASSERT_EQ(record(id).currentLevel, prerequisiteLevel) << id;
    }
    EXPECT_TRUE(tree().entries[OZMARS_SLOT].lockedResearch.active());
    EXPECT_EQ(tree().entries[BARRACKS_SLOT].currentLevelResearch.text(), "<color=#F8913F>0</color> / 1");
    start(BARRACKS_SLOT);
    // The last research is left to end by itself, which also covers completion by time instead of
    // by purchase.
    game.skip(12h);

    EXPECT_EQ(tree().entries[BARRACKS_SLOT].currentLevelResearch.text(), "<color=#F8913F>1</color> / 1");
    EXPECT_FALSE(tree().entries[IRON_GEN].lockedResearch.active());
    EXPECT_EQ(game.get<Training>().numSlots, 2);
    // A newcomer needs 10 seconds per militia; the researches done in the loop bring this down to
    // 8.
    EXPECT_EQ(game.get<Training>().GameTrainingData.TimePerTroop, 8);
    start(BARRACKS_SLOT);
    EXPECT_EQ(game.errorMenu(), "Research Level Max.: Max. level reached");
}

} // namespace
} // namespace orvanta
