/*
 * Moves the season score first and then derives the caller's level and honour within it from the
 * new total.
 */
#include "backend/missions/honor.h"

#include "backend/town.h"
#include "engine/numbers.h"
#include "missions/rules.h"
#include "tavern/rules.h"

namespace orvanta {

void grantHonor(Call& call, int honor) {
    const std::int64_t before = call.score(seasonBoardId, call.player());
    // A loss stops at the score: with 30 points, a loss of 50 becomes -30.
    const std::int64_t change = std::max<std::int64_t>(honor, -before);
    if (change == 0) return;
    call.addScore(seasonBoardId, change);

    PlayerData& user = town(call).User;
    user.CurrentHonor = std::max(saturate(user.CurrentHonor + change), 0);
    // One grant can pass several levels. A total of 130 against a threshold of 100 raises the
    // level and leaves `CurrentHonor` at 30.
    for (; user.CurrentLevel < stageCount; ++user.CurrentLevel) {
        const std::int64_t surplus = before + change - levelTables().honorToPass(user.CurrentLevel - 1);
        if (surplus < 0) break;
        user.CurrentHonor = saturate(surplus);
    }
}

} // namespace orvanta
