#include "backend/missions/honor.h"

#include "backend/town.h"
#include "engine/numbers.h"
#include "missions/rules.h"
#include "tavern/rules.h"

namespace orvanta {

void grantHonor(Call& call, int honor) {
    PlayerData& user = town(call).User;
    const int before = user.CurrentHonor;
    user.CurrentHonor = std::max(saturate(std::int64_t{before} + honor), 0);
    if (user.CurrentHonor != before) {
        const std::int64_t score = call.score(seasonBoardId, call.player());
        call.addScore(seasonBoardId, std::max<std::int64_t>(user.CurrentHonor - before, -score));
    }

    const auto honorToPass = [&] { return levelTables().honorToPass(user.CurrentLevel - 1); };
    while (user.CurrentLevel < stageCount && user.CurrentHonor >= honorToPass()) ++user.CurrentLevel;
    user.TotalHonor = honorToPass();
}

} // namespace orvanta
