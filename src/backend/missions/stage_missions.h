#pragma once

#include "backend/rulebook.h"

namespace orvanta {

/// The two missions of each stage, from launch to claim, and their history.
void addStageMissions(Rulebook& rulebook);

} // namespace orvanta
