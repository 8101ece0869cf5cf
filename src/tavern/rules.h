#pragma once

#include "tavern/records.h"

namespace orvanta {

inline constexpr std::string_view seasonBoardId = "GlobalRank_1";
inline constexpr std::string_view tavernBoardId = "Tavern_827";

inline constexpr int streakLength = 7;

/// The day of the streak that the record stands on, from 0.
int streakDay(const DailyRewardData& streak);

} // namespace orvanta
