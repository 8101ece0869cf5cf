#pragma once

#include "backend/call.h"
#include "tavern/records.h"

namespace orvanta {

/// Gives the caller a prize of the wheel, a daily reward or an advert's reward. Gold, resources, honour and
/// troops count at once; experience comes as one item, and chests, powers and tokens as `quantity` items.
/// The reason is kept with a payment of gold. A reward that does not exist refuses the call.
void grantReward(Call& call, const RewardsRoulette& reward, std::string_view reason);

} // namespace orvanta
