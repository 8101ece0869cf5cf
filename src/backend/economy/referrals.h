#pragma once

#include "backend/rulebook.h"

namespace orvanta {

/// A player who entered the code of the book's owner.
struct Referral {
    PlayerId player;
    Instant since;
    Instant lastClaim;
    /// What the owner has claimed from this player so far, in hundredths.
    std::int64_t paid = 0;
};
ORVANTA_RECORD(Referral, player, since, lastClaim, paid)

struct ReferralBook {
    static constexpr std::string_view documentName = "referrals";

    std::string code;
    Instant registered;
    /// Empty until the player enters a friend's code.
    std::string friendsCode;
    std::vector<Referral> referred;
};
ORVANTA_RECORD(ReferralBook, code, registered, friendsCode, referred)

/// Kept under the code. A code without an owner is free.
struct ReferralCodeBook {
    static constexpr std::string_view documentName = "referral-code";

    PlayerId owner;
};
ORVANTA_RECORD(ReferralCodeBook, owner)

void addReferrals(Rulebook& rulebook);

} // namespace orvanta
