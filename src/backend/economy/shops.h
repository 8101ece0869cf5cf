#pragma once

#include "backend/rulebook.h"

namespace orvanta {

/// Chests, boost tokens, the battle pass's premium track and the premium features.
void addShops(Rulebook& rulebook);

} // namespace orvanta
