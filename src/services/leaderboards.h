#pragma once

#include "engine/task.h"

#include <string>

namespace orvanta {

class Authentication;

/// The hosted leaderboards. Pages and entries come as JSON text, which the game reads into its records.
class Leaderboards {
public:
    explicit Leaderboards(Authentication& session) : session_(session) {}

    Task<> addPlayerScore(std::string board, int points);
    Task<std::string> getScores(const std::string& board, int offset, int limit);
    Task<std::string> getPlayerScore(const std::string& board);

private:
    Authentication& session_;
};

} // namespace orvanta
