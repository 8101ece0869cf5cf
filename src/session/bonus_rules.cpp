/*
 * Splits one kind of bonus into the shares it comes from. Some lists in the bonus records are
 * indexed by the kind itself; the others have their own order, and a constant table gives the
 * place of a kind in each of them. breakDownBonus finds the kind's row, reads the shares through
 * it and takes the building shares from the town's record.
 */
#include "session/bonus_rules.h"

#include "city/building_rules.h"
#include "collection/inventory_rules.h"
#include "collection/item_rules.h"
#include "engine/lookup.h"

namespace orvanta {
namespace {

constexpr int none = -1;

/// Indices into `BonusData::EventsBonus`.
enum : int { productionEvent, buildingEvent, trainingEvent, researchEvent };

/// Where a kind of bonus is found in each of the shares that are not ordered by kind.
struct Sources {
    int kind;
    int ozmar = none;
    int power = none;
    int building = none;
    int event = none;
    int seasonalSticker = none;
    int specialSticker = none;
};

using Kind = BonusKind;
using Ozmar = OzmarKind;
using Power = PowerKind;
using Building = BuildingKind;

// Rows are filled by position and the fields are all int, so a value in the wrong place still
// compiles. A field skipped in the middle has to be written as none: the building cost row does so
// for the seasonal sticker to put 0 in the special one. Fields left off at the end default to
// none.
constexpr auto sourcesByKind = std::to_array<Sources>({
    {Kind::FoodGenBonus, Ozmar::OZMAR_FOOD_GEN, Power::FOOD_GEN, Building::FOOD, productionEvent, 0},
    {Kind::IronGenBonus, Ozmar::OZMAR_IRON_GEN, Power::IRON_GEN, Building::IRON, productionEvent, 2},
    {Kind::WoodGenBonus, Ozmar::OZMAR_WOOD_GEN, Power::WOOD_GEN, Building::WOOD, productionEvent, 1},
    {Kind::PoblationBonus, none, none, Building::HOUSING, none, 3},
    {Kind::WarehouseBonus, none, none, Building::STORAGE},
    {Kind::BuildingCostBonus, Ozmar::OZMAR_BUILDING_COST, none, none, buildingEvent, none, 0},
    {Kind::BuildingDurationBonus, none, none, Building::CITY, buildingEvent},
    {Kind::ResearchCostBonus, none, none, none, researchEvent},
    {Kind::ResearchDurationBonus, Ozmar::OZMAR_RESEARCH_SPEED, none, Building::RESEARCH, researchEvent},
    {Kind::MissionDurationBonus, Ozmar::OZMAR_MISSION_SPEED},
    {Kind::MissionExperienceBonus, none, Power::EXPERIENCE},
    {Kind::MissionHonorBonus, none, Power::HONOR},
    {Kind::TrainingTimeBonus, Ozmar::OZMAR_TRAINING_SPEED, Power::TRAINING_TIME, Building::BARRACKS,
     trainingEvent},
    {Kind::TrainingCostBonus, Ozmar::OZMAR_TRAINING_COST, Power::TRAINING_COST, none, trainingEvent},
    {Kind::DefenseBonus, none, none, Building::WALL},
});

} // namespace

BonusBreakdown breakDownBonus(int kind, const BonusData& bonus, const TotalBuildingsData& town) {
    const auto row = std::ranges::find(sourcesByKind, kind, &Sources::kind);
    // A kind without a row still gets its total, research, cards and staking, which need only the
    // kind; the other indices stay at none.
    const Sources from = row == sourcesByKind.end() ? Sources{kind} : *row;
    // The same index picks the building and tells levelBonus which one it is. A null here makes
    // both the power-up and the level share 0.
    const BuildingData* building = elementAt(town.Buildings, from.building);
    return {.total = totalBonus(bonus, kind),
            .research = valueAt(bonus.ResearchBonus, kind),
            .cards = valueAt(bonus.CardBonus, kind),
            .staking = valueAt(bonus.StakingBonus, kind),
            .ozmars = valueAt(bonus.OzmarsBonus, from.ozmar),
            .powers = valueAt(bonus.PowersBonus, from.power),
            .powerUp = building ? building->OzmarSelectedBuilding.QuantityBonus : 0,
            .building = building ? levelBonus(from.building, building->BuildingLevel) : 0,
            .event = valueAt(bonus.EventsBonus, from.event),
            .collection = valueAt(bonus.SeasonalSticker, from.seasonalSticker) +
                          valueAt(bonus.SpecialStickers, from.specialSticker)};
}

} // namespace orvanta
