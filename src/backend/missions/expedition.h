#pragma once

// What missions and daily quests have in common: an army leaves, comes home, and is rewarded.

#include "backend/call.h"
#include "missions/success_rules.h"

namespace orvanta {

struct Champion;

/// Takes the troops from the town for good. Refuses the call unless the town has them, and the hero can lead
/// them on top of those it has already.
Army levyTroops(Call& call, const Champion& hero, const std::vector<int>& troops, int alreadyLed = 0);

/// Levies at least one troop for a hero that is free, and keeps the hero busy.
Army marchOut(Call& call, const std::string& heroId, const std::vector<int>& troops, Instant expectedBack);

/// The hero rests from the moment it came back, however much later the player hears of it.
void comeHome(Call& call, const std::string& heroId, Instant cameBack, int baseSeconds);

/// A chance as the histories keep it: to the hundredth, as the launch screen showed it.
float chanceOnRecord(float chance);

struct Payout {
    /// What was paid: the rewards with the caller's bonuses, the gold in whole hundredths.
    MissionRewards paid;
    std::string heroName;
    std::string ozmarName;
};

/// What of the rewards was settled, bonuses and all, before the claim.
enum class Settled { nothing, honorGoldAndExperience };

/// The experience goes to the hero and to the Ozmars in the town's slots.
Payout payRewards(Call& call, const MissionRewards& base, const std::string& heroId, std::string_view reason,
                  Settled settled = Settled::nothing);

/// A stage's rewards, scaled by a percentage, with iron, wood and food drawn by chance. Stages count from 0.
MissionRewards drawRewards(Call& call, int stage, int scale);

/// A stage's difficulty with an extra on top, eased by the caller's bonus.
int difficultyOf(Call& call, int stage, int extra);

} // namespace orvanta
