#pragma once

#include "tavern/records.h"

namespace orvanta {

/// The answers of "VerifyDeposit".
struct DepositCode {
    enum : int {
        OK,
        /// Not credited yet: ask again later.
        PROCESS_ERROR,
        DUPLICATE,
        /// A transaction that is not this player's deposit.
        FORCED_TRANS
    };
};

/// Amounts are in whole gold.
struct StakeData {
    int level = 0;
    int totalSaved = 0;
    /// What the level adds, in percent, by `BonusKind`.
    std::vector<int> stakeBonus;
    Instant lastClaimed;
    /// The moment up to which `totalGenerated` was worked out.
    Instant lastUpdated;
    Instant startWithdraw;
    bool pendingWithdraw = false;
    int quantityToWithdraw = 0;
    double totalGenerated = 0;
};
ORVANTA_RECORD(StakeData, level, totalSaved, stakeBonus, lastClaimed, lastUpdated, startWithdraw,
               pendingWithdraw, quantityToWithdraw, totalGenerated)

struct Tickets {
    int LotteryID = 0;
    std::string YearWeek;
};
ORVANTA_RECORD(Tickets, LotteryID, YearWeek)

struct LastTickets {
    int LotteryID = 0;
    std::string YearWeek;
    bool isWinner = false;
    /// A winner's place, from 0.
    int Position = 0;
    bool Claimed = false;
};
ORVANTA_RECORD(LastTickets, LotteryID, YearWeek, isWinner, Position, Claimed)

struct Winners {
    int LotteryID = 0;
    int Position = 0;
};
ORVANTA_RECORD(Winners, LotteryID, Position)

/// The reply of the lottery's endpoints. Each fills in only what it was asked for.
struct LotteryData {
    static constexpr int success = 200;

    int code = 0;
    int quantity = 0;
    int totalGold = 0;
    std::optional<std::vector<Tickets>> tickets;
    std::optional<std::vector<LastTickets>> lastTickets;
    std::optional<std::vector<Winners>> winners;
};
ORVANTA_RECORD(LotteryData, code, quantity, totalGold, tickets, lastTickets, winners)

/// Its number and dates travel as texts.
struct ReferredUser {
    std::string User_ID;
    std::string Gold_Ref;
    std::string Date_Ref;
    std::string LastClaimDate;
};
ORVANTA_RECORD(ReferredUser, User_ID, Gold_Ref, Date_Ref, LastClaimDate)

struct ReferalData {
    static constexpr std::string_view success = "200";

    std::string code;
    std::string referral_code;
    std::string date_register;
    bool referral_set = false;
    std::string referral_set_code;
    std::optional<std::vector<ReferredUser>> referred_users;
};
ORVANTA_RECORD(ReferalData, code, referral_code, date_register, referral_set, referral_set_code,
               referred_users)

/// Where the player stands on the ladder of advert rewards.
struct RewardedVideosData {
    /// The step that the next advert earns, from 1. One beyond the last step means that all are done.
    int currentLevel = 0;
    Instant nextClaimVideo;
    /// The amount of each step.
    std::vector<int> quantityReward;
    int skippedVideos = 0;
};
ORVANTA_RECORD(RewardedVideosData, currentLevel, nextClaimVideo, quantityReward, skippedVideos)

/// What one advert earned: either a reward of its own, or a spin of the wheel and its prize.
struct RewardedVideosRewards {
    /// What a reply holds in place of the record when nothing was earned.
    static constexpr std::string_view none = "0";

    /// A `RewardKind`.
    int typeReward = 0;
    int typeTroopRes = RewardKind::NO_TYPE;
    int quantity = 0;
    std::optional<RouletteData> rouletteData;
    std::optional<RewardsRoulette> rouletteReward;
};
ORVANTA_RECORD(RewardedVideosRewards, typeReward, typeTroopRes, quantity, rouletteData, rouletteReward)

} // namespace orvanta
