#pragma once

// The kinds of off-chain item, with their names and pictures.

#include "session/rules.h"

#include <array>
#include <string_view>

namespace orvanta {

/// What a resource pack holds. Prizes name their resource by the same numbers.
struct PackKind {
    enum : int { IRON, WOOD, FOOD, COUNT };
};

struct PackTraits {
    std::string_view name;
    int resource;
    std::string_view picture;
};

inline constexpr std::array<PackTraits, PackKind::COUNT> packKinds{{
    {"Iron", Resource::IRON, "resource/iron"},
    {"Wood", Resource::WOOD, "resource/wood"},
    {"Food", Resource::FOOD, "resource/food"},
}};

struct ItemLook {
    std::string_view name;
    std::string_view picture;
};

struct ChestRarity {
    enum : int { BRONZE, SILVER, GOLD, PLATINUM, DIAMOND, COUNT };
};

inline constexpr std::array<ItemLook, ChestRarity::COUNT> chestKinds{{
    {"Bronze", "chest/0"},
    {"Silver", "chest/1"},
    {"Gold", "chest/2"},
    {"Platinum", "chest/3"},
    {"Diamond", "chest/4"},
}};

/// Of boost tokens and powers. A running power's `RarityType` is one higher, with 0 for none.
struct ItemRarity {
    enum : int { RARE, EPIC, LEGEND, COUNT };
};

inline constexpr std::array<std::string_view, ItemRarity::COUNT> itemRarityNames{"Rare", "Epic", "Legendary"};
inline constexpr std::array<std::string_view, ItemRarity::COUNT> tokenPictures{"token/0", "token/1",
                                                                               "token/2"};
inline constexpr std::string_view experiencePicture = "item/experience";

inline constexpr Duration tokenDuration = 24h;
/// Percent that a token adds to each of its kinds of bonus.
inline constexpr int tokenBonus = 5;
/// How many kinds of bonus a token raises, by its rarity.
inline constexpr std::array tokenBonusCount{1, 3, 5};

struct PowerKind {
    enum : int {
        HONOR,
        EXPERIENCE,
        IRON_GEN,
        WOOD_GEN,
        FOOD_GEN,
        TRAINING_COST,
        TRAINING_TIME,
        TOTAL_POWERS
    };
};

struct PowerTraits {
    std::string_view shortName;
    std::string_view name;
    std::string_view description;
    int bonusType;
    std::string_view picture;
};

inline constexpr std::array<PowerTraits, PowerKind::TOTAL_POWERS> powerKinds{{
    {"M. Honor", "Mission Honor", "Increase the mission honor", BonusKind::MissionHonorBonus, "power/0"},
    {"M. Experience", "Mission Experience", "Increase the mission experience",
     BonusKind::MissionExperienceBonus, "power/1"},
    {"Iron Gen.", "Iron Generation", "Increase the iron generation", BonusKind::IronGenBonus, "power/2"},
    {"Wood Gen.", "Wood Generation", "Increase the wood generation", BonusKind::WoodGenBonus, "power/3"},
    {"Food Gen.", "Food Generation", "Increase the food generation", BonusKind::FoodGenBonus, "power/4"},
    {"Training Cost", "Training Cost", "Reduce the training cost", BonusKind::TrainingCostBonus, "power/5"},
    {"Training Duration", "Training Duration", "Reduce the training duration", BonusKind::TrainingTimeBonus,
     "power/6"},
}};

struct PowerGrade {
    int BaseGoldCost;
    /// In seconds.
    int baseTime;
    /// The duration bonus lengthens a Rare power, and shortens the others.
    int durationSign;
    /// What the power adds to its kind of bonus.
    int percent;
};

/// By `ItemRarity`.
inline constexpr std::array<PowerGrade, ItemRarity::COUNT> powerGrades{{
    {200, 43200, 1, 20},
    {500, 21600, -1, 60},
    {1000, 10800, -1, 150},
}};

/// In whole gold.
int powerPrice(int rarity, const BonusData& bonus);
/// How long a power runs that is used under these bonuses. A large bonus can make it negative.
int powerSeconds(int rarity, const BonusData& bonus);

/// Whom an experience item is given to.
struct ExperienceTarget {
    enum : int { OZMAR, HERO };
};

} // namespace orvanta
