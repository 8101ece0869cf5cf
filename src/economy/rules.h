#pragma once

#include "collection/item_rules.h"
#include "economy/records.h"
#include "session/rules.h"

#include <array>
#include <chrono>

namespace orvanta {

struct WithdrawalRules {
    static constexpr int feePercent = 4;
    static constexpr int maxTokens = 10000;
};

/// The tokens that reach the wallet once the fee is taken.
float netWithdrawal(float tokens);

inline constexpr std::string_view dateAndTimePattern = "dd/MM/yyyy HH:mm:ss";

struct StakeRules {
    static constexpr double totalAPY = 0.08;
    static constexpr double secondsInYear = 31536000;
    static constexpr std::chrono::days unstakeWait{3};
    static constexpr std::chrono::days claimWait{7};
};

/// A level keeps the bonuses of those below it, and adds its own.
struct StakeLevel {
    /// Added to each of the level's two kinds.
    static constexpr int kindPercent = 3;

    /// The stake that reaches the level, in whole gold.
    int gold;
    /// Added to the gold that missions pay.
    int goldPercent;
    std::array<int, 2> kinds;
};

inline constexpr std::array<StakeLevel, 10> stakeLevels{{
    {100, 1, {BonusKind::FoodGenBonus, BonusKind::WoodGenBonus}},
    {250, 1, {BonusKind::IronGenBonus, BonusKind::WarehouseBonus}},
    {500, 1, {BonusKind::TrainingTimeBonus, BonusKind::TrainingCostBonus}},
    {1000, 1, {BonusKind::BuildingDurationBonus, BonusKind::PoblationBonus}},
    {2500, 1, {BonusKind::ResearchDurationBonus, BonusKind::RestingTimeBonus}},
    {5000, 2, {BonusKind::BuildingCostBonus, BonusKind::ResearchCostBonus}},
    {10000, 2, {BonusKind::MissionDurationBonus, BonusKind::MissionExperienceBonus}},
    {25000, 2, {BonusKind::ResourceEarningsBonus, BonusKind::DefenseBonus}},
    {50000, 2, {BonusKind::ArmySizeBonus, BonusKind::TroopEfficencyBonus}},
    {100000, 2, {BonusKind::MissionChanceBonus, BonusKind::MissionHonorBonus}},
}};

/// 0 below the first level.
int stakeLevel(int stakedGold);

/// All that a level gives, in percent, by `BonusKind`.
std::vector<int> stakeBonuses(int level);

/// The gold that the stake has earned by that moment, not rounded.
double earnedGold(const StakeData& stake, Instant at);

bool earningsClaimable(const StakeData& stake, Instant at);

/// Why the unstaked gold cannot be claimed at that moment; empty when it can.
std::string_view unstakedClaimRefusal(const StakeData& stake, Instant at);

struct LotteryRules {
    static constexpr int maxPerWeek = 500;
    static constexpr int maxPerUser = 10;
    static constexpr int costGold = 10;
    /// The percentage of the pot that each place wins.
    static constexpr std::array<int, 10> divisionGold{25, 20, 15, 10, 8, 7, 5, 4, 3, 3};
};

struct IsoWeek {
    int year;
    int number;
};

/// Weeks begin on Monday at 00:00 UTC, and belong to the year that holds their Thursday.
IsoWeek isoWeek(Instant moment);

/// The share of a week's takings that goes to the winners, in whole gold.
int lotteryPot(int totalGold);

/// 0 for a place that does not exist.
int lotteryPrize(int pot, int place);

struct ReferralRules {
    /// Both count from the player's registration.
    static constexpr std::chrono::days reminderPeriod{2};
    static constexpr std::chrono::days entryPeriod{5};
    static constexpr std::chrono::days earningPeriod{100};
    static constexpr std::chrono::days claimWait{2};
    static constexpr int claimLevel = 5;
    static constexpr int maxReferred = 50;
};

/// The level that the referral program credits a season score with. It goes from 1 straight to 3.
int referredLevel(double score);

bool referralClaimable(int level, Instant lastClaim, Instant at);

struct AdvertRules {
    static constexpr int MAX_LEVELS = 50;
    static constexpr int maxSkips = 5;
};

/// In whole gold: twice the amount of the third step, whichever step is skipped.
std::int64_t videoSkipPrice(const RewardedVideosData& ladder);

/// What a step of the ladder gives; the back end says how much. `RewardKind::NOTHING` is a free spin.
struct LadderStep {
    int kind;
    int type = RewardKind::NO_TYPE;
};

/// The ladder repeats this round, with growing amounts.
inline constexpr std::array<LadderStep, 10> ladderRound{{
    {RewardKind::RESOURCE, PackKind::WOOD},
    {RewardKind::RESOURCE, PackKind::FOOD},
    {RewardKind::GOLD},
    {RewardKind::EXPERIENCE},
    {RewardKind::NOTHING},
    {RewardKind::RESOURCE, PackKind::IRON},
    {RewardKind::TROOPS, 0},
    {RewardKind::HONOR},
    {RewardKind::GOLD},
    {RewardKind::NOTHING},
}};

} // namespace orvanta
