#include "backend/missions/battle_pass.h"
#include "backend/missions/calendar.h"
#include "backend/missions/capture_flag.h"
#include "backend/missions/daily_quests.h"
#include "backend/missions/honor.h"
#include "backend/missions/stage_missions.h"

namespace orvanta {

void addMissionsEndpoints(Rulebook& rulebook) {
    // No honour yet, but the snapshot must say what the second level takes.
    rulebook.onNewPlayer.emplace_back([](Call& call) { grantHonor(call, 0); });
    addStageMissions(rulebook);
    addDailyQuests(rulebook);
    addCalendar(rulebook);
    addCaptureFlag(rulebook);
    addBattlePass(rulebook);
}

} // namespace orvanta
