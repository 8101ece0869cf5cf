/*
 * Draws the advert ladder from the `rewards` record held by `RewardedAdsButton`, and leaves the
 * widgets untouched until that record exists. Buttons and countdown follow the record on each
 * update, while the steps are redrawn when the level or the quantities differ from the copy in
 * `drawn_`.
 */
#include "economy/screens/rewards_table.h"

#include "economy/rewarded_ads_button.h"
#include "engine/lookup.h"

namespace orvanta {

void RewardsTable::update() {
    const auto& adverts = get<RewardedAdsButton>();
    if (!adverts.rewards) return;
    const RewardedVideosData& ladder = *adverts.rewards;
    // Levels count from 1, so the last step is still open when the level equals MAX_LEVELS.
    const bool finished = ladder.currentLevel > MAX_LEVELS;

    const bool waiting = adverts.remainingSecondsNext > 0;
    startAddButton.setActive(!waiting && !startingLoadingAdd);
    startAddButton.setRefusal(finished ? "Every step is done" : "");
    timeButton.setActive(waiting);
    if (waiting) timeText.setText(convertToHHMMSS(adverts.remainingSecondsNext));

    if (ladder.currentLevel != drawn_.currentLevel || ladder.quantityReward != drawn_.quantityReward)
        drawSteps(ladder);
    skipTimes.setText(fmt::format("{} / {}", ladder.skippedVideos, maxSkips));
    skipRewardsButton.setActive(!finished);
}

void RewardsTable::drawSteps(const RewardedVideosData& ladder) {
    drawn_ = ladder;
    steps.resize(MAX_LEVELS);
    for (int index = 0; index < MAX_LEVELS; ++index) {
        Step& step = steps[index];
        // The round repeats along the ladder: if it held 5 entries, index 7 would take entry 2.
        const auto [kind, type] = ladderRound[index % ladderRound.size()];
        const int* quantity = elementAt(ladder.quantityReward, index);
        step.draw(typedReward(kind, type, quantity ? *quantity : 0));
        // A step without a quantity keeps its picture, and the 0 it was drawn with is blanked.
        if (!quantity) step.amount.setText("");

        const int level = index + 1;
        step.confirmComplete.setActive(level < ladder.currentLevel);
        step.setSelected(level == ladder.currentLevel);
        step.blocked.setActive(level > ladder.currentLevel);
    }
}

} // namespace orvanta
