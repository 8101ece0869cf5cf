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
/// How long a renewal whose answer was lost may be made again, while its new tokens are unused.
inline constexpr auto renewalGrace = 60s;
/// How long a refresh token that was renewed is still known, so that a later use of it, by a thief or the
/// owner, ends its session.
inline constexpr auto spentTokenMemory = 24h * 7;

/// New players, guests and accounts alike: a person makes one a device or a wallet, so a few at once, and
/// then one every few seconds. A guest who comes back with their device token, or an account with its
/// password, is always let in.
inline constexpr int newPlayersAtOnce = 20;
inline constexpr auto newPlayerEvery = 3s;

/// Password work waiting or under way, with one place for each account name.
inline constexpr int passwordPlaces = 8;
/// Wrong passwords in a row on one name before its tries are slowed down, and how far.
inline constexpr int wrongPasswordsBeforeSlowDown = 5;
inline constexpr auto firstSlowDown = 1s;
inline constexpr auto longestSlowDown = 30s;

/// In whole gold.
inline constexpr int startingGold = 5000;
/// Of iron, wood and food each.
inline constexpr float startingResources = 350;

/// Seasons follow the calendar, starting in January.
inline constexpr int monthsInSeason = 3;

} // namespace session

// ---- The practice ledger ----
namespace wallet {

/// In whole OZMAR.
inline constexpr int startingTokens = 10'000;
/// In whole WAX.
inline constexpr int startingCoins = 10;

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

/// Costs grow no faster than the warehouse does, so that every upgrade can be saved up for.
inline constexpr int firstUpgradeCost = 120;
inline constexpr int upgradeCostPerLevel = 95;
inline constexpr float firstUpgradeSeconds = 30;
inline constexpr float upgradeTimeExponent = 2.1F;

/// Before bonuses. A newcomer has ten militia within two minutes, and enough left over for an upgrade.
inline constexpr int troopFoodCost = 12;
inline constexpr int troopSeconds = 10;

// A research level goes by its effort: the tier times the level that it leads to.
inline constexpr int researchBaseWood = 40;
inline constexpr int researchWoodPerEffort = 40;
inline constexpr int researchGoldPerEffort = 10;
inline constexpr float firstResearchSeconds = 45;
inline constexpr float researchTimeExponent = 1.6F;

/// The weekly militia offer, in percent of the population; its price is in whole gold.
inline constexpr int militiaOfferShare = 40;
inline constexpr int goldPerMilitia = 5;

/// A bonus card is due at every so many player levels.
inline constexpr int levelsPerCard = 5;

// A week's attack, by the defense level.
inline constexpr int defenseCostPerLevel = 300;
inline constexpr int defenseBaseDifficulty = 8;
inline constexpr int defenseDifficultyPerLevel = 4;
inline constexpr int defenseHonorLossPerLevel = 30;

} // namespace city

