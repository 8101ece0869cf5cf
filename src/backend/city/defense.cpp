#include "backend/balance.h"
#include "backend/city/buildings.h"
#include "backend/city/endpoints.h"
#include "backend/collection/assets.h"
#include "backend/missions/expedition.h"
#include "backend/missions/honor.h"
#include "backend/town.h"
#include "city/building_rules.h"
#include "city/city_functions.h"
#include "city/defense_rules.h"
#include "city/training_rules.h"
#include "engine/numbers.h"
#include "tavern/rules.h"

namespace orvanta {
namespace {

HistoryWallData emptyHistory() {
    constexpr int weeks = HistoryWallData::weekCount;
    const std::vector<int> noLosses(HistoryWallData::Losses{}.size(), HistoryWallData::noBuilding);
    return {
        .HistoryWall = std::vector<DefenseData>(weeks),
        .SuccessDefense = std::vector<bool>(weeks),
        .LevelReached = std::vector<int>(weeks),
        .BuildingsReduced = std::vector(weeks, noLosses),
    };
}

struct WallBook {
    static constexpr std::string_view documentName = "wall";
    /// Unset until the player first looks at the wall.
    Instant weekStart;
    DefenseData week;
    HistoryWallData history = emptyHistory();
};
ORVANTA_RECORD(WallBook, weekStart, week, history)

DefenseData newWeek(Instant start, int level) {
    using namespace balance::city;
    return {
        .CurrentWeek = formatDate(start, "yyyy-MM-dd"),
        .CurrentLevel = level,
        .CostNeeded = defenseCostPerLevel * level,
        .Difficult = defenseBaseDifficulty + defenseDifficultyPerLevel * level,
        .HonorReduced = defenseHonorLossPerLevel * level,
        .QuantityTypeTroops = std::vector<int>(troopTypeCount),
    };
}

void beginWeek(WallBook& wall, Instant start, int level) {
    wall.weekStart = start;
    wall.week = newWeek(start, level);
}

/// The last point stays, since it is what keeps a player on the rankings and on a referrer's list.
void takeHonor(Call& call, int honor) {
    const int spare = saturate(call.score(seasonBoardId, call.player()) - 1);
    if (spare > 0) grantHonor(call, -std::min(honor, spare));
}

/// Each building loses one level at most. Those of level 1, and those being upgraded, are spared.
void damageBuildings(Call& call, std::span<int> losses) {
    std::vector<BuildingData>& buildings = town(call).Building.Buildings;
    std::vector<int> exposed;
    for (int kind = 0; kind < BuildingKind::TOTAL_BUILDINGS; ++kind) {
        if (buildings.at(kind).BuildingLevel > 1 && !buildings[kind].UpgradingBuilding)
            exposed.push_back(kind);
    }
    for (int& kind : losses) {
        if (exposed.empty()) return;
        kind = exposed[call.random().between(0, saturate(std::ssize(exposed)) - 1)];
        std::erase(exposed, kind);
        setBuildingLevel(buildings[kind], buildings[kind].BuildingLevel - 1);
    }
}

/// The history runs from the oldest week to the newest. When it is full, the oldest makes way.
int freeSlot(HistoryWallData& history) {
    const auto unused = std::ranges::find(history.HistoryWall, "", &DefenseData::CurrentWeek);
    if (unused != history.HistoryWall.end()) return saturate(unused - history.HistoryWall.begin());
    const auto shift = [](auto&... columns) { (std::shift_left(columns.begin(), columns.end(), 1), ...); };
    shift(history.HistoryWall, history.SuccessDefense, history.LevelReached, history.BuildingsReduced);
    return HistoryWallData::weekCount - 1;
}

/// Returns whether the wall held.
bool resolveAttack(Call& call, WallBook& wall) {
    const DefenseData& week = wall.week;
    const int level = donationLevel(week);
    const DefenseStakes stakes = stakesAt(week, level);
    const bool held = week.CurrentSuccess > 0 && call.random().chance(week.CurrentSuccess);
    HistoryWallData::Losses losses;
    losses.fill(HistoryWallData::noBuilding);
    if (held) {
        grantHonor(call, stakes.honorReward);
        grantExperience(call, week.HeroeID, stakes.experienceReward);
    } else {
        takeHonor(call, stakes.honorLost);
        damageBuildings(call, std::span(losses).first(stakes.buildingLevelsLost));
    }
    wall.history.loadData(week, held, level, losses, freeSlot(wall.history));
    return held;
}

/// Resolves the attacks up to a moment. However long the player was away, there are no more of them than the
/// history can account for. This runs before every call, so nothing in it may refuse.
void passWeeks(Call& call, Instant moment) {
    WallBook& wall = call.own<WallBook>();
    if (wall.weekStart == Instant{}) return;
    const Instant present = startOfDefenseWeek(moment);
    const Instant oldestMissed = present - defenseWeek * (HistoryWallData::weekCount - 1);
    while (wall.weekStart < present) {
        const bool held = resolveAttack(call, wall);
        beginWeek(wall, std::max(wall.weekStart + defenseWeek, oldestMissed),
                  std::max(wall.week.CurrentLevel + (held ? 1 : -1), 1));
    }
}

WallBook& wallOf(Call& call) {
    WallBook& wall = call.own<WallBook>();
    if (wall.weekStart == Instant{}) beginWeek(wall, startOfDefenseWeek(call.now()), 1);
    return wall;
}

TotalDefenseData wallReply(Call& call) {
    const WallBook& wall = wallOf(call);
    return {wall.week, wall.history};
}

/// An open game asks only once, and a moment early; it would be left with the old week for good.
TotalDefenseData currentAttack(Call& call) {
    passWeeks(call, call.now() + refreshLead);
    return wallReply(call);
}

TotalDefenseData donate(Call& call) {
    const std::vector<int> amounts = call.argument(remote::SaveRessources::argument).QuantityRess;
    require(amounts.size() == donationKinds.size() && std::ranges::min(amounts) >= 0,
            "A donation is an amount of iron, wood, food and gold each.", Refusal::BadRequest);

    DefenseData& week = wallOf(call).week;
    for (std::size_t index = 0; index < amounts.size(); ++index) {
        const auto [resource, multiplier] = donationKinds[index];
        const int amount = amounts[index];
        if (amount == 0) continue;
        require(amount <= (week.CostNeeded - week.QuantityRessSaved) / multiplier,
                "The wall does not need that much.");
        week.QuantityRessSaved += amount * multiplier;
        if (resource == Resource::GOLD) {
            call.charge(hundredths(amount), "wall donation");
        } else {
            spendResource(call, resource, static_cast<float>(amount));
        }
    }
    // Only a wall that has all it asked for can be made certain to hold.
    week.IsIncreasedChance = donationLevel(week) == topDonationLevel;
    return wallReply(call);
}

/// The first hero of a week is its last. It stays free for missions, or a town with only the General would
/// have nothing to do until Wednesday.
Champion commander(Call& call, const DefenseData& week, const std::string& heroId) {
    if (!week.HeroeSet) return requireIdleHero(call, heroId);
    require(heroId == week.HeroeID, "Another hero commands the wall this week.");
    const std::optional<Champion> hero = findHero(call, heroId);
    require(hero.has_value(), "You no longer own that hero.", Refusal::NotFound);
    return *hero;
}

TotalDefenseData addTroops(Call& call) {
    const auto order = call.argument(remote::AddTroops::argument);
    DefenseData& week = wallOf(call).week;
    const Army army = levyTroops(call, commander(call, week, order.HeroeID), order.QuantityTypeTroops,
                                 countTroops(week.QuantityTypeTroops));
    const Encounter attack = wallEncounter(week.Difficult, week.IsIncreasedChance, week.CurrentSuccess);
    const float chance = week.CurrentSuccess + estimateSuccess(attack, army, town(call).Bonus).chance;

    week.CurrentSuccess = static_cast<float>(roundHalfEven(chance, 2));
    for (int type = 0; type < troopTypeCount; ++type) week.QuantityTypeTroops.at(type) += army.troops[type];
    week.HeroeID = order.HeroeID;
    week.HeroeSet = true;
    return wallReply(call);
}

} // namespace

void addDefense(Rulebook& rulebook) {
    rulebook.onCatchUp.emplace_back([](Call& call) { passWeeks(call, call.now()); });
    rulebook.add<remote::GetCurrentAttack>(currentAttack);
    rulebook.add<remote::SaveRessources>(donate);
    rulebook.add<remote::AddTroops>(addTroops);
}

} // namespace orvanta
