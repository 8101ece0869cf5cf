#pragma once

#include "tavern/records.h"

#include <span>

namespace orvanta {

inline constexpr std::string_view seasonBoardId = "GlobalRank_1";
inline constexpr std::string_view tavernBoardId = "Tavern_827";

/// What each gold staked at the wheel or the dice adds to the tavern's board, won or lost.
inline constexpr int tavernPointsPerGold = 1;

/// The day of the streak that the record stands on, from 0.
int streakDay(const DailyRewardData& streak);

struct DiceRules {
    enum Game : int { ODD_EVEN, EXACT_NUMBER };
    enum Parity : int { NONE, ODD, EVEN };

    /// The die counts from 0, which is neither odd nor even.
    static constexpr int highestFace = 6;
};

struct DiceBet {
    int game = DiceRules::ODD_EVEN;
    /// A `DiceRules::Parity`, or the exact number.
    int choice = 0;
    /// In whole gold.
    int stake = 0;

    bool winsOn(int face) const;
    /// What a win pays, the stake included.
    std::int64_t prize() const;
};

/// Whether a score that equals a level's threshold has reached it.
enum class Reach { AtThreshold, AboveThreshold };

/// The season's level: 1, and one more for each threshold reached.
int countedLevel(double score, std::span<const int> thresholds, Reach reach);

/// The tavern's and the referrals' level: the position of the last threshold reached plus 3, or else 1.
int steppedLevel(double score, std::span<const int> thresholds, Reach reach);

} // namespace orvanta
