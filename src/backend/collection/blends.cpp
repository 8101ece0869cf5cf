// The wallet page burns three collectibles on the ledger; the game then settles that burn, once.

#include "backend/balance.h"
#include "backend/chain.h"
#include "backend/collection/assets.h"
#include "backend/collection/endpoints.h"
#include "backend/collection/items.h"
#include "collection/blend_records.h"
#include "collection/blend_rules.h"
#include "collection/collection_functions.h"
#include "collection/inventory_rules.h"
#include "engine/lookup.h"
#include "engine/numbers.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

struct BurnBook {
    static constexpr std::string_view documentName = "burns";
    /// Transaction ids.
    std::vector<std::string> settled;
};
ORVANTA_RECORD(BurnBook, settled)

struct Settlement {
    int code = BlendCode::OK;
    int experience = 0;
};

/// The kind as requests name it, counted from 1; 0 for what cannot be blended.
int blendKind(const Asset& asset) {
    if (asset.kind == AssetKind::Ozmar) return ozmarKindOf(asset.name) + 1;
    return asset.kind == AssetKind::Hero ? heroKindOf(asset.name) + 1 : 0;
}

bool followsRecipe(Call& call, const std::vector<Asset>& burnt) {
    if (std::ssize(burnt) != blendSize) return false;
    const Asset& first = burnt.front();
    if (blendKind(first) == 0 || !elementAt(blendFees, rarityCode(first.rarity))) return false;
    return std::ranges::all_of(burnt, [&](const Asset& asset) {
        return asset.kind == first.kind && asset.name == first.name && asset.rarity == first.rarity &&
               !wasInUse(call, asset);
    });
}

/// A burn cannot be undone, so the player gets copies with the same experience. They arrive locked like any
/// new collectible, which keeps a burn from being a way to call a hero home early.
void replace(Call& call, const std::vector<Asset>& burnt) {
    for (const Asset& asset : burnt) {
        const int earned = retire(call, asset);
        grantExperience(call, mintAsset(call, asset).id, earned);
    }
}

Settlement settle(Call& call, const ChainTransaction& burn) {
    std::vector<std::string>& settled = call.own<BurnBook>().settled;
    if (indexOf(settled, burn.id) >= 0) return {BlendCode::DUPLICATE};
    if (!followsRecipe(call, burn.burns)) {
        replace(call, burn.burns);
        settled.push_back(burn.id);
        return {BlendCode::FORCED_TRANS};
    }

    Asset result = burn.burns.front();
    const int rarity = rarityCode(result.rarity);
    // The burn waits until the player can pay.
    if (call.gold() < hundredths(blendFees[rarity])) return {BlendCode::PROCESS_ERROR};
    call.charge(hundredths(blendFees[rarity]), "Blend");

    std::int64_t experience = balance::collection::blendExperience[rarity];
    for (const Asset& asset : burn.burns) experience += retire(call, asset);
    result.rarity = rarities[rarity + 1].name;
    mintAsset(call, result);
    settled.push_back(burn.id);
    return {BlendCode::OK, grantExperienceItem(call, saturate(experience)).expQuantity};
}

bool describes(const BurnInput& claim, const Asset& burnt) {
    const int tab = burnt.kind == AssetKind::Ozmar ? InventoryTab::OZMARS : InventoryTab::HEROES;
    return claim.typeOzmarHero == tab && claim.typeNFT == blendKind(burnt) &&
           claim.rarityNFT == rarityCode(burnt.rarity) + 1;
}

ProducedReply<remote::VerifyBlendTransfer> verifyBlendTransfer(Call& call) {
    const auto claim = call.argument(remote::VerifyBlendTransfer::argument);
    const std::optional<ChainTransaction> burn = findTransaction(call, claim.transactionID);
    if (!burn) return {BlendCode::PROCESS_ERROR, std::nullopt};
    if (burn->signer != accountOf(call) || burn->burns.empty() || !describes(claim, burn->burns.front())) {
        return {BlendCode::FORCED_TRANS, std::nullopt};
    }
    const auto [code, experience] = settle(call, *burn);
    if (code != BlendCode::OK) return {code, std::nullopt};
    return {experience, itemsOf(call)};
}

/// Answers with the number of blends that it completed.
int verifyPendingBlend(Call& call) {
    int completed = 0;
    for (const ChainTransaction& transaction : transactionsOf(call, accountOf(call))) {
        if (!transaction.burns.empty() && settle(call, transaction).code == BlendCode::OK) ++completed;
    }
    return completed;
}

} // namespace

void addBlends(Rulebook& rulebook) {
    rulebook.add<remote::VerifyBlendTransfer>(verifyBlendTransfer);
    rulebook.add<remote::VerifyBlend>(verifyBlendTransfer);
    rulebook.add<remote::VerifyPendingBlend>(verifyPendingBlend);
}

} // namespace orvanta
