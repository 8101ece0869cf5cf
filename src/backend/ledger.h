#pragma once

#include "backend/call.h"
#include "session/records.h"

namespace orvanta {

/// The caller's gold as the economy service reports it.
PlayerBalance balanceRecord(Call& call);

/// The hundredths that a player was charged from one moment up to another, by their reason.
std::map<std::string, std::int64_t> chargesOf(Call& call, const PlayerId& player, Instant from,
                                              Instant until);

} // namespace orvanta
