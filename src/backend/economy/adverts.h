#pragma once

#include "backend/rulebook.h"
#include "economy/records.h"

namespace orvanta {

struct AdvertBook {
    static constexpr std::string_view documentName = "adverts";

    /// The step that the next advert earns, from 1.
    int step = 1;
    Instant nextAdvert;
    int skips = 0;
};
ORVANTA_RECORD(AdvertBook, step, nextAdvert, skips)

/// What a step gives, from 1 to `AdvertRules::MAX_LEVELS`. `RewardKind::NOTHING` is a free spin.
RewardsRoulette ladderReward(int step);

/// The caller's ladder as the game reads it.
RewardedVideosData advertLadder(Call& call);

void addAdverts(Rulebook& rulebook);

} // namespace orvanta
