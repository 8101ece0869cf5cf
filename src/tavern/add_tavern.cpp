/*
 * Puts the tavern's components into the scene, each under the menu or layer it appears in, except
 * the wheel's spin, which is given no parent. They are not handed to one another here: the daily
 * rewards and the season ranking look up their partners by type when they need them, so a
 * component left out here would be missing there.
 */
#include "session/menu_id.h"
#include "session/subsystems.h"
#include "tavern/daily_rewards.h"
#include "tavern/leader_board.h"
#include "tavern/screens/cf_leaderboard.h"
#include "tavern/screens/daily_reward_menu.h"
#include "tavern/screens/daily_rewards_result.h"
#include "tavern/screens/dices.h"
#include "tavern/screens/prizes.h"
#include "tavern/screens/roulette_rewards.h"
#include "tavern/screens/select_bet.h"
#include "tavern/screens/select_type_dice.h"
#include "tavern/screens/tavern.h"
#include "tavern/screens/tavern_leaderboard.h"

namespace orvanta {

void addTavern(Scene& scene, Layout& layout) {
    scene.add<RouletteSpin>();
    scene.add<DailyRewards>(layout.MainClasses);
    scene.add<DailyReward_Menu>(layout.menu(MenuId::MENU_DAILY_REWARDS));

    Panel& tavern = layout.menu(MenuId::MENU_TAVERN);
    scene.add<Tavern>(tavern);
    scene.add<SelectBet>(tavern);
    scene.add<SelectTypeDice>(tavern);
    scene.add<Dices>(tavern);
    scene.add<TavernLeaderboard>(tavern);

    // Both rankings share one menu, and the season's hides itself when it opens the event's.
    scene.add<LeaderBoard>(layout.menu(MenuId::MENU_RANKING));
    scene.add<CF_Leaderboard>(layout.menu(MenuId::MENU_RANKING));

    // These come up over whichever menu is open.
    scene.add<FreeRoulette>(layout.gameView);
    scene.add<Roulette_Rewards>(layout.gameView);
    scene.add<DailyRewards_Result>(layout.gameView);
    scene.add<Prizes>(layout.gameView);
}

} // namespace orvanta
