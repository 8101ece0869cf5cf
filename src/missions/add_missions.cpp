/*
 * Puts the mission components into the scene, first those that hold state, all under one shared
 * node, and then the screens, under the node of their menu or under the game view. Components find
 * each other by type, as DailyQuest finds its reward pop-up, so each type is added once.
 * DailyQuest comes before that pop-up, which works because it looks the pop-up up only to show or
 * close it, not while it is being built.
 */
#include "missions/battle_pass.h"
#include "missions/cf_events.h"
#include "missions/daily_quest.h"
#include "missions/event_bonus.h"
#include "missions/missions.h"
#include "missions/screens/battle_pass_menu.h"
#include "missions/screens/daily_mission_launch.h"
#include "missions/screens/daily_mission_rewards.h"
#include "missions/screens/mission_complete.h"
#include "missions/screens/mission_history.h"
#include "missions/screens/mission_info.h"
#include "missions/screens/mission_launch.h"
#include "missions/screens/mission_select.h"
#include "missions/screens/notifications.h"
#include "missions/screens/stage.h"
#include "missions/utc_day_change_watcher.h"
#include "session/menu_id.h"
#include "session/subsystems.h"

namespace orvanta {

void addMissions(Scene& scene, Layout& layout) {
    scene.add<Missions>(layout.MainClasses);
    scene.add<DailyQuest>(layout.MainClasses);
    scene.add<EventBonus>(layout.MainClasses);
    scene.add<CF_Events>(layout.MainClasses);
    scene.add<BattlePass>(layout.MainClasses);
    scene.add<UtcDayChangeWatcher>(layout.MainClasses);

    scene.add<DailyMissionLaunch_1>(layout.menu(MenuId::MENU_DAILY_MISSION));
    scene.add<DailyMissionLaunch_2>(layout.menu(MenuId::MENU_DAILY_2));
    // This one has no menu of its own: DailyQuest::update brings it to the top after a successful
    // claim.
    scene.add<DailyMission_Rewards>(layout.gameView);
    scene.add<BattlePassMenu>(layout.menu(MenuId::MENU_BATTLE_PASS));

    scene.add<Notifications>(layout.gameView);
    scene.add<StageMap>(layout.menu(MenuId::MENU_STAGE));
    scene.add<MissionInfo>(layout.menu(MenuId::MENU_MISSIONS_INFO));
    scene.add<MissionHistory>(layout.menu(MenuId::MENU_MISSION_HISTORY));
    scene.add<MissionSelect>(layout.menu(MenuId::MENU_SELECT_MISSION));
    scene.add<MissionLaunch>(layout.menu(MenuId::MENU_MISSION_LAUNCH));
    scene.add<Mission_Complete>(layout.menu(MenuId::MENU_MISSION_COMPLETE));
}

} // namespace orvanta
