/*
 * Compares the clock's total of backward steps with the total already told, and when they differ
 * opens a menu with the new part in words and reloads the data that holds moments in time.
 * describeStep finds the words by dividing the step by ever smaller units.
 */
#include "session/clock_step_notice.h"

#include "city/defense.h"
#include "collection/active_tokens.h"
#include "economy/deposit_withdraw.h"
#include "economy/lottery.h"
#include "economy/rewarded_ads_button.h"
#include "economy/stake.h"
#include "missions/daily_quest.h"
#include "missions/missions.h"
#include "session/player.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"
#include "tavern/daily_rewards.h"

#include <array>

namespace orvanta {
namespace {

struct Unit {
    Duration length;
    std::string_view one;
    std::string_view many;
};

// Largest first, because describeStep takes out each unit in turn and passes on the rest. A year
// is a flat 365 days.
constexpr std::array units{
    Unit{std::chrono::days{365}, "year", "years"},
    Unit{std::chrono::days{1}, "day", "days"},
    Unit{std::chrono::hours{1}, "hour", "hours"},
    Unit{std::chrono::minutes{1}, "minute", "minutes"},
};

} // namespace

std::string describeStep(Duration step) {
    constexpr std::size_t partsShown = 2;
    std::vector<std::string> parts;
    for (const Unit& unit : units) {
        const auto count = step / unit.length;
        step -= count * unit.length;
        if (count > 0) parts.push_back(fmt::format("{} {}", count, count == 1 ? unit.one : unit.many));
        // Leading units of zero are passed over, but after the first part a zero ends the text: 1
        // day and 5 minutes has no hours and reads "1 day". 372 days and 5 hours gives 1 year,
        // then 7 days, and stops at two parts.
        if (!parts.empty() && (count == 0 || parts.size() == partsShown)) break;
    }
    if (parts.empty()) return "less than a minute";
    return parts.size() == 1 ? parts[0] : parts[0] + " and " + parts[1];
}

void ClockStepNotice::update() {
    const Duration total = scene().clock().stepsBack().total;
    if (total == told_) return;
    // told_ takes the new total as the old one is subtracted, so the next update returns early.
    // With 2 hours told and a total of 3, the step is 1 hour.
    const Duration step = total - std::exchange(told_, total);
    get<ErrorMenu>().open("Clock", fmt::format("Your computer's clock went back by {}. The town goes on from "
                                               "its time now, and every timer keeps the time it had left.",
                                               describeStep(step)));
    run(refresh());
}

Task<> ClockStepNotice::refresh() {
    // Everything that the game holds with a moment in it: the town's timers, the missions', the quests',
    // the adverts', the daily reward's, the tokens', the stake's, the withdrawal's, the week's. The events
    // of the day are brought again when the day changes.
    co_await get<Resources>().updateResources();
    // Each reload is awaited before the next one begins.
    co_await get<Player>().getInventory();
    co_await get<Missions>().GetMissions();
    co_await get<DailyQuest>().CheckDailyCode();
    co_await get<RewardedAdsButton>().CheckRewards();
    co_await get<DailyRewards>().CheckDailyRewards();
    co_await get<ActiveTokens>().GetToken();
    co_await get<Stake>().UpdateStakedGold();
    co_await get<DepositWithdraw>().CheckTimeWithdraw();
    co_await get<Lottery>().GetWeek();
    co_await get<Defense>().GetCurrentAttack();
}

} // namespace orvanta
