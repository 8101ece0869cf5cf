#include "backend/tavern/rankings.h"

#include "tavern/rules.h"

namespace orvanta {

void addRankings(Rulebook& rulebook) {
    rulebook.endpoints["GetTotalHonor"] = [](Call& call) {
        return std::to_string(call.totalScore(seasonBoardId));
    };
}

} // namespace orvanta
