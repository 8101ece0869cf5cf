// Putting Ozmars to work, in the city's slots and on its buildings, and shortening the lock on new arrivals.

#include "backend/collection/assets.h"
#include "backend/collection/endpoints.h"
#include "backend/town.h"
#include "city/building_rules.h"
#include "city/research_rules.h"
#include "collection/blend_rules.h"
#include "collection/collection_functions.h"
#include "collection/ozmar_rules.h"
#include "engine/lookup.h"
#include "engine/numbers.h"
#include "engine/text.h"

namespace orvanta {
namespace {

// The count follows from the player's level and finished research. value() throws if the town has
// no research data.
int openSlots(Call& call) {
    const TotalPlayerDataJson& state = town(call);
    return openOzmarSlots(state.User.CurrentLevel,
                          researchedOzmarSlots(state.TotalDataResearch.value().TotalDataResearch));
}

void placeInSlot(Call& call, int slot, const std::string& id) {
    require(slot < openSlots(call), "That slot is not open yet.");
    const Champion ozmar = requireIdleOzmar(call, id);
    OzmarsSelectedData& slots = town(call).OzmarsSelected;
    fillSlot(slots, slot,
             {ozmar.name, id, std::string(rarities.at(ozmar.rarity).name), std::to_string(ozmar.level)});
    // Counted after the slot is filled, so the Ozmar being replaced no longer counts. With a limit
    // of two and two of a kind in slots, swapping one for a third of that kind still passes; a
    // count made beforehand would have to allow for the one leaving.
    require(std::ranges::count(slots.NameSelected, ozmar.name) <= mostOzmarsOfAKind,
            "Two Ozmars of that kind are in slots already.");
}

/// Only the ids of the request count. What they stand for is read from the ledger.
TotalPlayerDataJson selectOzmar(Call& call) {
    const auto wanted = call.argument(remote::SelectOzmar::argument).IDSelected;
    // The loop below indexes wanted without a check of its own, so the length has to be right
    // first.
    require(std::ssize(wanted) == ozmarSlotCount, "There are six slots.", Refusal::BadRequest);
    for (int slot = 0; slot < ozmarSlotCount; ++slot) {
        // Only slots whose id changes are placed again, so an Ozmar that stays put does not have
        // to pass the idle check.
        if (wanted[slot] != town(call).OzmarsSelected.IDSelected.at(slot))
            placeInSlot(call, slot, wanted[slot]);
    }
    return snapshotOf(call);
}

TotalPlayerDataJson removeOzmar(Call& call) {
    // The argument is held to 0 to ozmarSlotCount - 1. Filling with blanks empties the slot, and
    // unlike a building a slot has no minimum stay.
    fillSlot(town(call).OzmarsSelected, call.argument(remote::RemoveOzmar::argument, 0, ozmarSlotCount - 1),
             {});
    return snapshotOf(call);
}

// Returns a reference into the town's own state, so what callers write to the building is kept
// there. An unknown building type is refused.
BuildingData& buildingOf(Call& call, const PowerUpBuilding& request) {
    BuildingData* building = elementAt(town(call).Building.Buildings, request.BuildingType);
    require(building != nullptr, "There is no such building.", Refusal::BadRequest);
    return *building;
}

// An empty building passes, so callers need not check for an occupant first. One whose Ozmar is
// still locked in refuses the call.
void vacate(Call& call, BuildingData& building) {
    require(!hasOzmar(building) || !powerUpLocked(building, call.now()),
            "The building's Ozmar has to stay for three days.");
    building.OzmarSelectedBuilding = {};
}

TotalPlayerDataJson setOzmarBuilding(Call& call) {
    const auto request = call.argument(remote::SetOzmarBuilding::argument);
    BuildingData& building = buildingOf(call, request);
    // A request that is repeated because its reply was lost is not charged again.
    if (hasOzmar(building) && building.OzmarSelectedBuilding.IDSelected == request.OzmarID)
        return snapshotOf(call);

    // The newcomer is checked before the present Ozmar is sent away and the fee is charged, so an
    // Ozmar that is not idle changes nothing on the building.
    const Champion ozmar = requireIdleOzmar(call, request.OzmarID);
    vacate(call, building);
    call.charge(hundredths(rarities.at(ozmar.rarity).powerUpCost), "building power-up");
    // The building keeps its own copy of the name, rarity and level as they are now, along with
    // the moment of placement.
    building.OzmarSelectedBuilding = {.NameSelected = ozmar.name,
                                      .IDSelected = ozmar.id,
                                      .RaritySelected = ozmar.rarity,
                                      .LevelSelected = ozmar.level,
                                      .TypeSelected = ozmarKindOf(ozmar.name),
                                      .TimeSelected = call.now()};
    return snapshotOf(call);
}

TotalPlayerDataJson removeOzmarBuilding(Call& call) {
    const auto request = call.argument(remote::RemoveOzmarBuilding::argument);
    BuildingData& building = buildingOf(call, request);
    // The id has to match the present Ozmar, so a late request for an earlier one cannot remove
    // its successor. An empty building passes, which lets a repeated removal succeed.
    require(!hasOzmar(building) || building.OzmarSelectedBuilding.IDSelected == request.OzmarID,
            "That Ozmar is not on this building.");
    vacate(call, building);
    return snapshotOf(call);
}

/// The argument is "<asset id>;<tab>". A lock that is over, or already shortened, costs nothing.
InventoryJson reduceTimeReceived(Call& call) {
    const std::vector<std::string> parts = split(call.argument(remote::ReduceTiemReceived::argument), ';');
    // The text must have exactly two parts; otherwise the second is not read at all.
    const int tab = parts.size() == 2 ? parseInt(parts[1]).value_or(0) : 0;
    require(tab == InventoryTab::OZMARS || tab == InventoryTab::HEROES, "Name an Ozmar or a hero.",
            Refusal::BadRequest);
    const auto champion = tab == InventoryTab::OZMARS ? findOzmar(call, parts[0]) : findHero(call, parts[0]);
    require(champion.has_value(), "You do not own that collectible.", Refusal::NotFound);
    // shortenLock is tried only on a locked collectible, and its result decides the charge, so a
    // repeated request does not pay twice.
    if (champion->locked && shortenLock(call, champion->id)) {
        call.charge(hundredths(rarities.at(champion->rarity).lockReductionCost), "lock reduction");
    }
    return inventoryOf(call);
}

void addSlotBonuses(Call& call, BonusSheet& sheet) {
    // Slots never close again, so whatever is in one counts.
    const SlotSummary slots = summarizeSlots(town(call).OzmarsSelected, ozmarSlotCount);
    // Read once before the loop, so the passives added below do not enlarge one another and the
    // order of the slots does not matter.
    const int increase = totalBonus(sheet.bonus, BonusKind::PasiveIncreaseBonus);
    for (int slot = 0; slot < ozmarSlotCount; ++slot) {
        const int kind = slots.currentOzmarsSelected[slot];
        if (kind == SlotSummary::vacant) continue;
        const int passive = ozmarPassive(kind, slots.currentRarity[slot], increase);
        // Added rather than assigned, because two Ozmars of one kind can be in slots.
        sheet.bonus.OzmarsBonus.at(kind) += passive;
        sheet.add(ozmarKinds[kind].passiveKind, passive);
        sheet.bonus.GoldBonusOzmars += slots.bonusGold[slot];
    }
    // Each civilization with enough members adds the set bonus once. If a set took three, six
    // slots could hold two sets and earn it twice, while four members of one civilization would
    // earn it once.
    for (const int members : slots.currentCivTotal) {
        if (members >= ozmarSetSize) sheet.bonus.GoldBonusOzmars += ozmarSetBonus;
    }
    // The slots' gold and the set bonuses are gathered first and enter the mission gold total
    // once. Slot gold of 5 and 7 with a set bonus of 10 would add 22.
    sheet.add(BonusKind::MissionGoldBonus, sheet.bonus.GoldBonusOzmars);
}

} // namespace

void addOzmars(Rulebook& rulebook) {
    rulebook.add<remote::SelectOzmar>(selectOzmar);
    rulebook.add<remote::RemoveOzmar>(removeOzmar);
    rulebook.add<remote::SetOzmarBuilding>(setOzmarBuilding);
    rulebook.add<remote::RemoveOzmarBuilding>(removeOzmarBuilding);
    rulebook.add<remote::ReduceTiemReceived>(reduceTimeReceived);
    // The passives grow with the passive increase, which research and cards give.
    rulebook.dependentBonusSources.emplace_back(addSlotBonuses);
}

} // namespace orvanta
