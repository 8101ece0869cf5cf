#pragma once

// The back end describes the whole player in one document, the snapshot. Its arrays have the length that
// the reply gave them, so readers check every index.

#include "engine/json.h"

namespace orvanta {

struct ResourcesData {
    /// By resource index; see `Resource`.
    std::vector<float> ResourcesValue;
    int TotalPoblation = 0;
    float WarehouseSize = 0;
};
ORVANTA_RECORD(ResourcesData, ResourcesValue, TotalPoblation, WarehouseSize)

/// Rules read only the totals. The shares say where they come from, for the city overview.
struct BonusData {
    /// Whole percentages, by `BonusKind`.
    std::vector<int> TotalBonus;
    std::vector<int> ResearchBonus;
    std::vector<int> OzmarsBonus;
    std::vector<int> PowersBonus;
    std::vector<int> SeasonalSticker;
    std::vector<int> SpecialStickers;
    std::vector<int> Trophies;
    std::vector<int> EventsBonus;
    std::vector<int> CardBonus;
    std::vector<int> PremiumFeatureBonus;
    std::vector<int> StakingBonus;
    std::vector<int> MagicCoin;
    int GoldBonusOzmars = 0;
};
ORVANTA_RECORD(BonusData, TotalBonus, ResearchBonus, OzmarsBonus, PowersBonus, SeasonalSticker,
               SpecialStickers, Trophies, EventsBonus, CardBonus, PremiumFeatureBonus, StakingBonus,
               MagicCoin, GoldBonusOzmars)

/// The barracks queue by slot, and the troops owned by type.
struct TrainingData {
    std::vector<int> SelectedTroops;
    int CostPerTroops = 0;
    std::vector<int> QuantityTroops;
    int TimePerTroop = 0;
    std::vector<int> CurrentTimePerTroop;
    std::vector<int> TotalTypeTroops;
    int TroopsInCity = 0;
};
ORVANTA_RECORD(TrainingData, SelectedTroops, CostPerTroops, QuantityTroops, TimePerTroop, CurrentTimePerTroop,
               TotalTypeTroops, TroopsInCity)

struct PlayerData {
    int CurrentLevel = 0;
    int CurrentHonor = 0;
    int TotalHonor = 0;
    int CurrentRanking = 0;
    bool ClaimNewCard = false;
};
ORVANTA_RECORD(PlayerData, CurrentLevel, CurrentHonor, TotalHonor, CurrentRanking, ClaimNewCard)

/// The hero that every player has. Its numbers travel as texts.
struct FreeHeroe {
    std::string Name;
    std::string Rarity;
    std::string Level;
    std::string Exp;
    std::string ID;
    /// "0" free, "1" busy.
    std::string Status;
    Instant FinishTime;
};
ORVANTA_RECORD(FreeHeroe, Name, Rarity, Level, Exp, ID, Status, FinishTime)

/// The Ozmar that powers a building up.
struct OzmarsSelectedBuilding {
    std::string NameSelected;
    /// "0" when the building has none.
    std::string IDSelected = "0";
    int RaritySelected = 0;
    int LevelSelected = 0;
    int TypeSelected = 0;
    Instant TimeSelected;
    int QuantityBonus = 0;
};
ORVANTA_RECORD(OzmarsSelectedBuilding, NameSelected, IDSelected, RaritySelected, LevelSelected, TypeSelected,
               TimeSelected, QuantityBonus)

struct BuildingData {
    int BuildingLevel = 0;
    bool UpgradingBuilding = false;
    Instant CurrentTimeToFinish;
    /// Seconds that the upgrade takes before bonuses.
    int TimeBuilding = 0;
    /// What the next upgrade costs before bonuses.
    int CurrentRequiredRess = 0;
    bool BuildingReducedTime = false;
    bool BuildingReducedCost = false;
    OzmarsSelectedBuilding OzmarSelectedBuilding;
};
ORVANTA_RECORD(BuildingData, BuildingLevel, UpgradingBuilding, CurrentTimeToFinish, TimeBuilding,
               CurrentRequiredRess, BuildingReducedTime, BuildingReducedCost, OzmarSelectedBuilding)

struct TotalBuildingsData {
    /// By `BuildingKind`.
    std::vector<BuildingData> Buildings;
};
ORVANTA_RECORD(TotalBuildingsData, Buildings)

/// The Ozmars in the city's slots, one entry a slot.
struct OzmarsSelectedData {
    std::vector<std::string> NameSelected;
    std::vector<std::string> IDSelected;
    std::vector<std::string> RaritySelected;
    std::vector<std::string> LevelSelected;
};
ORVANTA_RECORD(OzmarsSelectedData, NameSelected, IDSelected, RaritySelected, LevelSelected)

/// One entry a power.
struct PowersData {
    std::vector<int> PowerTypeStatus;
    std::vector<int> RarityType;
    std::vector<Instant> RemainingTime;
};
ORVANTA_RECORD(PowersData, PowerTypeStatus, RarityType, RemainingTime)

struct ResearchData {
    int researchID = 0;
    int currentLevel = 0;
    int maxLevel = 0;
    int researchLevel = 0;
    std::string mainDescription;
    std::string description;
    int bonusQuantity = 0;
    int bonusType = 0;
    int researchTime = 0;
    Instant researchFinishTime;
    int researchStatus = 0;
    int researchWoodCost = 0;
    int researchGoldCost = 0;
};
ORVANTA_RECORD(ResearchData, researchID, currentLevel, maxLevel, researchLevel, mainDescription, description,
               bonusQuantity, bonusType, researchTime, researchFinishTime, researchStatus, researchWoodCost,
               researchGoldCost)

struct ResearchTotalData {
    /// By research id.
    std::vector<ResearchData> TotalDataResearch;
};
ORVANTA_RECORD(ResearchTotalData, TotalDataResearch)

struct PremiumFeaturesData {
    int typeSelected = 0;
    Instant dateFinish;
    int status = 0;
};
ORVANTA_RECORD(PremiumFeaturesData, typeSelected, dateFinish, status)

struct TotalPlayerDataJson {
    /// The moment up to which the back end has caught the town up.
    Instant LastConnection;
    ResourcesData Resources;
    BonusData Bonus;
    TrainingData Training;
    orvanta::FreeHeroe FreeHeroe;
    PlayerData User;
    TotalBuildingsData Building;
    OzmarsSelectedData OzmarsSelected;
    PowersData Powers;
    /// A snapshot without this part is not accepted.
    std::optional<ResearchTotalData> TotalDataResearch;
    PremiumFeaturesData PremiumFeatures;
};
ORVANTA_RECORD(TotalPlayerDataJson, LastConnection, Resources, Bonus, Training, FreeHeroe, User, Building,
               OzmarsSelected, Powers, TotalDataResearch, PremiumFeatures)

// By far the most used record, so its reader and writer are compiled once.
extern template void json::read(const json::Value&, TotalPlayerDataJson&);
extern template void json::write(std::string&, const TotalPlayerDataJson&);

} // namespace orvanta
