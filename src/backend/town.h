#pragma once

#include "backend/call.h"
#include "session/snapshot_records.h"

namespace orvanta {

/// The caller's town, caught up to the time of the call. Endpoints change it in place.
TotalPlayerDataJson& town(Call& call);

/// Gives a new player a town and something to start with, then runs the rulebook's `onNewPlayer`.
void foundTown(Call& call);

/// Runs production up to the time of the call, then the rulebook's `onCatchUp`. The runner does so first.
void catchUpTown(Call& call);

/// Adds the bonuses up afresh, with all that follows from them. The runner does so before and after
/// every endpoint, and so does `snapshotReply`.
void refreshBonuses(Call& call);

/// The caller's total for a kind of bonus, in percent.
int bonusOf(Call& call, int kind);

/// The town as the game sees it, caught up to now.
TotalPlayerDataJson snapshotOf(Call& call);
/// The same as its JSON text.
std::string snapshotReply(Call& call);

/// A reward of iron, wood or food. Unlike production it may fill the warehouse beyond its size.
void grantResource(Call& call, int resource, float amount);

/// Refuses the call when the town has less.
void spendResource(Call& call, int resource, float amount);

} // namespace orvanta
