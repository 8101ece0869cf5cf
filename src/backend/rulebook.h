#pragma once

#include "backend/call.h"
#include "session/snapshot_records.h"

#include <functional>
#include <map>

namespace orvanta {

/// The bonuses in force at one moment, while the subsystems add theirs up.
struct BonusSheet {
    Instant at;
    /// Starts with every total and share at its full length and 0. Sources fill in their own shares.
    BonusData bonus;
    /// The next moment at which some bonus starts or ends.
    Instant nextChange = Instant::max();

    void add(int kind, int percent);
    /// Whether something that runs between the two moments is in force; notes when that changes.
    bool running(Instant from, Instant until);
};

/// Everything that the subsystems teach the back end.
struct Rulebook {
    /// Server functions by name. Each returns its reply text, or throws a Refusal.
    std::map<std::string, std::function<std::string(Call&)>, std::less<>> endpoints;

    /// Run once for a new player, before the first call, in order.
    std::vector<std::function<void(Call&)>> onNewPlayer;

    /// Add up to the bonus totals, and so to warehouse size, population and production.
    std::vector<std::function<void(Call&, BonusSheet&)>> bonusSources;

    /// Run before every endpoint, once production has caught up: whatever time alone settles.
    std::vector<std::function<void(Call&)>> onCatchUp;
};

} // namespace orvanta
