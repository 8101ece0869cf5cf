/*
 * Lists the bonus cards and gives the texts for their kinds of bonus. A card number picks a row,
 * whose three kinds say what the card raises twice and lowers once; cardBonusText then turns such
 * a kind into words. The size of the change is not in the table, since it is the same cardBonus
 * for all cards.
 */
#include "city/card_rules.h"

#include "engine/lookup.h"
#include "session/rules.h"

namespace orvanta {

using Kind = BonusKind;

// The row is the card number that the player's records hold, so moving a row changes the cards
// people already have. Card 0 adds 10 percent to MissionGoldBonus and ResourceEarningsBonus and
// takes 10 from MissionHonorBonus. A row too many does not compile, but a missing one does and
// leaves an empty card at the end. The earlier extern declaration in the header gives this
// constexpr table external linkage; without that include, other sources could not link to it.
constexpr std::array<CardTraits, TOTAL_CARDS> bonusCards{{
    {"Treasure Hunter", Kind::MissionGoldBonus, Kind::ResourceEarningsBonus, Kind::MissionHonorBonus},
    {"Gold Digger", Kind::MissionGoldBonus, Kind::ResourceChanceBonus, Kind::MissionDurationBonus},
    {"Virtuous Leader", Kind::MissionHonorBonus, Kind::ResourceEarningsBonus, Kind::MissionGoldBonus},
    {"Resource Commander", Kind::MissionHonorBonus, Kind::ResourceChanceBonus, Kind::MissionDifficult},
    {"Risk Taker", Kind::MissionExperienceBonus, Kind::MissionDifficult, Kind::ResourceChanceBonus},
    {"Lucky Break", Kind::MissionExperienceBonus, Kind::MissionChanceBonus, Kind::ResourceEarningsBonus},
    {"Tactical Patience", Kind::MissionChanceBonus, Kind::MissionDurationBonus, Kind::MissionExperienceBonus},
    {"Challenge Seeker", Kind::MissionDifficult, Kind::MissionDurationBonus, Kind::MissionChanceBonus},
    {"Elite Vanguard", Kind::TroopEfficencyBonus, Kind::DefenseBonus, Kind::ArmySizeBonus},
    {"Fortress Commander", Kind::DefenseBonus, Kind::ArmySizeBonus, Kind::TroopEfficencyBonus},
    {"Battlefield Strategist", Kind::TroopEfficencyBonus, Kind::ArmySizeBonus, Kind::DefenseBonus},
    {"Efficient Deployment", Kind::TrainingCostBonus, Kind::TrainingTimeBonus, Kind::PoblationBonus},
    {"Population Growth", Kind::TrainingCostBonus, Kind::PoblationBonus, Kind::TrainingTimeBonus},
    {"Endless March", Kind::TrainingTimeBonus, Kind::PoblationBonus, Kind::TrainingCostBonus},
    {"Architect’s Bargain", Kind::BuildingCostBonus, Kind::BuildingDurationBonus, Kind::WarehouseBonus},
    {"Storage Expansion", Kind::BuildingDurationBonus, Kind::WarehouseBonus, Kind::PowerCostBonus},
    {"Energy Surge", Kind::WarehouseBonus, Kind::PowerCostBonus, Kind::PowerDurationBonus},
    {"Limitless Power", Kind::PowerCostBonus, Kind::PowerDurationBonus, Kind::PasiveIncreaseBonus},
    {"Ethereal Strength", Kind::PowerDurationBonus, Kind::PasiveIncreaseBonus, Kind::ResearchCostBonus},
    {"Divine Insight", Kind::PasiveIncreaseBonus, Kind::ResearchCostBonus, Kind::ResearchDurationBonus},
    {"Scientific Precision", Kind::ResearchCostBonus, Kind::ResearchDurationBonus, Kind::BuildingCostBonus},
    {"Builder’s Patience", Kind::ResearchDurationBonus, Kind::BuildingCostBonus, Kind::BuildingDurationBonus},
    {"Iron & Food Lover", Kind::IronGenBonus, Kind::FoodGenBonus, Kind::WoodGenBonus},
    {"Food & Wood Lover", Kind::FoodGenBonus, Kind::WoodGenBonus, Kind::IronGenBonus},
    {"Wood & Iron Lover", Kind::WoodGenBonus, Kind::IronGenBonus, Kind::FoodGenBonus},
}};

// Three kinds have their own wording on cards. The others share the common BonusText table, so a
// text changed there changes on the cards too.
std::string_view cardBonusText(int kind) {
    switch (kind) {
    case Kind::ResourceEarningsBonus:
        return "M. Resources Quantity";
    case Kind::ResourceChanceBonus:
        return "M. Resources Chance";
    case Kind::PasiveIncreaseBonus:
        return "Pasive Ozmars";
    default:
        return valueAt(Kind::BonusText, kind);
    }
}

} // namespace orvanta
