#pragma once

// Every number that the back end is free to choose. Those that a screen shows as well are in the rules files.

#include "engine/time.h"
#include "session/rules.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orvanta::balance {

// ---- Accounts and the new town ----
namespace session {

inline constexpr auto accessTokenLife = 1h;
/// For wallet accounts. A guest has no other way back in, so a guest's never ends.
inline constexpr auto refreshTokenLife = 24h;

/// In whole gold.
inline constexpr int startingGold = 5000;
/// Of iron, wood and food each.
inline constexpr float startingResources = 350;
inline constexpr std::string_view freeHeroName = "Aldric";

/// Seasons follow the calendar, starting in January.
inline constexpr int monthsInSeason = 3;

} // namespace session

// ---- The practice ledger ----
namespace wallet {

/// In whole OZMAR.
inline constexpr int startingTokens = 10'000;

struct StarterAsset {
    std::string_view name;
    std::string_view rarity;
    int count = 1;
};

// Three of a kind for a blend, and a whole civilisation for a set.
inline constexpr auto starterOzmars = std::to_array<StarterAsset>({
    {"Zeus", "Common", 3},
    {"Poseidon", "Uncommon"},
    {"Anubis", "Common"},
    {"Osiris", "Common"},
    {"Isis", "Rare"},
    {"Thor", "Uncommon"},
    {"Loki", "Common"},
    {"Odin", "Common"},
});
inline constexpr auto starterHeroes =
    std::to_array<StarterAsset>({{"Odysseus", "Common", 3}, {"Keops", "Uncommon"}, {"Ragnar", "Rare"}});
inline constexpr auto starterTroops =
    std::to_array<StarterAsset>({{"Hoplite", "Common"}, {"Archer", "Common"}, {"Berserk", "Common"}});
inline constexpr std::string_view starterSticker = "Orvanta - Season 1";
inline constexpr std::string_view starterTrophy = "Season 1 - TOP 40";
/// Longer than the lock on a collectible that has just been received.
inline constexpr auto starterCollectionAge = std::chrono::days{7};

} // namespace wallet

// ---- Buildings, troops, research, defense and cards ----
namespace city {

/// A bonus card is due at every so many player levels.
inline constexpr int levelsPerCard = 5;

// A week's attack, by the defense level.
inline constexpr int defenseCostPerLevel = 300;
inline constexpr int defenseBaseDifficulty = 8;
inline constexpr int defenseDifficultyPerLevel = 4;
inline constexpr int defenseHonorLossPerLevel = 30;

} // namespace city

// ---- Missions, quests, events and the battle pass ----
namespace missions {} // namespace missions

// ---- Collectibles, items and blends ----
namespace collection {

inline constexpr int startingLevel = 1;

struct KeepsakeBonus {
    int kind;
    int percent;
};

/// By sticker type: Halloween, then the seasons. A second sticker of a type adds nothing.
inline constexpr std::array<KeepsakeBonus, 7> stickerBonuses{{
    {BonusKind::BuildingCostBonus, 5},
    {BonusKind::FoodGenBonus, 5},
    {BonusKind::WoodGenBonus, 5},
    {BonusKind::IronGenBonus, 5},
    {BonusKind::PoblationBonus, 5},
    {BonusKind::MissionExperienceBonus, 5},
    {BonusKind::MissionHonorBonus, 5},
}};
inline constexpr KeepsakeBonus magicCoinBonus{BonusKind::MissionGoldBonus, 3};

/// By the rarity that goes in. A blend gives this, and all that the three had earned, as an experience item.
inline constexpr std::array blendExperience{500, 1500, 4000};

} // namespace collection

// ---- Tokens, staking, shops, lottery, referrals and adverts ----
namespace economy {

/// The amounts of the first `ladderRound`. The second round gives twice as much, and so on.
inline constexpr std::array advertAmounts{150, 150, 10, 100, 1, 150, 3, 25, 20, 1};

} // namespace economy

// ---- Tavern games, daily rewards and rankings ----
namespace tavern {} // namespace tavern

} // namespace orvanta::balance
