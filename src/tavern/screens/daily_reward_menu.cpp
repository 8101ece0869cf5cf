/*
 * Draws the streak's days and claims today's reward. The rewards are fixed, so the constructor
 * draws them once, while update() derives the marks, the button and the countdown from the shared
 * DailyRewards.
 */
#include "tavern/screens/daily_reward_menu.h"

#include "session/resources.h"
#include "tavern/daily_rewards.h"
#include "tavern/screens/daily_rewards_result.h"

namespace orvanta {

DailyReward_Menu::DailyReward_Menu(Node& parent) : Component(parent, "DailyReward_Menu") {
    for (int day = 0; day < streakLength; ++day) {
        rewards[day].draw(streakRewards[day]);
        todayFocus[day].hide();
        checkDaily[day].hide();
    }
    claimButton.onClick = [this] { run(claimCurrentDay()); };
}

void DailyReward_Menu::update() {
    const auto& daily = get<DailyRewards>();
    // Until the record has arrived, the marks and the button stay hidden as the constructor left
    // them.
    if (!daily.dailyRewardsData) return;
    const bool claimed = daily.dailyRewardsData->claimed;
    const int today = daily.daysDifference;

    for (int day = 0; day < streakLength; ++day) {
        todayFocus[day].setActive(day == today && !claimed);
        // With today = 2, days 0 and 1 are ticked and day 2 has the focus. Once claimed, day 2 is
        // ticked too and no day has the focus.
        checkDaily[day].setActive(day < today || (day == today && claimed));
        dayTexts[day].setText(day == today ? "Today" : fmt::format("Day {}", day + 1));
    }
    claimButton.setActive(!claimed);
    claimButton.setEnabled(!claiming_);
    nextDay.setText("Next day in: " + convertToHHMMSS(daily.secondsDiference));
}

Task<> DailyReward_Menu::claimCurrentDay() {
    // Stays raised across both waits and every early return, and update() disables the button
    // meanwhile.
    const RaisedFlag underWay{claiming_};
    const bool holdsSession = co_await get<Resources>().holdsSession();
    if (!holdsSession) co_return;
    const bool claimed = co_await get<DailyRewards>().ClaimDailyRewards();
    // The last day's reward is a spin, whose prize has a popup of its own.
    if (claimed && get<DailyRewards>().daysDifference != streakLength - 1)
        get<DailyRewards_Result>().showOnTop();
}

} // namespace orvanta
