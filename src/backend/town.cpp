/*
 * Keeps a player's town and moves it on when a call comes in, since nothing here runs between
 * calls. Catching up replays the time since `LastConnection` in stretches during which the bonuses
 * hold, and each stretch runs production and training. Bonuses, warehouse size, population and
 * troop prices are derived: they are rebuilt from the rulebook's sources, so a change made to them
 * by hand is lost at the next refresh. Gold, honor and ranking are kept elsewhere and are written
 * only into the copy that a snapshot returns.
 */
#include "backend/town.h"

#include "backend/balance.h"
#include "backend/city/training.h"
#include "backend/rulebook.h"
#include "backend/transaction.h"
#include "city/building_rules.h"
#include "city/training_rules.h"
#include "collection/inventory_rules.h"
#include "collection/item_rules.h"
#include "collection/ozmar_rules.h"
#include "engine/numbers.h"
#include "tavern/rules.h"

#include <cmath>

namespace orvanta {
namespace {

struct TownBook {
    static constexpr std::string_view documentName = "town";
    TotalPlayerDataJson town;
};
ORVANTA_RECORD(TownBook, town)

TotalPlayerDataJson newTown(Instant now) {
    using Numbers = std::vector<int>;
    using Texts = std::vector<std::string>;
    // The three lists of `Powers` run in parallel, one entry for each power kind, so they must
    // have the same length.
    constexpr std::size_t powers = powerKinds.size();
    constexpr float stock = balance::session::startingResources;
    return {.LastConnection = now,
            .Resources = {.ResourcesValue = {0, stock, stock, stock}},
            .Training = {.SelectedTroops = Numbers(trainingSlotCount),
                         .QuantityTroops = Numbers(trainingSlotCount),
                         .CurrentTimePerTroop = Numbers(trainingSlotCount),
                         .TotalTypeTroops = Numbers(troopTypeCount)},
            .FreeHeroe = {.Name = "General",
                          .Rarity = std::string(freeHeroRarity),
                          .Level = "1",
                          .Exp = "0",
                          .ID = "0",
                          .Status = "0"},
            .User = {.CurrentLevel = 1},
            .Building = {std::vector(BuildingKind::TOTAL_BUILDINGS, BuildingData{.BuildingLevel = 1})},
            .OzmarsSelected = {.NameSelected = Texts(ozmarSlotCount),
                               .IDSelected = Texts(ozmarSlotCount, "0"),
                               .RaritySelected = Texts(ozmarSlotCount),
                               .LevelSelected = Texts(ozmarSlotCount, "0")},
            .Powers = {Numbers(powers), Numbers(powers), std::vector<Instant>(powers)},
            .TotalDataResearch = ResearchTotalData{}};
}

// The lists get their full length here so that the bonus sources can reach a kind by its index. A
// list of the bonus record that is left out of this function stays empty.
BonusData noBonuses() {
    BonusData bonus{.OzmarsBonus = std::vector<int>(ozmarKinds.size()),
                    .PowersBonus = std::vector<int>(powerKinds.size())};
    for (std::vector<int>* shares :
         {&bonus.TotalBonus, &bonus.ResearchBonus, &bonus.SeasonalSticker, &bonus.SpecialStickers,
          &bonus.Trophies, &bonus.EventsBonus, &bonus.CardBonus, &bonus.PremiumFeatureBonus,
          &bonus.StakingBonus, &bonus.MagicCoin}) {
        shares->resize(BonusKind::COUNT);
    }
    return bonus;
}

int levelOf(const TotalPlayerDataJson& data, int building) {
    return data.Building.Buildings.at(building).BuildingLevel;
}

/// Puts the bonuses of a moment in force. Returns the moment until which they hold.
Instant applyBonuses(Call& call, Instant at) {
    BonusSheet sheet{.at = at, .bonus = noBonuses()};
    // Both groups write to the same sheet. The dependent sources run second, so they find on it
    // what the first group has added.
    for (const auto& source : call.rulebook().bonusSources) source(call, sheet);
    for (const auto& source : call.rulebook().dependentBonusSources) source(call, sheet);

    TotalPlayerDataJson& data = town(call);
    // The bonuses must be in the town before the lines below, because `bonusOf` reads them from
    // there. Done later, the warehouse and the population would follow the previous bonuses.
    data.Bonus = std::move(sheet.bonus);
    data.Resources.WarehouseSize = withBonus(warehouseSizeAt(levelOf(data, BuildingKind::STORAGE)),
                                             bonusOf(call, BonusKind::WarehouseBonus));
    data.Resources.TotalPoblation = withBonus(populationAt(levelOf(data, BuildingKind::HOUSING)),
                                              bonusOf(call, BonusKind::PoblationBonus));
    priceTroops(data);
    return sheet.nextChange;
}

// Rates follow from the building levels and bonuses as they stand now, so the stretch must not
// reach past a change in either.
void produceFor(TotalPlayerDataJson& data, int seconds) {
    for (const Producer& producer : producers) {
        const float rate =
            productionRate(levelOf(data, producer.building), totalBonus(data.Bonus, producer.bonus));
        float& amount = data.Resources.ResourcesValue.at(producer.resource);
        amount = produce(amount, rate, data.Resources.WarehouseSize, seconds);
    }
}

/// All that the town does by itself in a stretch of seconds during which no bonus changes. Training eats
/// what is produced, so the two take turns as they do in an open game, but only until the town is full.
void passSeconds(TotalPlayerDataJson& data, int seconds) {
    const SlotSet slots = openSlots(data);
    // Goes second by second only while training lasts. If training ends after 40 of 3600 seconds,
    // the loop runs 40 times and the 3560 seconds left are produced in one step below.
    for (; seconds > 0 && trainingUnderWay(data, slots); --seconds) {
        produceFor(data, 1);
        trainOneSecond(data.Training, data.Resources, slots);
        data.Training.TroopsInCity = countTroops(data.Training.TotalTypeTroops);
    }
    produceFor(data, seconds);
}

/// A fraction of a second is left for the next call, so that frequent calls lose no production.
void passTime(Call& call) {
    TotalPlayerDataJson& data = town(call);
    // Each turn puts in force the bonuses of the moment reached so far, then moves
    // `LastConnection` to the end of the stretch. The loop ends when less than a whole second is
    // left.
    for (int left = 0; (left = secondsBetween(data.LastConnection, call.now())) > 0;) {
        const Instant change = std::min(applyBonuses(call, data.LastConnection), call.now());
        // Rounded up to whole seconds: with 10 seconds left and a change 2.3 seconds away, this
        // stretch takes 3 and the next turn starts with 7. The lower bound of 1 keeps the loop
        // moving when the change is due at once, and the upper bound keeps the town from running
        // ahead of the call.
        const auto untilChange = std::chrono::ceil<std::chrono::seconds>(change - data.LastConnection);
        const int seconds = std::clamp(saturate(untilChange.count()), 1, left);
        passSeconds(data, seconds);
        data.LastConnection += std::chrono::seconds{seconds};
    }
}

float& stockOf(Call& call, int resource, float change) {
    // A negative amount would turn spending into a gain, and a NaN would spoil the stock for good,
    // so both are refused here for granting and spending alike. Gold is refused too, as its amount
    // is not kept in the town.
    require(resource >= Resource::IRON && resource <= Resource::FOOD && std::isfinite(change) && change >= 0,
            "That is not an amount of iron, wood or food.", Refusal::BadRequest);
    return town(call).Resources.ResourcesValue.at(resource);
}

} // namespace

TotalPlayerDataJson& town(Call& call) {
    return call.own<TownBook>().town;
}

void foundTown(Call& call) {
    // The order matters: the town is replaced whole, then its bonus lists get their length, and
    // only then do the `onNewPlayer` steps run, which may ask for bonuses. The refresh comes last
    // so that it counts what those steps have given.
    town(call) = newTown(call.now());
    town(call).Bonus = noBonuses();
    call.pay(hundredths(balance::session::startingGold), "starting gold");
    for (const auto& setUp : call.rulebook().onNewPlayer) setUp(call);
    refreshBonuses(call);
}

void catchUpTown(Call& call) {
    passTime(call);
    // The last stretch used the bonuses of its own start, and a call within the same second had no
    // stretch at all, so they are brought up to the present here.
    refreshBonuses(call);
    // What came before follows from the time alone and is no reason to write. The `onCatchUp`
    // steps come after the mark, so a change that they make does count as one.
    call.transaction().markCaughtUp();
    for (const auto& settle : call.rulebook().onCatchUp) settle(call);
    // The steps above may have changed what the bonuses are made of.
    refreshBonuses(call);
}

void refreshBonuses(Call& call) {
    applyBonuses(call, call.now());
}

// Reads the bonuses as last put in force. After changing something that a bonus source looks at,
// call `refreshBonuses` first.
int bonusOf(Call& call, int kind) {
    return totalBonus(town(call).Bonus, kind);
}

TotalPlayerDataJson snapshotOf(Call& call) {
    refreshBonuses(call);
    // A copy, so the values filled in below do not count as changes to the saved town.
    TotalPlayerDataJson snapshot = town(call);
    // These are kept elsewhere, and can change without the town.
    snapshot.Resources.ResourcesValue.at(Resource::GOLD) = static_cast<float>(call.gold()) / hundredths(1);
    snapshot.User.TotalHonor = saturate(call.score(seasonBoardId, call.player()));
    // Ranks from the board start at 0, while the game shows the first place as 1.
    snapshot.User.CurrentRanking = call.rank(seasonBoardId, call.player()) + 1;
    return snapshot;
}

std::string snapshotReply(Call& call) {
    return toJson(snapshotOf(call));
}

void grantResource(Call& call, int resource, float amount) {
    stockOf(call, resource, amount) += amount;
}

void spendResource(Call& call, int resource, float amount) {
    float& stock = stockOf(call, resource, amount);
    // A stock equal to the amount passes and ends at 0. The check stands before the subtraction,
    // so a refused call leaves the stock as it was.
    require(stock >= amount, "Not enough resources.");
    stock -= amount;
}

} // namespace orvanta
