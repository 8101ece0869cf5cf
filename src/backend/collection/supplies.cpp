// Resource packs and experience items: those that are spent the moment they are used.

#include "backend/collection/assets.h"
#include "backend/collection/endpoints.h"
#include "backend/collection/items.h"
#include "backend/town.h"
#include "collection/collection_functions.h"
#include "collection/item_rules.h"
#include "engine/text.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

// Removes the pack and credits its resource at once. The reply is built last, so it shows the pack
// gone and the resource added.
ProducedReply<remote::UseResources> useResources(Call& call) {
    const DResources pack =
        takeItem(itemsOf(call).TotalDResources, call.argument(remote::UseResources::argument));
    // resourceType is an index into packKinds, which names the resource to credit. Town resources
    // are floats, so a quantity above 16,777,216 may be rounded.
    grantResource(call, packKinds.at(pack.resourceType).resource, static_cast<float>(pack.resourceQuantity));
    return {itemsOf(call), snapshotOf(call)};
}

/// The argument is "position;asset id;kind of target".
ProducedReply<remote::UseExp> useExp(Call& call) {
    const std::vector<std::string> parts = split(call.argument(remote::UseExp::argument), ';');
    // Anything but three parts, or a third part that is no number, becomes -1 and is refused
    // below.
    const int kind = parts.size() == 3 ? parseInt(parts[2]).value_or(-1) : -1;
    require(kind == ExperienceTarget::OZMAR || kind == ExperienceTarget::HERO,
            "Experience goes to an Ozmar or a hero.", Refusal::BadRequest);
    const auto target =
        kind == ExperienceTarget::OZMAR ? findOzmar(call, parts[1]) : findHero(call, parts[1]);
    require(target.has_value(), "You do not own that collectible.", Refusal::NotFound);
    // The target is settled before the item is taken, so naming a locked or missing collectible
    // does not use up experience.
    require(!target->locked, "That collectible arrived too recently.");

    // takeItem runs first, as an argument, so a position that holds no item refuses the call
    // before any experience is credited.
    grantExperience(call, target->id, takeItem(itemsOf(call).TotalDExp, parts[0]).expQuantity);
    return {itemsOf(call), inventoryOf(call), snapshotOf(call)};
}

} // namespace

void addSupplies(Rulebook& rulebook) {
    rulebook.add<remote::UseResources>(useResources);
    rulebook.add<remote::UseExp>(useExp);
}

} // namespace orvanta
