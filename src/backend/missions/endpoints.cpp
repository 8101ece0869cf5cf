/*
 * Registers the mission features by handing one rulebook to each feature's add function in turn; a
 * further feature needs its call here too.
 */
#include "backend/missions/battle_pass.h"
#include "backend/missions/calendar.h"
#include "backend/missions/capture_flag.h"
#include "backend/missions/daily_quests.h"
#include "backend/missions/stage_missions.h"

namespace orvanta {

void addMissionsEndpoints(Rulebook& rulebook) {
    addStageMissions(rulebook);
    addDailyQuests(rulebook);
    addCalendar(rulebook);
    addCaptureFlag(rulebook);
    addBattlePass(rulebook);
}

} // namespace orvanta
