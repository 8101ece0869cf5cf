#pragma once

#include "missions/battle_pass_records.h"

namespace orvanta {

enum class PassTrack { Starter, Premium };

enum class PassPrize { Wood, Food, Iron, Gold, Experience, Honor, Troops, Token, Power, Chest, Myth };

/// What a reward code stands for on one of the tracks.
struct PassReward {
    PassPrize prize = PassPrize::Wood;
    /// Counted from 0: the rarity of a token, a power or a chest.
    int grade = 0;
    int quantity = 0;

    std::string_view title;
    std::string_view picture;
    /// The quantity, or the name of the rarity.
    std::string caption;
};

/// No value for a code that the track does not know.
std::optional<PassReward> passReward(std::string_view code, PassTrack track);

/// The player level at which a tier, counted from 0, opens.
int passTierLevel(int tier);
bool passSlotOpen(const TotalBattlePass& pass, PassTrack track, int tier, int playerLevel);

auto& claimedTiers(std::convertible_to<TotalBattlePass> auto& pass, PassTrack track) {
    return track == PassTrack::Premium ? pass.PremiumClaimed : pass.StarterClaimed;
}

} // namespace orvanta
