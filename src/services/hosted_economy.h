#pragma once

#include "engine/task.h"

#include <string>
#include <vector>

namespace orvanta {

class Authentication;

class HostedEconomy {
public:
    explicit HostedEconomy(Authentication& session) : session_(session) {}

    Task<> syncConfiguration();

    /// The JSON text of the player's balance. Fails for a currency that the configuration lacks.
    Task<std::string> getBalance(std::string currencyId);

private:
    Authentication& session_;
    std::vector<std::string> currencies_;
};

} // namespace orvanta
