#pragma once

#include "backend/rulebook.h"
#include "economy/records.h"

namespace orvanta {

/// What the ledger calls the gold that is staked.
inline constexpr std::string_view stakeReason = "stake";

/// Its level and bonuses follow from the stake, so they are filled in by `currentStake` alone.
struct StakeBook {
    static constexpr std::string_view documentName = "stake";

    StakeData stake;
};
ORVANTA_RECORD(StakeBook, stake)

/// The caller's stake, with its earnings worked out up to now. To change the stake, store a changed copy
/// of this, so that the past is paid at the old amount.
StakeData currentStake(Call& call);

void addStaking(Rulebook& rulebook);

} // namespace orvanta
