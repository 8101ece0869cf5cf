#pragma once

#include "backend/call.h"

namespace orvanta {

/// Gives the caller some of everything, by the back end's own means. A month of random play earns too little
/// to get far otherwise.
void grantWindfall(Call& call);

} // namespace orvanta
