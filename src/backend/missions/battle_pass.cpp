/*
 * Answers the requests for the battle pass: its reward lists, the caller's progress, and claims on
 * the starter and premium tracks. A claim checks that the tier is open, marks it in the caller's
 * stored pass, decodes that tier's reward code and hands the result out by kind. Both tracks share
 * one claim path and differ in the list of codes and the list of claimed tiers.
 */
#include "backend/missions/battle_pass.h"

#include "backend/balance.h"
#include "backend/collection/assets.h"
#include "backend/collection/items.h"
#include "backend/missions/honor.h"
#include "backend/town.h"
#include "city/training_rules.h"
#include "collection/item_rules.h"
#include "missions/battle_pass_rules.h"
#include "missions/missions_functions.h"
#include "missions/success_rules.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

namespace tuning = balance::missions;

// A tier is the index into both lists, so each needs exactly one code per tier.
static_assert(tuning::starterRewards.size() == battlePassTiers &&
              tuning::premiumRewards.size() == battlePassTiers);

struct BattlePassBook {
    static constexpr std::string_view documentName = "battle-pass";
    TotalBattlePass pass;
};
ORVANTA_RECORD(BattlePassBook, pass)

ConfigBattlePass configReply(Call&) {
    return ConfigBattlePass{{tuning::starterRewards.begin(), tuning::starterRewards.end()},
                            {tuning::premiumRewards.begin(), tuning::premiumRewards.end()}};
}

// Depending on the prize, either the quantity or the grade of the reward counts. Power and troop
// kinds are not part of the code, so they are drawn here, at the moment of the claim.
void grant(Call& call, const PassReward& reward, std::string_view reason) {
    Random& random = call.random();
    switch (reward.prize) {
    case PassPrize::Wood:
        grantResourcePack(call, PackKind::WOOD, reward.quantity);
        return;
    case PassPrize::Food:
        grantResourcePack(call, PackKind::FOOD, reward.quantity);
        return;
    case PassPrize::Iron:
        grantResourcePack(call, PackKind::IRON, reward.quantity);
        return;
    case PassPrize::Experience:
        grantExperienceItem(call, reward.quantity);
        return;
    case PassPrize::Token:
        grantToken(call, reward.grade);
        return;
    case PassPrize::Power:
        grantPower(call, random.between(0, PowerKind::TOTAL_POWERS - 1), reward.grade);
        return;
    case PassPrize::Chest:
        grantChest(call, reward.grade);
        return;
    case PassPrize::Gold:
        // Rewards count whole gold while the ledger counts hundredths, so a quantity of 5 is paid
        // as 500.
        return call.pay(hundredths(reward.quantity), reason);
    case PassPrize::Honor:
        return grantHonor(call, reward.quantity);
    case PassPrize::Troops:
        // Troop types below firstMythType are ordinary and the rest are myths, so the two draws
        // never overlap.
        return grantTroops(call, random.between(0, firstMythType - 1), reward.quantity);
    case PassPrize::Myth:
        return grantTroopCollectible(call, random.between(firstMythType, troopTypeCount - 1));
    }
}

/// A claim that comes twice is answered with the pass as it stands.
ProducedReply<remote::ClaimRewardStarter> claim(Call& call, PassTrack track) {
    const int tier = call.argument(remote::passTier, 0, battlePassTiers - 1);
    TotalBattlePass& pass = battlePassOf(call);
    require(passSlotOpen(pass, track, tier, town(call).User.CurrentLevel), "That reward is still locked.",
            Refusal::Forbidden);

    // A reference into the stored pass, so the mark set below lasts and a repeated claim skips the
    // grant.
    std::vector<bool>& claimed = claimedTiers(pass, track);
    if (!claimed.at(tier)) {
        claimed.at(tier) = true;
        const auto& codes = track == PassTrack::Premium ? tuning::premiumRewards : tuning::starterRewards;
        // Tiers count from 0 in requests and from 1 in the ledger's reason: tier 0 is booked as
        // "battle pass tier 1".
        grant(call, passReward(codes.at(tier), track).value(), fmt::format("battle pass tier {}", tier + 1));
    }
    return {pass, itemsOf(call)};
}

} // namespace

TotalBattlePass& battlePassOf(Call& call) {
    return call.own<BattlePassBook>().pass;
}

void addBattlePass(Rulebook& rulebook) {
    rulebook.add<remote::GetBattlePassConfig>(configReply);
    // The lambda returns by value, so the reply is a copy of the stored pass.
    rulebook.add<remote::GetBattlePassStatus>([](Call& call) { return battlePassOf(call); });
    rulebook.add<remote::ClaimRewardStarter>([](Call& call) { return claim(call, PassTrack::Starter); });
    rulebook.add<remote::ClaimRewardPremium>([](Call& call) { return claim(call, PassTrack::Premium); });
}

} // namespace orvanta
