/*
 * Blends several items into one better or larger item for a fee. The single endpoint passes its
 * request to blend, which picks a routine by item type; that routine removes the ingredients,
 * grants the result and returns the fee, which the endpoint then charges. Tokens and powers are
 * matched by their properties, experience items by the positions the player selected.
 */
#include "backend/collection/endpoints.h"
#include "backend/collection/items.h"
#include "collection/blend_records.h"
#include "collection/blend_rules.h"
#include "collection/collection_functions.h"
#include "engine/lookup.h"

#include <set>

namespace orvanta {
namespace {

int feeFor(const auto& fees, int rarity) {
    // The fee table decides which rarities can be blended: one without an entry is refused here,
    // before it is used as an index.
    require(elementAt(fees, rarity) != nullptr, "Items of that rarity cannot be blended.",
            Refusal::BadRequest);
    return fees[rarity];
}

/// Removes the oldest items that will do.
void takeIngredients(auto& items, const auto& fits) {
    for (int taken = 0; taken < blendSize; ++taken) {
        // The search starts afresh each round because erase invalidates iterators into the vector.
        // Items are stored oldest first, so the first match is the oldest.
        const auto found = std::ranges::find_if(items, fits);
        require(found != items.end(), "A blend takes three items of one kind and rarity.");
        items.erase(found);
    }
}

// Each of these returns its fee.

int blendTokens(Call& call, int rarity) {
    const int fee = feeFor(tokenBlendFees, rarity);
    takeIngredients(itemsOf(call).TotalDTokens,
                    [&](const DTokens& token) { return token.tokenRarity == rarity; });
    // Three tokens of rarity 1 become one of rarity 2. grantToken refuses a result above the
    // highest rarity.
    grantToken(call, rarity + 1);
    return fee;
}

int blendPowers(Call& call, int kind, int rarity) {
    const int fee = feeFor(powerBlendFees, rarity);
    takeIngredients(itemsOf(call).TotalDPowers, [&](const DPowers& power) {
        return power.powerType == kind && power.powerRarity == rarity;
    });
    grantPower(call, kind, rarity + 1);
    return fee;
}

int blendExperience(Call& call, const std::vector<int>& positions) {
    // From the back, so that taking one item does not move the next.
    const std::set<int, std::greater<>> distinct(positions.begin(), positions.end());
    // A repeated position collapses in the set and makes the sizes differ: 4, 4, 1 leaves two
    // entries for three positions and is refused.
    require(!distinct.empty() && distinct.size() == positions.size(), "Select each experience item once.",
            Refusal::BadRequest);
    std::int64_t total = 0;
    // Positions 0 and 2 are taken as 2, then 0. The other way round, position 2 would by then hold
    // the item that began at 3.
    for (const int position : distinct)
        total += takeItem(itemsOf(call).TotalDExp, std::to_string(position)).expQuantity;
    // The sum is kept in 64 bits and refused if saturate would change it, so no experience is lost
    // by clipping.
    require(total == saturate(total), "That is more experience than one item holds.");
    grantExperienceItem(call, saturate(total));
    return experienceBlendFee(positions.size());
}

int blend(Call& call, const BlendItemsData& request) {
    switch (request.typeItem) {
    case BlendItemKind::TOKEN:
        return blendTokens(call, request.rarityItems);
    case BlendItemKind::POWER:
        return blendPowers(call, request.typePower, request.rarityItems);
    case BlendItemKind::EXPERIENCE:
        return blendExperience(call, request.selectedExp);
    default:
        throw Refusal(Refusal::BadRequest, "Such items cannot be blended.");
    }
}

} // namespace

void addItemBlends(Rulebook& rulebook) {
    rulebook.add<remote::VerifyBlendItems>([](Call& call) {
        // blend runs first, as the argument, because the fee is known only once the kind and the
        // ingredients are accepted.
        call.charge(hundredths(blend(call, call.argument(remote::VerifyBlendItems::argument))), "Item blend");
        return itemsOf(call);
    });
}

} // namespace orvanta
