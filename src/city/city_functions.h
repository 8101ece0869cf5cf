/*
 * Declares the city's server calls as types without data of their own: a name, an argument if the
 * call takes one, the type of the reply and the texts that document it. Code picks a call by its
 * type, as Defense does when it hands remote::AddTroops to CallWithUpdate, and the figures take
 * the names of their price rows from here. Nothing in these types carries out or checks a call, so
 * the ranges and refusals are prose to be kept in step with the back end by hand. A new call also
 * has to be added to the CityFunctions tuple at the end.
 */
#pragma once

// The city's server functions: buildings, research, training, cards and the wall. See
// services/function_protocol.h.

#include "city/building_rules.h"
#include "city/card_records.h"
#include "city/defense_records.h"
#include "city/training_records.h"
#include "services/function_protocol.h"
#include "session/snapshot_records.h"

#include <tuple>

namespace orvanta::remote {

// Shared by the calls that send a building as buildingJson. SetUpgradeBuilding has a parameter of
// its own with the same range, so a new kind of building changes both texts.
inline constexpr Parameter<Digits> buildingArgument{"buildingJson", "a building's kind, 0 to 8"};
// The id is the research's position in researchTree, the same number that the research table
// prints as researchID.
inline constexpr Parameter<Digits> researchArgument{"researchJson", "a research's id, 0 to 35"};

struct SetUpgradeBuilding {
    static constexpr std::string_view name = "SetUpgradeBuilding";
    // Not buildingArgument, because this call names its argument upgradeJson. The meaning is the
    // same.
    static constexpr Parameter<Digits> argument{"upgradeJson", "a building's kind, 0 to 8"};
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary =
        "Starts a building's upgrade, for the cost that its CurrentRequiredRess sets (see Costs above the "
        "functions).";
    static constexpr std::string_view refusals =
        "400 for no such building; 409 with the reason (the town hall's level, the builders, the resources), "
        "or \"This building is being upgraded already.\"; 10001 for too little gold.";
};

// The second step of an upgrade that SetUpgradeBuilding began. Since an early or repeated report
// leaves the town as it is, a client may send it again when it is unsure that the first one
// arrived.
struct UpgradeFinishedBuilding {
    static constexpr std::string_view name = "UpgradeFinishedBuilding";
    static constexpr Parameter<Digits> argument = buildingArgument;
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary =
        "Reports that an upgrade's time is up. Early or repeated, it answers the town as it is.";
    static constexpr std::string_view refusals = "400 for no such building.";
};

// The price depends on the upgrade's cost after the building-cost bonus, without the power-up, and
// is truncated with nothing added.
struct BuildingReduceCost {
    static constexpr std::string_view name = "BuildingReduceCost";
    static constexpr Parameter<Digits> argument = buildingArgument;
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary =
        "Buys the offer that halves the cost of a building's next upgrade.";
    static constexpr std::string_view refusals =
        "400 for no such building; 409 \"This reduction is not on offer.\"; 10001 for too little gold.";
};

// Priced by the upgrade's time, with 1 gold added after truncating, so a short time is not free.
struct BuildingReduceTime {
    static constexpr std::string_view name = "BuildingReduceTime";
    static constexpr Parameter<Digits> argument = buildingArgument;
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary =
        "Buys the offer that halves the time of a building's next upgrade.";
    // Taken from BuildingReduceCost, so a changed text there changes this call's as well. Give
    // this one its own text if the two ever refuse for different reasons.
    static constexpr std::string_view refusals = BuildingReduceCost::refusals;
};

struct SetResearch {
    static constexpr std::string_view name = "SetResearch";
    static constexpr Parameter<Digits> argument = researchArgument;
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary = "Starts a research, for its wood and gold.";
    static constexpr std::string_view refusals =
        "400 for no such research; 409 \"This research is locked.\", \"This research is running already.\", "
        "or "
        "the reason (complete, too many running, too little wood); 10001 for too little gold.";
};

// The second step after SetResearch, with the same tolerance of early and repeated reports as
// UpgradeFinishedBuilding.
struct FinishResearch {
    static constexpr std::string_view name = "FinishResearch";
    static constexpr Parameter<Digits> argument = researchArgument;
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary =
        "Reports that a research's time is up. Early or repeated, it answers the town as it is.";
    static constexpr std::string_view refusals = "400 for no such research.";
};

// The price falls as the research runs: the seconds left, divided by researchSecondsPerGold and
// truncated, plus 1. The last moments thus still cost 1 gold, and the price drops to nothing when
// the time is up.
struct ReduceResearch {
    static constexpr std::string_view name = "ReduceResearch";
    static constexpr Parameter<Digits> argument = researchArgument;
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary =
        "Finishes a running research now, for gold; free if its time is up already.";
    static constexpr std::string_view refusals = "400 for no such research; 10001 for too little gold.";
};

struct SetTroopTraining {
    static constexpr std::string_view name = "SetTroopTraining";
    // The three arrays are read side by side, one index for each slot. For example, 1, 20 and 35
    // at index 0 mean that the first slot trains militia, with 20 left and 35 seconds to go for
    // the present one. Types count from 1 because 0 marks an empty slot.
    static constexpr Parameter<trainingTroops> argument{
        "trainingJson",
        "the queue's 16 slots, slot 0 first, in three arrays of 16: currentTroopsSlot holds a troop type "
        "counted from 1 (1 militia to 10 Jotunn) or 0 for an empty slot, quantityTroops how many are left to "
        "train (9999 without end), remainingTime the seconds left of the troop in training"};
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary =
        "Sets the training queue. Slots that are not open are emptied; the timers sent are not believed.";
    static constexpr std::string_view refusals = "400 \"A queue has one entry for each slot.\"";
};

struct GetBlackMarket_Militia {
    static constexpr std::string_view name = "GetBlackMarket_Militia";
    using Reply = BlackMarketData;
    static constexpr std::string_view summary =
        "This week's militia offer; CurrentWeek is its Monday, yyyy-MM-dd.";
};

struct BuyBlackMarket_Militia {
    // The purchase changes both the offer and the town, so the reply joins the two records and no
    // second call is needed to fetch either.
    static constexpr std::string_view name = "BuyBlackMarket_Militia";
    using Reply = Joined<BlackMarketData, TotalPlayerDataJson>;
    static constexpr std::string_view summary = "Buys this week's militia offer.";
    static constexpr std::string_view refusals =
        "409 \"This week's militia has been bought already.\"; 10001 for too little gold.";
};

struct CheckCardSelection {
    static constexpr std::string_view name = "CheckCardSelection";
    using Reply = CardsSelectionData;
    static constexpr std::string_view summary = "The cards held, and whether a pick is due.";
};

// The order of the cards in this reply matters, since SetNewCard names a card by its position in
// the offer.
struct CheckCardTemp {
    static constexpr std::string_view name = "CheckCardTemp";
    using Reply = TempCards;
    static constexpr std::string_view summary = "The cards on offer; empty unless a pick is due.";
};

struct RerollCard {
    static constexpr std::string_view name = "RerollCard";
    using Reply = CardsSelectionData;
    static constexpr std::string_view summary = "Draws a new offer, for gold.";
    static constexpr std::string_view refusals =
        "409 \"No card is due.\", \"There are no rerolls left.\"; 10001 for too little gold.";
};

struct SetNewCard {
    static constexpr std::string_view name = "SetNewCard";
    // A plain number, unlike the Digits of buildings and researches. It is a place in the present
    // offer and not a card's own id, so after a reroll the same number means another draw.
    static constexpr Parameter<int> argument{"cardNumber", "a position in the offer, 0 to 2"};
    using Reply = CardsSelectionData;
    static constexpr std::string_view summary =
        "Takes a card of the offer. Sent again after the offer is spent, it takes nothing.";
    static constexpr std::string_view refusals = "400 for another position.";
};

struct GetCurrentAttack {
    static constexpr std::string_view name = "GetCurrentAttack";
    using Reply = TotalDefenseData;
    static constexpr std::string_view summary =
        "The wall's week and its history; a week ends at the wall's attack (see Figures).";
};

struct SaveRessources {
    static constexpr std::string_view name = "SaveRessources";
    // The amounts go in the order iron, wood, food, gold. That is not the order of Resource, which
    // starts with gold, so a list indexed by Resource has to be rearranged first.
    static constexpr Parameter<SaveRess> argument{"saveRess", "the iron, wood, food and gold to give"};
    using Reply = TotalDefenseData;
    static constexpr std::string_view summary = "Gives resources and gold to the wall.";
    static constexpr std::string_view refusals = "400 \"A donation is an amount of iron, wood, food and gold "
                                                 "each.\"; 409 \"The wall does not need that "
                                                 "much.\", or too few resources; 10001 for too little gold.";
};

struct AddTroops {
    static constexpr std::string_view name = "AddTroops";
    // The hero's id travels with the counts, because the first army of the week also settles who
    // commands the wall.
    static constexpr Parameter<SaveTroops> argument{"saveTroops", "the hero and the troops of each type"};
    using Reply = TotalDefenseData;
    static constexpr std::string_view summary =
        "Sends troops to the wall under a hero; the week's first hero commands it to its end.";
    static constexpr std::string_view refusals = "400 for a malformed army; 404 for a hero the caller does "
                                                 "not own; 409 \"Another hero commands the wall "
                                                 "this week.\", a hero that is away or arrived too recently, "
                                                 "troops the town lacks or an army too large.";
};

using CityFunctions =
    std::tuple<SetUpgradeBuilding, UpgradeFinishedBuilding, BuildingReduceCost, BuildingReduceTime,
               SetResearch, FinishResearch, ReduceResearch, SetTroopTraining, GetBlackMarket_Militia,
               BuyBlackMarket_Militia, CheckCardSelection, CheckCardTemp, RerollCard, SetNewCard,
               GetCurrentAttack, SaveRessources, AddTroops>;

} // namespace orvanta::remote
