/*
 * Serves two panels, one for staking and one for unstaking, which both read the record in `Stake`
 * and draw it on update. An amount is compared with the known balance before the back end is
 * called, and a refusal opens the error menu instead.
 */
#include "economy/screens/stake_add.h"

#include "economy/screens/stake_menu.h"
#include "economy/stake.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {

StakeAdd::StakeAdd(Node& parent, std::string name) : Component(parent, std::move(name), hidden) {
    expose("stakeGold", &StakeAdd::stakeGold);
    expose("unstakeGold", &StakeAdd::unstakeGold);
    expose("claimUnstakedGold", &StakeAdd::claimUnstakedGold);
    expose("close", &StakeAdd::close);
    // Registers a handler for each amount step; the lambda copies `step`, because the loop
    // variable is gone by the time it is called.
    for (const auto step : AmountInput::steps)
        expose(step.handler, [=, this] { stakeInput.step(step.change); });
}

void StakeAdd::update() {
    // This comes before the check for a record, so the confirm button follows the typed text even
    // while no stake is known.
    confirmButton.setRefusal(parseInt(stakeInput.text()) > 0 ? "" : "Enter an amount above 0");
    const std::optional<StakeData>& stake = get<Stake>().stakeData;
    if (!stake) return;
    StakeMenu::drawStanding(*stake, stakedQuantity, currentLevel);
    if (get<StakeMenu>().currentMenu == StakeMenu::UNSTAKE) drawUnstake(*stake);
}

void StakeAdd::drawUnstake(const StakeData& stake) {
    // The date is worked out from `startWithdraw` in either case, but shown only while a
    // withdrawal is pending.
    const Instant due = stake.startWithdraw + StakeRules::unstakeWait;
    claimTime.setText(stake.pendingWithdraw ? "Date to claim: " + formatDate(due, dateAndTimePattern) : "");
    unstakedQuantity.setText(fmt::format("Unstaked Amount: {}", stake.quantityToWithdraw));
    claimButton.setRefusal(unstakedClaimRefusal(stake, now()));
}

Task<> StakeAdd::stakeGold() {
    const int gold = stakeInput.wholeNumber();
    if (!get<Resources>().canAfford(gold)) {
        co_return get<ErrorMenu>().open("Incorrect Amount", "Amount above the game balance");
    }
    co_await get<Stake>().AddGoldStake(gold);
}

Task<> StakeAdd::unstakeGold() {
    const int gold = stakeInput.wholeNumber();
    // Without a record, a default `StakeData` supplies the staked total to compare with.
    if (get<Stake>().stakeData.value_or(StakeData{}).totalSaved < gold) {
        co_return get<ErrorMenu>().open("Incorrect Amount", "Amount above the staked balance");
    }
    co_await get<Stake>().UnstakeGold(gold);
}

Task<> StakeAdd::claimUnstakedGold() {
    return get<Stake>().ClaimUnstakedGold();
}

} // namespace orvanta
