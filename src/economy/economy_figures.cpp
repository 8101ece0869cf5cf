// The figures of the economy: the shop, staking, adverts, the lottery and referrals, for the protocol's
// document, from the constants and rules beside this file.

#include "app/protocol_figures.h"
#include "backend/balance.h"
#include "economy/economy_functions.h"
#include "economy/rules.h"
#include "economy/shop_rules.h"
#include "tavern/reward_rules.h"

namespace orvanta::figures {
namespace {

// Writes the introduction from `StakeRules` and then one Markdown table row for each entry of
// `stakeLevels`. The four arguments fill the placeholders by position, so moving a phrase in the
// text means moving its argument too.
std::string stakingTable() {
    std::string out = fmt::format(
        "#### Staking\n\nStaked gold earns {} % a year, by the second (`StakeRules`); earnings are claimable "
        "after {}, and unstaked gold after {}. Each level keeps the bonuses of those below it, and adds {} "
        "percent to each of its two kinds (`kindPercent`) and its share to `MissionGoldBonus` "
        "(`stakeLevels`):\n\n"
        "| Level | Staked gold | Mission gold | Kinds |\n|---|---|---|---|\n",
        StakeRules::totalAPY * 100, daysOf(StakeRules::claimWait), daysOf(StakeRules::unstakeWait),
        StakeLevel::kindPercent);
    // Levels count from 1 in the document and from 0 in the array: `stakeLevels[0]` is printed as
    // level 1. A row shows what its own level adds, not the sum with the levels below.
    for (std::size_t level = 0; level < stakeLevels.size(); ++level) {
        const StakeLevel& row = stakeLevels[level];
        out += fmt::format("| {} | {} | {} | {} |\n", level + 1, row.gold, row.goldPercent,
                           kindNames(row.kinds));
    }
    return out;
}

// Describes the ladder from its constants. The wording about the amounts doubling in the second
// round is fixed text, so a change to how the rounds grow has to be made here by hand.
std::string advertRules() {
    // Names one rung of the ladder. NOTHING stands for the free spin; any other rung takes the
    // name from `rewardLook`, or the name of its kind where that one is empty. Both returns must
    // be `std::string`, or the lambda's return type could not be deduced.
    const auto step = [](const LadderStep& rung) {
        const RewardsRoulette reward{rung.kind, rung.type, 0, 0};
        if (rung.kind == RewardKind::NOTHING) return std::string("a spin of the free wheel");
        return fmt::format("{}", rewardLook(reward).name.empty() ? rewardKindName(rung.kind)
                                                                 : std::string_view(rewardLook(reward).name));
    };
    // "The price above" points at the `SkipRewardedVideo` row of the prices, so it holds while the
    // document prints prices before sections.
    return fmt::format(
        "#### Rewarded adverts\n\nThe ladder has {} steps (`MAX_LEVELS`); each advert watched climbs one, "
        "and so does "
        "each skip, of which there are at most {} (`maxSkips`), for the price above. The steps repeat a "
        "round of {} "
        "(`ladderRound`): {}. The amounts are the back end's, in `quantityReward`; the local one gives {} in "
        "the "
        "first round, twice as much in the second, and so on (`advertAmounts`), with {} between adverts "
        "(`advertCoolDown`).\n",
        AdvertRules::MAX_LEVELS, AdvertRules::maxSkips, ladderRound.size(), joined(ladderRound, step),
        joined(balance::economy::advertAmounts),
        fmt::format(
            "{} minutes",
            std::chrono::duration_cast<std::chrono::minutes>(balance::economy::advertCoolDown).count()));
}

} // namespace

// Gathers prices, prose sections and limits into one value for the document.
Figures economyFigures() {
    Figures figures;
    {
        using namespace remote;
        // Each row holds a function, its price in words and the constant it comes from. The names
        // are taken from the function structs and so follow a renaming. `AddGoldStake` has no
        // source, because its price is the amount the caller sends.
        figures.prices = {
            {VerifyWithdraw::name, "1 for each OZMAR withdrawn; the fee is taken from the tokens (below)",
             "`WithdrawalRules`"},
            {BuyChests::name, fmt::format("{}, by rarity from bronze to diamond", joined(costChests)),
             "`costChests`"},
            {BuyTokens::name, byRarity(costToken), "`costToken`"},
            {BuyBattlePass::name, fmt::format("{}", battlePassCost), "`battlePassCost`"},
            {BuyPremiumFeature::name,
             fmt::format("{} for {}", premiumFeatureCost, hoursOf(premiumFeatureDuration)),
             "`premiumFeatureCost`"},
            {BuyTicket::name, fmt::format("{}", LotteryRules::costGold), "`LotteryRules`"},
            {AddGoldStake::name, "the gold staked", ""},
            {SkipRewardedVideo::name, "twice the `quantityReward` of the ladder's third step",
             "`videoSkipPrice`"},
        };
    }
    figures.sections = {stakingTable(), advertRules()};
    // The referral row packs six values under one label. They must stay in the order in which the
    // label lists them, since nothing else tells the reader which is which.
    figures.limits = {
        {"Lottery tickets a week, and a player's",
         fmt::format("{}, {}", LotteryRules::maxPerWeek, LotteryRules::maxPerUser), "`LotteryRules`"},
        {"Referrals: reminder and entry windows, earning period, claim wait, claim level, most friends",
         fmt::format("{}, {}, {}, {}, level {}, {}", daysOf(ReferralRules::reminderPeriod),
                     daysOf(ReferralRules::entryPeriod), daysOf(ReferralRules::earningPeriod),
                     daysOf(ReferralRules::claimWait), ReferralRules::claimLevel, ReferralRules::maxReferred),
         "`ReferralRules`"},
        {"A premium feature runs for", hoursOf(premiumFeatureDuration), "`premiumFeatureDuration`"},
    };
    return figures;
}

} // namespace orvanta::figures
