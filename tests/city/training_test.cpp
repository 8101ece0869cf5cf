/*
 * Follows the troop queue of the barracks through its rules, its panel and the back end. The
 * client trains second by second on its own copy, and an order given in the panel reaches the back
 * end only when the panel closes. The back end works out the time that has passed by itself, so
 * many tests compare queue(), the client's copy, with stored(), a fresh answer from the back end.
 * Two tests at the end cover the weekly militia offer and the countdown of a power.
 */
#include "backend/balance.h"
#include "backend/collection/assets.h"
#include "backend/town.h"
#include "city/black_market.h"
#include "city/building_rules.h"
#include "city/screens/building_training.h"
#include "city/shop.h"
#include "city/training.h"
#include "session/menu_active.h"
#include "session/resources.h"
#include "session/utility.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::StartsWith;
using Numbers = std::vector<int>;

// Slots count troop types from 1 and use 0 for an empty slot. Lists indexed by type start at 0,
// which is why the tests subtract one there.
constexpr int militia = 1;
constexpr int hoplite = 2;
constexpr int minotaur = 8;

// Fills up with zeros to the full slot count, the form in which queues are compared; a longer list
// would be cut.
Numbers padded(Numbers numbers, int size = trainingSlotCount) {
    numbers.resize(size);
    return numbers;
}

TEST(TrainingRules, SlotsOpenWithTheBarracksAndNeverPassSixteen) {
    // From 30 to 33 three levels add one slot, but the two levels up to 35 add another.
    for (const auto [level, slots] : {std::pair{0, 0}, {1, 1}, {30, 11}, {33, 12}, {35, 13}}) {
        EXPECT_EQ(openTrainingSlots(level, 0, false), slots) << level;
    }
    EXPECT_EQ(openTrainingSlots(3, 1, true), 5);
    EXPECT_EQ(openTrainingSlots(35, 2, true), 16);
}

