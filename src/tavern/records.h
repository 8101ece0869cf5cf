#pragma once

#include "session/records.h"

namespace orvanta {

/// What the wheel, the daily reward and the adverts give.
struct RewardKind {
    enum : int { NOTHING, GOLD, RESOURCE, EXPERIENCE, HONOR, CHEST, POWER, TOKEN, TROOPS };

    /// Stands in for the type of a reward that has none.
    static constexpr int NO_TYPE = 99;
};

struct RewardsRoulette {
    /// A `RewardKind`.
    int typeReward = 0;
    /// The power's kind, the troop type from 0, or a `PackKind`.
    int resPowerType = RewardKind::NO_TYPE;
    /// Of a chest, a power or a token.
    int rarityType = 0;
    int quantity = 0;
};
ORVANTA_RECORD(RewardsRoulette, typeReward, resPowerType, rarityType, quantity)

/// How a paid spin turns the wheel.
struct RouletteDataCloud {
    int deceleration = 0;
    int initialSpeed = 0;
    float angleToFinish = 0;
    int winningSquare = 0;
};
ORVANTA_RECORD(RouletteDataCloud, deceleration, initialSpeed, angleToFinish, winningSquare)

/// The login streak.
struct DailyRewardData {
    /// The streak's first day.
    Instant startDate;
    /// The day whose reward is on offer, or was just claimed.
    Instant nextDate;
    bool claimed = false;
};
ORVANTA_RECORD(DailyRewardData, startDate, nextDate, claimed)

/// What one day gave: either a reward of its own, or a spin of the wheel and its prize.
struct DailyRewardResult {
    /// A `RewardKind`.
    int typeOfReward = 0;
    int typeOfTroopRes = RewardKind::NO_TYPE;
    int quantity = 0;
    std::optional<RouletteData> rouletteData;
    std::optional<RewardsRoulette> rouletteReward;
};
ORVANTA_RECORD(DailyRewardResult, typeOfReward, typeOfTroopRes, quantity, rouletteData, rouletteReward)

/// One row of a ranking.
struct Result {
    std::string playerId;
    /// The account's name, '#' and a suffix.
    std::string playerName;
    /// 0 for the first place.
    int rank = 0;
    double score = 0;
};
ORVANTA_RECORD(Result, playerId, playerName, rank, score)

/// The player's own row.
using CurrentPlayer = Result;

/// One page of a ranking.
struct RootScore {
    int limit = 0;
    int total = 0;
    std::vector<Result> results;
};
ORVANTA_RECORD(RootScore, limit, total, results)

} // namespace orvanta
