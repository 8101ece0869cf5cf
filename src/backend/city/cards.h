#pragma once

#include "backend/call.h"

namespace orvanta {

/// Whether the caller's level has earned more cards than they hold.
bool pickDue(Call& call);

/// Takes the card at a position of the offer. A pick must be due.
void takeCard(Call& call, int position);

} // namespace orvanta
