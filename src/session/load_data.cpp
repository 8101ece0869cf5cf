/*
 * Runs the load as a table of steps, strictly one after another. Each row pairs a bar value with
 * an operation on the scene; `load` publishes the value, then awaits the operation, so a row can
 * build on what the rows above it have finished. The first row raises `isLoadingData` and
 * `finish`, reached once the last row is done, lowers it again.
 */
#include "session/load_data.h"

#include "city/cards.h"
#include "city/defense.h"
#include "collection/active_tokens.h"
#include "collection/blend.h"
#include "collection/d_inventory.h"
#include "collection/inventory.h"
#include "economy/deposit_withdraw.h"
#include "economy/lottery.h"
#include "economy/referral_program.h"
#include "economy/rewarded_ads_button.h"
#include "economy/stake.h"
#include "engine/device.h"
#include "missions/battle_pass.h"
#include "missions/cf_events.h"
#include "missions/daily_quest.h"
#include "missions/event_bonus.h"
#include "missions/missions.h"
#include "services/analytics.h"
#include "services/functions.h"
#include "services/hosted_economy.h"
#include "services/hosted_services.h"
#include "session/login_management.h"
#include "session/player.h"
#include "session/resources.h"
#include "session/screens/main_menu_handler.h"
#include "session/session_functions.h"
#include "session/utility.h"
#include "tavern/daily_rewards.h"
#include "tavern/leader_board.h"

#include <array>

namespace orvanta {
namespace {

constexpr int framesPerSecond = 30;

// Needs no body, as it is named only inside `decltype`: matching a member pointer against the
// parameter yields its class, so `&Player::getInventory` gives `Player`. A pointer to an inherited
// method carries the base class instead, which would then be looked up in the scene.
template <class Owner, class Result>
Owner ownerOf(Result (Owner::*)());

/// A step that calls one method of a component or service, and waits for it if it is a task.
/// An inherited method needs its owner named.
template <auto method, class Owner = decltype(ownerOf(method))>
Task<> awaited(Scene* scene) {
    auto& owner = scene->get<Owner>();
    // A void result cannot be awaited, so such a method counts as finished when it returns.
    if constexpr (std::is_void_v<decltype((owner.*method)())>) {
        (owner.*method)();
    } else {
        co_await (owner.*method)();
    }
    // Keeps this a coroutine for void methods too, where the branch with `co_await` is discarded.
    co_return;
}

Task<> begin(Scene* scene) {
    scene->get<Utility>().isLoadingData = true;
    scene->get<Display>().runInBackground = true;
    scene->get<Resources>().timeUpdateInventory = 0;
    co_return;
}

// The collection is handed to `drop` rather than awaited, so the load moves on without its result.
Task<> startAnalytics(Scene* scene) {
    scene->drop(scene->get<Analytics>().startDataCollection());
    co_return;
}

Task<> registerWalletAccount(Scene* scene) {
    auto& player = scene->get<Player>();
    // A device player has no wallet name to save, so the step ends at once.
    if (player.logginType != LoginType::device) co_await player.saveWaxName();
}

Task<> enterRanking(Scene* scene) {
    scene->get<LeaderBoard>().AddScore(0);
    co_return;
}

struct Step {
    int progress;
    Task<> (*operation)(Scene*);
};

// Row order is the order of execution. The values never fall, and two rows may share one: the bar
// stays at 21 while both the configuration and the ranking steps run. `HostedServices::initialize`
// is awaited here as well as on the title screen, where a request failure is only logged.
constexpr auto steps = std::to_array<Step>({
    {1, begin},
    {5, awaited<&HostedServices::initialize>},
    {13, startAnalytics},
    {17, registerWalletAccount},
    {21, awaited<&HostedEconomy::syncConfiguration>},
    {21, enterRanking},
    {25, awaited<&DepositWithdraw::CheckTimeWithdraw>},
    {29, awaited<&Inventory::loadLevels>},
    {37, awaited<&Player::getInventory>},
    {41, awaited<&Player::getEndDateSeason>},
    {42, awaited<&BattlePass::getBattlePassConfig>},
    {44, awaited<&Player::getInventoryBonus>},
    {46, awaited<&EventBonus::GetEventsBonus>},
    {48, awaited<&Stake::UpdateStakedGold>},
    {50, awaited<&Missions::GetMissions>},
    {52, awaited<&Missions::GetMissionsHistory>},
    {54, awaited<&DailyQuest::CheckDailyCode>},
    {56, awaited<&DailyQuest::CheckDailyHistoryCode>},
    {58, awaited<&Resources::updateResources>},
    {60, awaited<&LeaderBoard::GetPlayerScore, LeaderBoard>},
    {62, awaited<&LeaderBoard::getTotalHonor, LeaderBoard>},
    {63, awaited<&Resources::SaveID>},
    {65, awaited<&Player::GetCurrentProfileConfig>},
    {69, awaited<&BattlePass::getBattlePassPremiumStatus>},
    {73, awaited<&DInventory::getDInventory>},
    {74, awaited<&CF_Events::UpdateCurrentTeamPoints>},
    {75, awaited<&CF_Events::GetAllEventMissions>},
    {77, awaited<&RewardedAdsButton::CheckRewards>},
    {81, awaited<&DailyRewards::CheckDailyRewards>},
    {83, awaited<&ActiveTokens::GetToken>},
    {85, awaited<&ReferralProgram::GetReferralCode>},
    {87, awaited<&Resources::getPlayerBalance>},
    {89, awaited<&Lottery::GetTicketsCurrentWeek>},
    {91, awaited<&Lottery::GetTicketsLastWeek>},
    {92, awaited<&Lottery::GetWinners>},
    {93, awaited<&Lottery::GetAmountGoldLastWeek>},
    {95, awaited<&Lottery::GetWeek>},
    {96, awaited<&Cards::CheckCardSelection>},
    {97, awaited<&Cards::CheckCardTemp>},
    {98, awaited<&Defense::GetCurrentAttack>},
    {99, awaited<&DepositWithdraw::VerifyPendingDeposits>},
    {99, awaited<&Blend::VerifyPendingBlend>},
});

} // namespace

Task<> LoadData::load() {
    for (const Step& step : steps) {
        // Set before the await, so the bar names the step in progress: it reads 37 while
        // `getInventory` runs.
        get<MainMenuHandler>().currentLoadValue = step.progress;
        co_await step.operation(&scene());
    }
    finish();
}

void LoadData::finish() {
    get<MainMenuHandler>().currentLoadValue = MainMenuHandler::loaded;
    get<Utility>().isLoadingData = false;

    auto& display = get<Display>();
    display.neverSleep = true;
    // With both portrait directions off and both landscape ones on, automatic rotation is left
    // with landscape alone.
    display.autorotateToPortrait = false;
    display.autorotateToPortraitUpsideDown = false;
    display.autorotateToLandscapeLeft = true;
    display.autorotateToLandscapeRight = true;
    display.orientation = Orientation::AutoRotation;
    display.vSyncCount = 0;
    display.targetFrameRate = framesPerSecond;
    // The town opens in the next frame.
    scene().askForFrame();
}

// No row of the table calls this, so whoever needs it must await it. The reply is discarded.
Task<> LoadData::CheckInitSeason() {
    co_await get<Functions>().call<remote::CheckInitSeason>();
}

} // namespace orvanta
