#pragma once

#include "city/defense_records.h"
#include "engine/time.h"
#include "session/rules.h"

namespace orvanta {

inline constexpr Duration defenseWeek = std::chrono::weeks(1);
/// An open game asks for the new week up to this long before the attack.
inline constexpr Duration refreshLead = 1s;

/// The wall is attacked on Wednesday at 00:00 UTC. This is the last attack at or before the moment.
constexpr Instant startOfDefenseWeek(Instant moment) {
    const auto today = std::chrono::floor<std::chrono::days>(moment);
    return today - (std::chrono::weekday(today) - std::chrono::Wednesday);
}

struct DonationKind {
    int resource;
    /// Resource points for each unit.
    int multiplier;
};

/// In the order of `SaveRess::QuantityRess`.
inline constexpr std::array<DonationKind, 4> donationKinds{
    {{Resource::IRON, 1}, {Resource::WOOD, 1}, {Resource::FOOD, 1}, {Resource::GOLD, 10}}};

inline constexpr int topDonationLevel = 3;
// What a wall that holds brings, in percent of the points that the donation level stands for.
inline constexpr int honorRewardShare = 20;
inline constexpr int experienceRewardShare = 10;

/// How many thirds of the week's cost have been donated.
int donationLevel(const DefenseData& week);

/// What the attack brings when the wall holds, and what it takes when the wall falls.
struct DefenseStakes {
    int honorReward = 0;
    int experienceReward = 0;
    int honorLost = 0;
    int buildingLevelsLost = 0;
};

DefenseStakes stakesAt(const DefenseData& week, int level);

} // namespace orvanta
