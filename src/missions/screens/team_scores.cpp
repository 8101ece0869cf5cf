/*
 * Shows both teams' points and splits the bar between them.
 */
#include "missions/screens/team_scores.h"

#include <fmt/core.h>

#include <algorithm>

namespace orvanta {

void TeamScores::SetScores(std::int64_t teamA, std::int64_t teamB) {
    pointsAText.setText(fmt::format("Team A: {}", teamA));
    pointsBText.setText(fmt::format("Team B: {}", teamB));
    // Negative scores count as zero. Scores of 30 and 10 give 0.75, and two zeros give an even
    // half.
    const float a = std::max(static_cast<float>(teamA), 0.F);
    const float total = a + std::max(static_cast<float>(teamB), 0.F);
    ApplyFraction(total > 0 ? a / total : 0.5F);
}

} // namespace orvanta