// Runs one training second for each row and compares the queue, the stock and the troops. Each
// troop costs 5 and takes 60 seconds. The stock lists gold, iron, wood and food, and the town has
// room for one troop.
TEST(TrainingRules, OneSecond) {
    struct Case {
        const char* name;
        Numbers types, quantities, timers;
        std::vector<float> stock;
        Numbers quantitiesAfter, timersAfter;
        std::vector<float> stockAfter;
        int trained;
    };
    // A timer at 1 falls due in this second. Type 7 then pays 5 food and half of that in iron, cut
    // to 2: iron goes from 9 to 7 and food from 9 to 4. Type 8 pays 5 of iron, wood and food. If
    // anything is short, nothing is paid and the timer waits at 1. A quantity of 9999 never goes
    // down.
    const Case cases[] = {
        {"counts down unpaid", {1}, {2}, {2}, {0, 9, 9, 9}, {2}, {1}, {0, 9, 9, 9}, 0},
        {"pays half in iron", {7}, {2}, {1}, {0, 9, 9, 9}, {1}, {60}, {0, 7, 9, 4}, 1},
        {"monsters take wood", {8}, {9999}, {1}, {0, 9, 9, 9}, {9999}, {60}, {0, 4, 4, 4}, 1},
        {"others ask for no wood", {7}, {2}, {1}, {0, 9, -5, 9}, {1}, {60}, {0, 7, -5, 4}, 1},
        {"all or nothing", {10}, {1}, {1}, {0, 9, 4, 9}, {1}, {1}, {0, 9, 4, 9}, 0},
        {"lower slot first", {1, 1}, {1, 1}, {1, 1}, {0, 9, 0, 9}, {0, 1}, {60, 1}, {0, 7, 0, 4}, 1},
        {"past the limit", {1, 2}, {1, 1}, {1, 1}, {0, 9, 0, 10}, {0, 0}, {60, 60}, {0, 5, 0, 0}, 2},
        {"no valid type", {0, 11}, {1, 1}, {1, 1}, {0, 9, 9, 9}, {1, 1}, {60, 60}, {0, 9, 9, 9}, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // These are the types, the cost per troop, the quantities, the time per troop and the
        // timers, in the order of the fields.
        TrainingData training{row.types, 5, row.quantities, 60, row.timers};
        // The rows give only the slots they use; this brings the lists to full length before the
        // training step works on them.
        completeQueue(training);
        // The limit of one is compared with the town as it was before the second, so two slots due
        // together may both deliver and end at two.
        ResourcesData resources{.ResourcesValue = row.stock, .TotalPoblation = 1};
        trainOneSecond(training, resources, firstSlots(static_cast<int>(row.types.size())));
        EXPECT_EQ(training.QuantityTroops, padded(row.quantitiesAfter));
        EXPECT_EQ(training.CurrentTimePerTroop, padded(row.timersAfter));
        EXPECT_EQ(resources.ResourcesValue, row.stockAfter);
        EXPECT_EQ(countTroops(training.TotalTypeTroops), row.trained);
    }
}

TEST(TrainingRules, ATownThatIsFullTrainsNoMore) {
    // With a limit of 5, four troops leave room for one more, while 5 and 6 leave none.
    for (const auto [inCity, trained] : {std::pair{4, 1}, {5, 0}, {6, 0}}) {
        SCOPED_TRACE(inCity);
        TrainingData training{.SelectedTroops = {militia},
                              .CostPerTroops = 5,
                              .QuantityTroops = {1},
                              .TimePerTroop = 60,
                              .CurrentTimePerTroop = {1},
                              .TroopsInCity = inCity};
        completeQueue(training);
        ResourcesData resources{.ResourcesValue = {0, 9, 9, 9}, .TotalPoblation = 5};
        trainOneSecond(training, resources, firstSlots(1));
        EXPECT_EQ(countTroops(training.TotalTypeTroops), trained);
    }
}

class Barracks : public testing::Test {
protected:
    Barracks() { game.signInAsGuest(); }

    BuildingTraining& panel() { return game.get<BuildingTraining>(); }
    // This is the client's own copy and can be changed in place, which the back end does not
    // notice.
    TrainingData& queue() { return game.get<Training>().GameTrainingData; }
    void open() { game.tap("MenuActive", "BuildingTraining"); }
    void close() { game.tap("MenuActive", "Close"); }
    void tap(std::string_view handler, auto... arguments) {
        game.tap("BuildingTraining", handler, arguments...);
    }

    void raise(int building, int level) {
        game.arrange([&](Call& call) { town(call).Building.Buildings.at(building).BuildingLevel = level; });
    }

    // Slots are numbered from 1, and the slot has to be selected before the troop is tapped.
    void fill(int slot, int type) {
        tap("selectedSlot", slot);
        game.tap(panel().troops[type - 1]);
    }

    void enter(const std::string& amount) {
        panel().input.edit(amount);
        tap("setCustomQuantity");
    }

    // Filling a slot clears the selection, so the slot is selected again before the amount is
    // entered.
    void order(int slot, int quantity) {
        fill(slot, militia);
        tap("selectedSlot", slot);
        enter(std::to_string(quantity));
    }

    // Sends a queue to the back end without the panel and its checks, and returns the queue that
    // the back end accepted.
    TrainingData upload(Numbers types, Numbers quantities, Numbers timers = {}) {
        const trainingTroops sent{padded(std::move(types)), padded(std::move(quantities)),
                                  padded(std::move(timers))};
        return fromJson<TotalPlayerDataJson>(game.send("SetTroopTraining", "trainingJson", toJson(sent)))
            .Training;
    }

    TrainingData stored() { return fromJson<TotalPlayerDataJson>(game.send("GetResources")).Training; }

    TestGame game;
};

TEST_F(Barracks, ANewcomerHasTenMilitiaWithinTwoMinutes) {
    open();
    order(1, 10);
    // Time passes while the panel is open, but the order has not been uploaded, so nothing may be
    // trained yet.
    game.advance(25s);
    EXPECT_EQ(queue().TroopsInCity, 0) << "the back end would take these back";
    EXPECT_EQ(game.network.count("SetTroopTraining"), 0);
    close();
    EXPECT_THAT(
        game.network.lastBody("SetTroopTraining"),
        StartsWith(R"({"trainingJson":"{\"currentTroopsSlot\":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
                   R"(\"quantityTroops\":[10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],\"remainingTime\":[10,)"));

    open();
    // One militia takes 10 seconds, so after 17 the first is done and the second has 3 left, which
    // is 0.3 on the slider.
    game.advance(17s);
    EXPECT_EQ(panel().slots[0].TimerText.text(), "00:00:03");
    EXPECT_FLOAT_EQ(panel().slots[0].timerSlider.value(), 0.3F);
    EXPECT_EQ(panel().CurentTroopsAndMaxSize.text(), "<color=#F8913F>1</color> / 15");
    close();
    // That makes 117 seconds in all, and ten militia need 100.
    game.advance(100s);
    EXPECT_EQ(queue().TroopsInCity, 10);
    EXPECT_EQ(stored().TroopsInCity, 10);
}

TEST_F(Barracks, TroopsAddedToARunningSlotAreNotLostWhileThePanelStaysOpen) {
    open();
    order(1, 2);
    close();
    open();
    // The uploaded order of two keeps running in the back end while the new amount exists only in
    // the panel.
    enter("6");
    game.advance(1min);
    EXPECT_EQ(queue().TroopsInCity, stored().TroopsInCity);
    EXPECT_EQ(panel().slots[0].status.text(), "Starts on close");
    close();
    game.advance(1min);
    // The two troops trained in the meantime count towards the six; they are not added on top.
    EXPECT_EQ(queue().TroopsInCity, 6);
    EXPECT_EQ(stored().TroopsInCity, 6);
}

TEST_F(Barracks, ASnapshotReplacesAnOrderThatWasNotUploadedAndTheOldOneGoesOn) {
    open();
    order(1, 2);
    close();
    open();
    enter("0");
    enter("9");
    // The snapshot carries the queue as the back end knows it and overwrites the 9 that was never
    // uploaded, so the order of two is completed.
    game.await(game.get<Resources>().updateResources());
    game.advance(1min);
    EXPECT_EQ(queue().TroopsInCity, 2);
}

TEST_F(Barracks, AnHourAwayTrainsWhatAnOpenGameDoes) {
    // Level 6 opens three slots, one for each order, and the larger housing keeps the town from
    // filling up before the food is gone.
    raise(BuildingKind::BARRACKS, 6);
    raise(BuildingKind::HOUSING, 10);
    open();
    order(1, 4);
    order(2, 500);
    order(3, 500);
    close();
    // Moving in single seconds makes the client train step by step; signing in again later makes
    // the back end account for the whole hour at once.
    for (int second = 0; second < 3600; ++second) game.advance(1s);
    const TrainingData watched = queue();
    const ResourcesData left = game.get<Resources>().GameResourcesData;
    // The hour supplies 350 + 720 = 1070 food, and the division drops what is too little for
    // another troop. If the queue or the room ran out first, the comparison below would prove
    // less.
    ASSERT_EQ(watched.TroopsInCity, (350 + 12 * 60) / watched.CostPerTroops) << "food is what runs short";

    game.restart();
    game.signInAsGuest();
    // Comparing the serialized forms covers all the fields that are sent, timers and stock
    // included.
    EXPECT_EQ(toJson(queue()), toJson(watched));
    EXPECT_EQ(toJson(game.get<Resources>().GameResourcesData), toJson(left));
}

TEST_F(Barracks, ADayInTheBackgroundTakesOneFrameAndMonthsAwayFillTheTown) {
    upload({militia}, {endlessTraining});
    game.await(game.get<Resources>().updateResources());
    // Only the clock moves here, so the single frame that follows has to catch up on the whole
    // day.
    game.clock.advance(24h);
    game.scene().frame();
    EXPECT_EQ(queue().TroopsInCity, 500 / balance::city::troopFoodCost);

    // After 200 days the town is full at 15, the endless order is still endless, and the food has
    // risen again to its limit of 500.
    game.restart(24h * 200);
    game.signInAsGuest();
    EXPECT_EQ(queue().TroopsInCity, 15);
    EXPECT_EQ(queue().QuantityTroops[0], endlessTraining);
    EXPECT_EQ(game.get<Resources>().amount(Resource::FOOD), 500);
}

TEST_F(Barracks, ACheatingQueueGainsNothing) {
    raise(BuildingKind::BARRACKS, 9);
    // Level 9 opens four slots. The minotaur and the hoplite lack their collectible, 77 is no
    // type, and the fifth slot is closed, so the first slot alone survives. Its timer of 1 second
    // is put back to the full time.
    const TrainingData taken =
        upload({militia, minotaur, 77, hoplite, militia}, {5, 5, 5, 5, 5}, {1, 1, 1, 1, 1});
    EXPECT_EQ(taken.SelectedTroops, padded({militia}));
    EXPECT_EQ(taken.QuantityTroops, padded({5}));
    EXPECT_EQ(taken.CurrentTimePerTroop[0], taken.TimePerTroop);

    game.advance(3s);
    // The back end goes by its own clock: 3 seconds have passed, so the timer is 3 below the full
    // time whatever the upload claims.
    EXPECT_EQ(upload({militia}, {7}, {-4}).CurrentTimePerTroop[0], taken.TimePerTroop - 3);
    // A body without its other lists is refused as malformed.
    EXPECT_EQ(game.refusalOf("SetTroopTraining", "trainingJson", R"({"currentTroopsSlot":[1]})"), 400);
    EXPECT_EQ(stored().TroopsInCity, 0);
}

TEST_F(Barracks, PremiumSlotsStopWhenTheFeatureEnds) {
    game.arrange([](Call& call) {
        // Barracks level 1 gives one slot and premium two more, so the third slot works only while
        // the feature lasts.
        town(call).PremiumFeatures = {PremiumKind::TRAINING, call.now() + 35s, MissionStatus::RUNNING};
    });
    open();
    EXPECT_EQ(panel().slots[3].status.text(), "Barracks level 3");
    EXPECT_EQ(panel().slots[15].status.text(), "Bonus slot");
    close();
    upload({0, 0, militia}, {0, 0, 10});
    game.skip(1h);
    // In 35 seconds three militia are finished; the fourth would need 40, and by then the slot is
    // closed.
    EXPECT_EQ(stored().TroopsInCity, 3);
}

TEST_F(Barracks, CollectiblesAllowTheirTypeOneSlotEach) {
    raise(BuildingKind::BARRACKS, 35);
    // The grant counts types from 0, unlike the slots.
    game.arrange([](Call& call) { grantTroopCollectible(call, minotaur - 1); });
    open();
    EXPECT_EQ(panel().TrainingTimeBonus.text(), "Training Duration Bonus: 17%");
    EXPECT_FALSE(panel().troops[hoplite - 1].enabled());
    // Slot 1 is filled last on purpose. Six militia are one too many, and slot 6 ends up empty, so
    // the limit is applied from the lowest slot upwards and not in the order of filling. The
    // second minotaur is dropped in the same way.
    for (const int slot : {2, 3, 4, 5, 6, 1}) fill(slot, militia);
    for (const int slot : {7, 8}) fill(slot, minotaur);
    const Numbers expected = padded({1, 1, 1, 1, 1, 0, minotaur});
    EXPECT_EQ(queue().SelectedTroops, expected);
    EXPECT_EQ(panel().troops[0].CurrentTroopsText.text(), "0");

    EXPECT_EQ(panel().CostPerTroopWood.text(), "0");
    // Without a selected slot the wood price reads 0; a minotaur costs as much wood as food.
    tap("selectedSlot", 7);
    EXPECT_EQ(panel().CostPerTroopWood.text(), panel().CostPerTroopFood.text());
    close();
    EXPECT_EQ(stored().SelectedTroops, expected);
}

TEST_F(Barracks, QuantityControls) {
    open();
    fill(1, militia);
    tap("addTroop");
    EXPECT_EQ(queue().QuantityTroops[0], 0) << "filling a slot clears the selection";

    tap("selectedSlot", 1);
    // Each step starts from the quantity that the step before it left, so their order matters. A
    // typed amount is capped at 5000, the endless button sets 9999, the single steps move by one
    // and stop at 0, and text that is no number leaves the quantity unchanged.
    const std::pair<std::function<void()>, int> steps[] = {
        {[&] { tap("restTroop"); }, 0},
        {[&] { enter("12000"); }, 5000},
        {[&] { enter("Amount..."); }, 5000},
        {[&] { tap("setInfiniteTraining"); }, 9999},
        {[&] { tap("selectedSlot", 1); }, 9999},
        {[&] { tap("restTroop"); }, 9998},
        {[&] { tap("addTroop"); }, 9999},
        {[&] { panel().SelectTroopSlider.edit(7.0); }, 7},
        {[&] { enter("many"); }, 7},
        {[&] { tap("closeSlot", 1); }, 0},
    };
    for (const auto& [step, quantity] : steps) {
        step();
        EXPECT_EQ(queue().QuantityTroops[0], quantity);
    }
    EXPECT_THAT(game.errorPanel(), StartsWith("Exception"));
}

TEST_F(Barracks, LocksFollowTheSlotCountAndAShortSnapshotIsHarmless) {
    open();
    // A tap on a locked slot must not select it, so the selected number stays 0.
    tap("selectedSlot", 2);
    EXPECT_EQ(panel().SlotSelectedNumber, 0);
    EXPECT_TRUE(panel().slots[1].SlotTrainingBlock.active());
    EXPECT_EQ(panel().slots[1].status.text(), "Barracks level 3");
    raise(BuildingKind::BARRACKS, 3);
    // Empties the lists of the client's queue. The ticks and redraws that follow must cope with
    // lists shorter than the slot count and report no error.
    queue() = {};
    game.advance(2s);
    EXPECT_FALSE(panel().slots[1].SlotTrainingBlock.active());
    EXPECT_EQ(game.errorPanel(), "");
}

TEST_F(Barracks, TheMilitiaOfferSellsOnceAWeek) {
    auto& market = game.get<BlackMarket>();
    const std::int64_t gold = game.gold();
    game.await(market.GetBlackMarket_Militia());
    // Kept as a copy, because the purchase and the next week overwrite the data in the market.
    const BlackMarketData offer = market.GameBlackMarketData;
    EXPECT_FALSE(offer.isClaimed);

    game.await(market.BuyBlackMarket_Militia());
    EXPECT_TRUE(market.GameBlackMarketData.isClaimed);
    EXPECT_EQ(queue().TotalTypeTroops, padded({6}, troopTypeCount));
    // The second purchase in the same week fails. It must also release the loading state and take
    // no more gold, so the balance is lower by one price only.
    EXPECT_THROW(game.await(market.BuyBlackMarket_Militia()), FunctionError);
    EXPECT_FALSE(game.get<Utility>().isLoadingData);
    EXPECT_EQ(game.gold(), gold - hundredths(offer.QuantityTroops * balance::city::goldPerMilitia));

    game.skip(24h * 7);
    game.await(market.GetBlackMarket_Militia());
    EXPECT_FALSE(market.GameBlackMarketData.isClaimed);
    EXPECT_GT(market.GameBlackMarketData.CurrentWeek, offer.CurrentWeek);
}

TEST_F(Barracks, APowerCountdownStopsTheSecondAfterZero) {
    auto& shop = game.get<Shop>();
    shop.remainingTime.fill(3);
    shop.enablePower[Shop::POWER_M_EXP_RARE] = true;
    game.skip(3s);
    // Three seconds bring the time to 0 with the power still on; the fourth switches it off.
    // Powers that are not enabled do not count down, so the first entry keeps its 3.
    EXPECT_EQ(shop.remainingTime[Shop::POWER_M_EXP_RARE], 0);
    EXPECT_TRUE(shop.enablePower[Shop::POWER_M_EXP_RARE]);
    game.skip(1s);
    EXPECT_FALSE(shop.enablePower[Shop::POWER_M_EXP_RARE]);
    EXPECT_EQ(shop.remainingTime[0], 3);
}

} // namespace
} // namespace orvanta