// ---- Missions, quests, events and the battle pass ----
namespace missions {

/// The two missions of a stage, in percent of the stage's rewards and duration.
inline constexpr std::array missionScale{100, 150};

/// The General's first ten troops are enough for the first stage.
inline constexpr int baseDifficulty = 6;
inline constexpr int difficultyPerStage = 2;
inline constexpr int secondMissionDifficulty = 2;

/// Iron, wood and food are each on offer with this chance, in percent.
inline constexpr int resourceChance = 60;
inline constexpr int resourcesPerStage = 40;
/// Points of success that a bought raise adds to the extras.
inline constexpr int raisedChance = 10;
/// A hero's rest, in percent of the mission's duration.
inline constexpr int restingTime = 25;

struct DailyQuestPlan {
    /// In percent of a first mission of the player's level.
    int rewardScale;
    int extraDifficulty;
    int seconds;
    /// A first attempt costs twice this.
    int goldCostPerAttempt;
};

inline constexpr std::array<DailyQuestPlan, 2> dailyQuests{{{300, 2, 1800, 1}, {600, 6, 7200, 2}}};
/// On top of the scaled gold, so that a quest won at the first attempt always pays for itself.
inline constexpr int dailyGoldPerCost = 3;

struct DailyExtra {
    int weight;
    int quantity;
};

/// By `DailyRewardType`.
inline constexpr std::array<DailyExtra, 16> dailyExtras{{{0, 0},
                                                         {12, 250},
                                                         {12, 300},
                                                         {12, 300},
                                                         {12, 300},
                                                         {12, 250},
                                                         {8, 10},
                                                         {10, 10},
                                                         {6, 1},
                                                         {3, 1},
                                                         {4, 1},
                                                         {2, 1},
                                                         {1, 1},
                                                         {3, 1},
                                                         {2, 1},
                                                         {1, 1}}};

struct CalendarRow {
    /// An `EventType`.
    int type;
    /// Counted from 0 at the start of the cycle.
    int firstDay;
    int days;
    std::string_view title;
};

/// The calendar repeats. The prize list knows two team events, so a cycle holds two.
inline constexpr std::chrono::days calendarCycle{28};
inline constexpr std::chrono::sys_days calendarOrigin{std::chrono::year{2024} / 1 / 8};
inline constexpr std::array<CalendarRow, 6> calendar{{
    {5, 4, 4, "Capture the Flag"},
    {1, 9, 3, "Harvest Festival: +20% iron, wood and food"},
    {2, 13, 3, "Builders' Fair: +20% building speed and savings"},
    {5, 17, 4, "Capture the Flag"},
    {3, 22, 3, "Call to Arms: +20% training speed and savings"},
    {4, 25, 3, "Scholars' Days: +20% research speed and savings"},
}};
/// In percent; the titles above quote it.
inline constexpr int eventBonus = 20;

inline constexpr auto flagWindow = 6h;

struct StageRange {
    int first;
    int last;
};

/// Each window opens one mission in each range, so that players of every level can take part.
inline constexpr std::array<StageRange, 4> flagStages{{{1, 1}, {2, 5}, {6, 15}, {16, 50}}};

inline constexpr std::array<std::string_view, 25> starterRewards{
    "wood_1",  "food_1",  "iron_1",  "troop_1", "chest_1", "gold_1",  "exp_1",  "power_1", "wood_2",
    "token_1", "iron_2",  "honor_1", "chest_2", "food_2",  "troop_2", "gold_2", "exp_2",   "power_2",
    "iron_3",  "chest_3", "honor_2", "token_2", "wood_3",  "gold_3",  "chest_4"};

inline constexpr std::array<std::string_view, 25> premiumRewards{
    "gold_1",  "iron_2", "chest_2", "token_1", "troop_2", "exp_1",   "power_2", "honor_1", "food_3",
    "chest_3", "gold_2", "wood_3",  "token_2", "exp_2",   "troop_3", "honor_2", "iron_4",  "chest_4",
    "power_3", "gold_3", "exp_3",   "token_3", "honor_3", "chest_5", "myth_1"};

} // namespace missions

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

/// What a boost token may raise: the kinds that help every town.
inline constexpr auto tokenKinds = std::to_array<int>(
    {BonusKind::FoodGenBonus, BonusKind::IronGenBonus, BonusKind::WoodGenBonus, BonusKind::BuildingCostBonus,
     BonusKind::BuildingDurationBonus, BonusKind::ResearchCostBonus, BonusKind::ResearchDurationBonus,
     BonusKind::MissionDurationBonus, BonusKind::MissionChanceBonus, BonusKind::MissionExperienceBonus,
     BonusKind::ResourceEarningsBonus, BonusKind::MissionHonorBonus, BonusKind::MissionGoldBonus,
     BonusKind::TrainingTimeBonus, BonusKind::TrainingCostBonus});

/// However the duration bonus shortens it.
inline constexpr std::chrono::seconds shortestPower = 10min;

// One reward of a chest is from one to three times these, times the chest's scale.
inline constexpr int chestResources = 200;
inline constexpr int chestExperience = 150;
inline constexpr int chestGold = 50;
inline constexpr int chestMilitia = 3;

} // namespace collection

// ---- Tokens, staking, shops, lottery, referrals and adverts ----
namespace economy {

/// The amounts of the first `ladderRound`. The second round gives twice as much, and so on.
inline constexpr std::array advertAmounts{150, 150, 10, 100, 1, 150, 3, 25, 20, 1};
inline constexpr auto advertCoolDown = 5min;

inline constexpr auto withdrawalCoolDown = 24h;

/// The referrer's share of the gold that a friend spends, which costs the friend nothing.
inline constexpr int referralPercent = 2;

} // namespace economy

// ---- Tavern games, daily rewards and rankings ----
namespace tavern {

/// How likely each square is, on every wheel. A stake wheel pays 65% of its takings back as gold.
inline constexpr std::array squareWeights{22, 18, 12, 14, 8, 10, 13, 3};
/// A spin takes about five seconds.
inline constexpr int wheelTurns = 3;
inline constexpr int wheelDeceleration = 90;

/// The OZMAR set aside for a ranking grows with the points on its board.
struct Pool {
    int base;
    int hundredthsPerPoint;
};

inline constexpr Pool seasonPool{10'000, 10};
inline constexpr Pool tavernPool{1000, 5};

} // namespace tavern

} // namespace orvanta::balance
