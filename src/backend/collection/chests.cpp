/*
 * Opens chests: a plan's weights choose the prizes one at a time, and each prize is both credited
 * to the player and listed in the ChestRewards that goes back with the reply. useChests removes
 * the chest and looks up its plan by rarity, then openChest draws through a ChestOpening that
 * lives for that one call. Since openChest takes only a plan, rewards can also be drawn without a
 * chest item.
 */
#include "backend/balance.h"
#include "backend/collection/assets.h"
#include "backend/collection/endpoints.h"
#include "backend/collection/items.h"
#include "backend/town.h"
#include "city/training_rules.h"
#include "collection/chest_rules.h"
#include "collection/collection_functions.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

/// Draws one chest's rewards, credits each, and keeps the list of them.
class ChestOpening {
public:
    ChestOpening(Call& call, const ChestPlan& plan) : call_(call), plan_(plan) {}

    ChestRewards open() {
        // The drawn number is used directly as a ChestPrize, so plan_.chances has to follow the
        // order of those values. The same prize can come up more than once.
        for (int drawn = 0; drawn < plan_.rewards; ++drawn) grant(call_.random().weighted(plan_.chances));
        return rewards_;
    }

private:
    int below(std::size_t count) { return call_.random().between(0, static_cast<int>(count) - 1); }
    // A unit of 100 and a scale of 2 give 200, 400 or 600.
    int amount(int unit) { return unit * plan_.scale * call_.random().between(1, 3); }
    /// The lower of two draws, so that each rarity is scarcer than the one before.
    int rarity(int best) { return std::min(below(best + 1), below(best + 1)); }

    int ozmarKind() {
        // Draws from one kind fewer than there are and moves results from HADES upwards by one, so
        // HADES never comes out. If it were kind 4 of 10, a draw of 3 would stay 3, 4 would become
        // 5 and 8 would become 9.
        const int kind = below(OzmarKind::COUNT - 1);
        return kind < OzmarKind::HADES ? kind : kind + 1;
    }

    void grant(int prize) {
        using namespace balance::collection;
        switch (prize) {
        case ChestPrize::RESOURCES:
            rewards_.rewardResources.push_back(
                grantResourcePack(call_, below(PackKind::COUNT), amount(chestResources)));
            return;
        case ChestPrize::EXPERIENCE:
            rewards_.rewardsExp.push_back(grantExperienceItem(call_, amount(chestExperience)));
            return;
        case ChestPrize::GOLD:
            // The amount is drawn once and read back from the new entry, so what is paid is what
            // the list reports.
            call_.pay(hundredths(rewards_.rewardsGold.emplace_back(amount(chestGold)).goldQuantity), "Chest");
            return;
        case ChestPrize::MILITIA:
            grantTroops(call_, 0, rewards_.rewardsMilitia.emplace_back(amount(chestMilitia)).militiaQuantity);
            return;
        case ChestPrize::TOKEN:
            // With a best rarity of 3 there are 16 pairs of draws: seven give 0, five give 1,
            // three give 2 and one gives 3.
            rewards_.rewardsTokens.push_back(grantToken(call_, rarity(plan_.bestItem)));
            return;
        case ChestPrize::POWER:
            rewards_.rewardsPowers.push_back(
                grantPower(call_, below(powerKinds.size()), rarity(plan_.bestItem)));
            return;
        default:
            grantCollectible(prize);
        }
    }

    void grantCollectible(int prize) {
        if (prize == ChestPrize::STICKER) {
            grantSticker(call_, rewards_.rewardsSticker.emplace_back(below(stickerNames.size())).stickerType);
        } else if (prize == ChestPrize::TROOPS) {
            // The 1 + keeps type 0 out of the draw; that is the type the militia prize adds to.
            grantTroopCollectible(
                call_, rewards_.rewardsTroops.emplace_back(1 + below(troopTypeCount - 1)).troopsType);
        } else if (prize == ChestPrize::HERO) {
            const auto& hero =
                rewards_.rewardsHeroes.emplace_back(below(heroKinds.size()), rarity(plan_.bestCollectible));
            grantHero(call_, hero.heroeType, hero.heroeRarity);
        } else {
            // Takes whatever no earlier branch claimed, so a new ChestPrize without its own branch
            // would be granted as an Ozmar.
            const auto& ozmar =
                rewards_.rewardsOzmars.emplace_back(ozmarKind(), rarity(plan_.bestCollectible));
            grantOzmar(call_, ozmar.ozmarType, ozmar.ozmarRarity);
        }
    }

    Call& call_;
    const ChestPlan& plan_;
    ChestRewards rewards_;
};

ProducedReply<remote::UseChests> useChests(Call& call) {
    const DChests chest = takeItem(itemsOf(call).TotalDChests, call.argument(remote::UseChests::argument));
    // Opened before the reply is put together, so the items and the snapshot in it include the
    // rewards.
    const ChestRewards rewards = openChest(call, chestPlans.at(chest.chestRarity));
    return {itemsOf(call), rewards, snapshotOf(call)};
}

} // namespace

ChestRewards openChest(Call& call, const ChestPlan& plan) {
    return ChestOpening{call, plan}.open();
}

void addChests(Rulebook& rulebook) {
    rulebook.add<remote::UseChests>(useChests);
}

} // namespace orvanta
