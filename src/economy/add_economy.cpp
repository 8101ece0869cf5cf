/*
 * Puts the economy's components into the scene in one pass, each under a node that the layout
 * supplies: the logic mostly under `MainClasses`, the screens under their own menu or under
 * `gameView`. The components find one another by type at run time, so nothing is wired together
 * here.
 */
#include "economy/ads_initializer.h"
#include "economy/banner_ads.h"
#include "economy/deposit_withdraw.h"
#include "economy/lottery.h"
#include "economy/premium_features.h"
#include "economy/referral_program.h"
#include "economy/rewarded_ads_button.h"
#include "economy/screens/canvas_example.h"
#include "economy/screens/deposit_withdraw_menu.h"
#include "economy/screens/lottery_table.h"
#include "economy/screens/referal_board.h"
#include "economy/screens/rewards_table.h"
#include "economy/screens/rewared_video_result.h"
#include "economy/screens/shop_window.h"
#include "economy/screens/stake_menu.h"
#include "economy/stake.h"
#include "session/menu_id.h"
#include "session/subsystems.h"

namespace orvanta {

void addEconomy(Scene& scene, Layout& layout) {
    // Active on the title screen already, so that the device's address is known by the time of the load.
    scene.add<ReferralProgram>(layout);
    scene.add<ReferalBoard>(layout.menu(MenuId::MENU_REFERAL));

    // `DepositWithdraw` looks its menu up with `get` while it runs, not in its constructor, so it
    // can be added before the menu exists.
    scene.add<DepositWithdraw>(layout.MainClasses);
    scene.add<DepositWithdrawMenu>(layout.menu(MenuId::MENU_DEPOSIT_WITHDRAW));
    scene.add<Stake>(layout.MainClasses);
    scene.add<StakeMenu>(layout.menu(MenuId::MENU_STAKING));
    scene.add<PremiumFeatures>(layout.MainClasses);
    scene.add<ShopWindow>(layout.menu(MenuId::MENU_SHOP));
    scene.add<Lottery>(layout.MainClasses);
    scene.add<LotteryTable>(layout.menu(MenuId::MENU_TAVERN));

    scene.add<AdsInitializer>(layout.MainClasses);
    // Its `start` asks for a banner at once; a load that fails is asked for again five seconds
    // later.
    scene.add<BannerAds>(layout.MainClasses);
    scene.add<RewardedAdsButton>(layout.MainClasses);
    scene.add<RewardsTable>(layout.menu(MenuId::MENU_REWARDS_ADDS));
    scene.add<RewaredVideo_Result>(layout.gameView);
    scene.add<CanvasExample>(layout.gameView);
}

} // namespace orvanta
