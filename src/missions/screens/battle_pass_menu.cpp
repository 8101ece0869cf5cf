/*
 * Draws the starter and premium slots of the pass tiers and sends their claims. Each update
 * redraws what is open or claimed, while pictures and captions are drawn once per opening, guarded
 * by `loaded`, which close() resets. A click runs claimStarter or claimPremium, which both end in
 * claimReward; that stores the returned pass and inventory, and the next update turns the slot's
 * button into a tick.
 */
#include "missions/screens/battle_pass_menu.h"

#include "collection/d_inventory.h"
#include "engine/lookup.h"
#include "engine/text.h"
#include "missions/battle_pass.h"
#include "missions/missions_functions.h"
#include "session/player.h"
#include "session/resources.h"

namespace orvanta {

void PassSlot::drawReward(std::string_view code, PassTrack track) {
    const auto reward = passReward(code, track);
    if (!reward) return;
    image.setPicture(reward->picture);
    quantity.setText(reward->caption);
    text.setText(reward->title);
}

// Exactly one of the three parts is active. A closed slot shows only its cover, even if `claimed`
// is true.
void PassSlot::drawState(bool open, bool claimed) {
    blocked.setActive(!open);
    claimButton.setActive(open && !claimed);
    claimedTick.setActive(open && claimed);
}

BattlePassMenu::BattlePassMenu(Node& parent) : Component(parent, "BattlePassMenu") {
    expose("close", &BattlePassMenu::close);
    for (int tier = 0; tier < battlePassTiers; ++tier) {
        tiers[tier].level.setNumber(passTierLevel(tier));
        // `tier` is captured by value, because the click comes long after the loop variable is
        // gone.
        tiers[tier].starter.claimButton.onClick = [this, tier] { run(claimStarter(tier)); };
        tiers[tier].premium.claimButton.onClick = [this, tier] { run(claimPremium(tier)); };
    }
}

void BattlePassMenu::update() {
    drawStates();
    // The exchange sets the flag and returns its old value, so the first update after an opening
    // falls through to the loop and later ones stop here.
    if (std::exchange(loaded, true)) return;
    for (int tier = 0; tier < battlePassTiers; ++tier) {
        loadStarterImgText(tier);
        loadPremiumImgText(tier);
    }
}

void BattlePassMenu::drawStates() {
    const auto& pass = get<BattlePass>().battlePass;
    // Both the pass and its configuration are needed. `known` is tested first in each expression
    // below, so `*pass` is not touched while the pass is absent.
    const bool known = pass && get<BattlePass>().configBattlePass;
    const int level = get<Player>().GamePlayerData.CurrentLevel;
    const auto draw = [&](PassSlot& slot, PassTrack track, int tier) {
        slot.drawState(known && passSlotOpen(*pass, track, tier, level),
                       known && valueAt(claimedTiers(*pass, track), tier));
    };
    for (int tier = 0; tier < battlePassTiers; ++tier) {
        tiers[tier].level.setSelected(level >= passTierLevel(tier));
        draw(tiers[tier].starter, PassTrack::Starter, tier);
        draw(tiers[tier].premium, PassTrack::Premium, tier);
    }
    playerLevel.setText(fmt::format("Level {}", level));
    premiumOffer.setActive(known && !pass->PremiumPurchased);
}

void BattlePassMenu::loadStarterImgText(int i) {
    tiers[i].starter.drawReward(rewardCode(PassTrack::Starter, i), PassTrack::Starter);
}

void BattlePassMenu::loadPremiumImgText(int i) {
    tiers[i].premium.drawReward(rewardCode(PassTrack::Premium, i), PassTrack::Premium);
}

std::string BattlePassMenu::rewardCode(PassTrack track, int index) const {
    const auto& config = get<BattlePass>().configBattlePass;
    if (!config) return {};
    return valueAt(track == PassTrack::Premium ? config->rewardsPremium : config->rewardsStarter, index);
}

Task<> BattlePassMenu::claimStarter(int index) {
    // The flag lives in the coroutine's frame, so it stays raised until the claim and the reads
    // that follow it have ended, whichever way they end.
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    co_await claimRewardStarter(index);
}

Task<> BattlePassMenu::claimPremium(int index) {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    co_await claimRewardPremium(index);
}

Task<> BattlePassMenu::claimReward(PassTrack track, int index) {
    const bool premium = track == PassTrack::Premium;
    auto& functions = get<Functions>();
    const auto parts = premium ? co_await functions.call<remote::ClaimRewardPremium>(index)
                               : co_await functions.call<remote::ClaimRewardStarter>(index);
    // Both parts are taken out of the reply before either replaces shared state.
    auto pass = parts.get<0>();
    auto items = parts.get<1>();
    get<BattlePass>().battlePass = std::move(pass);
    get<DInventory>().reloadDInventory(std::move(items));
    log().debug("{}{}", premium ? "" : "CLAIM STARTER: ", parts.text(0));
    co_await showEffectOf(track, index);
}

/// A claim's reply carries only the items, so any other reward has to be read before the player sees it.
Task<> BattlePassMenu::showEffectOf(PassTrack track, int index) {
    const auto reward = passReward(rewardCode(track, index), track);
    if (!reward) co_return;
    // Only the store that the prize changes is read again; a prize outside these groups needs no
    // further call.
    if (reward->prize == PassPrize::Gold) {
        co_await get<Resources>().getPlayerBalance();
    } else if (reward->prize == PassPrize::Honor || reward->prize == PassPrize::Troops) {
        co_await get<Resources>().updateResources();
    } else if (reward->prize == PassPrize::Myth) {
        co_await get<Player>().getInventory();
    }
}

} // namespace orvanta
