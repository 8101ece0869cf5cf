/*
 * Writes the six rewards into their labels, with the caller choosing whether iron, wood and food
 * are rounded like gold.
 */
#include "missions/screens/reward_labels.h"

#include "engine/numbers.h"

namespace orvanta {
namespace {

// Rounding keeps two decimals, so 0.128 becomes 0.13. Unrounded amounts go to formatNumber as they
// are.
std::string amountText(float amount, bool rounded) {
    return formatNumber(rounded ? static_cast<float>(roundHalfEven(amount, 2)) : amount);
}

} // namespace

void RewardLabels::draw(const MissionRewards& rewards, RewardRounding rounding) {
    RewardHonor.setNumber(rewards.honor);
    RewardExp.setNumber(rewards.exp);
    // Gold is paid in hundredths, so no screen shows it finer.
    RewardGold.setText(amountText(rewards.gold, true));
    RewardIron.setText(amountText(rewards.iron, rounding == RewardRounding::All));
    RewardWood.setText(amountText(rewards.wood, rounding == RewardRounding::All));
    RewardFood.setText(amountText(rewards.food, rounding == RewardRounding::All));
}

} // namespace orvanta
