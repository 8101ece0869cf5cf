/*
 * Shows the stake, its earnings and the level table, and opens the two `StakeAdd` panels. The
 * fixed texts are written once in `start`, and `update` redraws the rest from the record in
 * `Stake`. The earnings are kept in `currentGoldAmount`, which `GoldGenerated` refreshes when the
 * menu is shown and when the ticker reports that time has passed.
 */
#include "economy/screens/stake_menu.h"

#include "economy/stake.h"
#include "session/resources.h"
#include "session/utility.h"

namespace orvanta {
namespace {

constexpr std::string_view reachedColor = "#FAAF16";
constexpr std::string_view unreachedColor = "#FFFFFF";

} // namespace

StakeMenu::StakeMenu(Node& parent) : Component(parent, "StakeMenu") {
    expose("openStakeMenu", &StakeMenu::openStakeMenu);
    expose("openUnstakeMenu", &StakeMenu::openUnstakeMenu);
    expose("claimTokens", &StakeMenu::claimTokens);
}

void StakeMenu::drawStanding(const StakeData& stake, Label& staked, Label& level) {
    staked.setText(fmt::format("Staked: {}", stake.totalSaved));
    level.setText(fmt::format("Current Level: {}", stake.level));
}

void StakeMenu::start() {
    // The rate is a fraction, and {:g} drops needless zeros: 0.125 would read as 12.5%.
    earningTerms.setText(fmt::format("Staked gold earns {:g}% a year, which you can claim every {} days.",
                                     Stake::totalAPY * 100, Stake::claimWait.count()));
    unstakeTerms.setText(
        fmt::format("Unstaked gold is free {} days after your last unstake.", Stake::unstakeWait.count()));
    // Both lists gain a row per level, so one index names the same level in each; `update` relies
    // on that.
    for (const StakeLevel& level : stakeLevels) {
        totalLevels.add().setText(fmt::format("{} gold", level.gold));
        totalLevels2.add().setText(fmt::format("+{}% {} and {}, +{}% {}", StakeLevel::kindPercent,
                                               BonusKind::BonusText[level.kinds[0]],
                                               BonusKind::BonusText[level.kinds[1]], level.goldPercent,
                                               BonusKind::BonusText[BonusKind::MissionGoldBonus]));
    }
}

void StakeMenu::update() {
    const std::optional<StakeData>& stake = get<Stake>().stakeData;
    if (!stake) return;
    if (sinceRefresh_.tick(now()) > 0) GoldGenerated();
    drawStanding(*stake, stakedQuantity, currentLevel);
    rewardQuantity.setText("Rewards: " + formatNumber(currentGoldAmount));

    // The claim button and the countdown exclude each other, since both are set from this one
    // result.
    const bool due = earningsClaimable(*stake, now());
    claimButton.setActive(due);
    timeButton.setActive(!due);
    timeText.setText(due ? ""
                         : convertToHHMMSS(secondsBetween(now(), stake->lastClaimed + Stake::claimWait)));

    for (int index = 0; index < totalLevels.size(); ++index) {
        // Rows count from 0 and levels from 1: at level 3, rows 0, 1 and 2 are marked as reached.
        const bool reached = index < stake->level;
        totalLevels[index].setSelected(reached);
        totalLevels[index].setColor(reached ? reachedColor : unreachedColor);
        totalLevels2[index].setColor(reached ? reachedColor : unreachedColor);
    }
}

void StakeMenu::GoldGenerated() {
    currentGoldAmount = get<Stake>().shownEarnings();
    // Restarting the ticker counts the next refresh from this one, also when `onShown` made the
    // call.
    sinceRefresh_.restart(now());
}

void StakeMenu::openStakeMenu() {
    // Set before the panel is shown, because `StakeAdd::update` reads it to decide whether to draw
    // the waiting unstake.
    currentMenu = STAKE;
    stakeMenu.show();
}

void StakeMenu::openUnstakeMenu() {
    currentMenu = UNSTAKE;
    unstakeMenu.show();
}

Task<> StakeMenu::claimTokens() {
    // Both flags live until the coroutine ends, so they cover the balance request as well as the
    // claim.
    const RaisedFlag busy{get<Utility>().isLoadingData};
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    co_await get<Stake>().ClaimGeneratedGold();
    co_await get<Resources>().getPlayerBalance();
}

} // namespace orvanta
