/*
 * Describes each server function of the collection as a type without state: its name, its reply, a
 * summary and, where they apply, its argument, refusals and an example. Callers pick a function by
 * type, as `Blend` does with `call<remote::VerifyBlend>(burn)`, and get its `Reply` back. The
 * parts of a `Joined` reply are read by index, so their order is part of the contract. A new
 * function also has to go into the `CollectionFunctions` tuple at the end.
 */
#pragma once

// The collection's server functions: collectibles, items, blends. See services/function_protocol.h.

#include "city/building_rules.h"
#include "collection/blend_records.h"
#include "collection/inventory_records.h"
#include "collection/item_records.h"
#include "services/function_protocol.h"
#include "session/snapshot_records.h"

#include <tuple>

namespace orvanta::remote {

// Shared by the three functions that use up a pack, a power-up or a chest by its position.
// Spending an item can shift those behind it, so an index holds only for the latest
// `DInventoryData`, which these replies bring along.
inline constexpr std::string_view takesItemAway = "404 when there is no item at that position.";

struct UpdateInventory {
    // Here as in the types below, `name` repeats the type's name letter for letter, unusual
    // spellings included.
    static constexpr std::string_view name = "UpdateInventory";
    using Reply = InventoryJson;
    static constexpr std::string_view summary = "The collectibles that the caller holds on the chain.";
};

struct UpdateInventoryBonus {
    static constexpr std::string_view name = "UpdateInventoryBonus";
    using Reply = InventoryJson;
    static constexpr std::string_view summary = "The same as UpdateInventory.";
};

struct UpdateInventoryData {
    static constexpr std::string_view name = "UpdateInventoryData";
    using Reply = std::optional<InventoryJson>;
    // The text that stands for an absent value: a reply of just `0` is an empty optional and not
    // an inventory.
    static constexpr std::string_view none = "0";
    static constexpr std::string_view summary =
        "The same as UpdateInventory; 0 would mean that there is no inventory yet.";
};

// Its lists are the ones that the positions in `UseToken`, `UseResources`, `UseExp`, `UsePower`
// and `UseChests` refer to.
struct GetDigitalInventory {
    static constexpr std::string_view name = "GetDigitalInventory";
    using Reply = DInventoryData;
    static constexpr std::string_view summary = "The items that live on the back end alone.";
};

struct GetToken {
    static constexpr std::string_view name = "GetToken";
    using Reply = TokensData;
    static constexpr std::string_view summary = "The boost token in use.";
};

// Player data comes first and the items last, the reverse of `UseResources` and `UsePower`; code
// that reads the parts by index cannot be shared between them.
struct UseToken {
    static constexpr std::string_view name = "UseToken";
    // A position in the list, not an asset id, in spite of the argument's name.
    static constexpr Parameter<std::string> argument{"idNft",
                                                     "the position of a token in TotalDTokens, as digits"};
    using Reply = Joined<TotalPlayerDataJson, TokensData, DInventoryData>;
    static constexpr std::string_view summary = "Spends a boost token, which draws its bonuses at random.";
    static constexpr std::string_view refusals = "409 \"A token is already active.\"; 404 for no such token.";
};

// The reply has the same first two parts as that of `UseToken`, without the items.
struct CalculateTimeToken {
    static constexpr std::string_view name = "CalculateTimeToken";
    using Reply = Joined<TotalPlayerDataJson, TokensData>;
    static constexpr std::string_view summary = "Ends the boost token in use if its time is up.";
};

struct UseResources {
    static constexpr std::string_view name = "UseResources";
    static constexpr Parameter<std::string> argument{"index", "the position of a pack in TotalDResources"};
    using Reply = Joined<DInventoryData, TotalPlayerDataJson>;
    static constexpr std::string_view summary = "Opens a resource pack into the warehouse.";
    static constexpr std::string_view refusals = takesItemAway;
};

// Moves experience from an off-chain item to a collectible on the chain, so the reply renews both
// inventories as well as the player data.
struct UseExp {
    static constexpr std::string_view name = "UseExp";
    // Three values in one text, split by `;`. `0;1044;1` gives the first experience item to the
    // hero with id 1044. The kind counts from 0 here, while `ReduceTiemReceived` takes a tab that
    // counts from 1.
    static constexpr Parameter<std::string> argument{
        "index",
        "position;asset id;kind: an item of TotalDExp, the collectible, 0 for an Ozmar or 1 for a hero"};
    using Reply = Joined<DInventoryData, InventoryJson, TotalPlayerDataJson>;
    static constexpr std::string_view summary = "Gives an experience item to an Ozmar or a hero.";
    // 404 has two meanings here, a missing collectible and a missing item, so the status alone
    // does not tell which one to reload.
    static constexpr std::string_view refusals = "400 \"Experience goes to an Ozmar or a hero.\"; 404 \"You "
                                                 "do not own that collectible.\"; 409 \"That "
                                                 "collectible arrived too recently.\"; 404 for no such item.";
};

// The reply holds the items and no player data, so it does not tell the caller what gold is left.
struct BuyPowers {
    static constexpr std::string_view name = "BuyPowers";
    static constexpr Parameter<DPowers> argument{"jsonPower",
                                                 "the kind and rarity to buy; its id is not used"};
    using Reply = DInventoryData;
    static constexpr std::string_view summary = "Buys a power-up.";
    // Too little gold has a number of its own, outside the 400 range, so a caller can tell it from
    // a bad request.
    static constexpr std::string_view refusals = "400 for no such kind or rarity; 10001 for too little gold.";
};

struct UsePower {
    static constexpr std::string_view name = "UsePower";
    static constexpr Parameter<std::string> argument{"index", "the position of a power-up in TotalDPowers"};
    using Reply = Joined<DInventoryData, TotalPlayerDataJson>;
    static constexpr std::string_view summary = "Spends a power-up; it takes the place of one of its kind.";
    static constexpr std::string_view refusals = takesItemAway;
};

// `ChestRewards` sits between the items and the player data: it lists what this opening drew,
// while the other two are the state after it was credited.
struct UseChests {
    static constexpr std::string_view name = "UseChests";
    static constexpr Parameter<std::string> argument{"index", "the position of a chest in TotalDChests"};
    using Reply = Joined<DInventoryData, ChestRewards, TotalPlayerDataJson>;
    static constexpr std::string_view summary = "Opens a chest, and credits what it held.";
    static constexpr std::string_view refusals = takesItemAway;
};

// Sets all six slots in one call. A slot that should stay as it is must be sent again with its id,
// since an empty id clears it. Names, rarities and levels in the record are ignored.
struct SelectOzmar {
    static constexpr std::string_view name = "SelectOzmar";
    static constexpr Parameter<OzmarsSelectedData> argument{"ozmarJson",
                                                            "the six slots; only IDSelected counts"};
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary =
        "Sets the Ozmars of the six passive slots; an empty id empties one.";
    static constexpr std::string_view refusals =
        "400 \"There are six slots.\"; 409 \"That slot is not open yet.\", or the Ozmar is not the caller's, "
        "arrived too recently, is in use, or there are too many of one kind.";
};

struct RemoveOzmar {
    static constexpr std::string_view name = "RemoveOzmar";
    // One slot counted from 0, so 5 is the last and 6 is refused.
    static constexpr Parameter<Digits> argument{"strPosition", "a slot, 0 to 5"};
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary = "Empties a passive slot.";
    static constexpr std::string_view refusals = "400 for another slot.";
};

// Sending the same request twice is harmless, so it can be repeated when a reply was lost. Moving
// an Ozmar that is in use elsewhere is refused; it has to be taken off there first.
struct SetOzmarBuilding {
    static constexpr std::string_view name = "SetOzmarBuilding";
    static constexpr Parameter<PowerUpBuilding> argument{"powerUpData", "the Ozmar and the building"};
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary =
        "Sets an Ozmar on a building. The same Ozmar on the same building again changes nothing.";
    static constexpr std::string_view refusals = "400 \"There is no such building.\"; 409 while the "
                                                 "building's Ozmar is locked, or the Ozmar is not the "
                                                 "caller's, arrived too recently or is in use.";
};

// The request names the Ozmar as well as the building, and both must match. A request based on an
// old view of the city therefore gets a 409 and does not take off an Ozmar that was set since.
struct RemoveOzmarBuilding {
    static constexpr std::string_view name = "RemoveOzmarBuilding";
    static constexpr Parameter<PowerUpBuilding> argument{"powerUpData", "the Ozmar and the building"};
    using Reply = TotalPlayerDataJson;
    static constexpr std::string_view summary = "Takes an Ozmar off a building.";
    static constexpr std::string_view refusals =
        "400 \"There is no such building.\"; 409 when another Ozmar is there, or it is locked.";
};

struct ReduceTiemReceived {
    static constexpr std::string_view name = "ReduceTiemReceived";
    // The tab follows `InventoryTab`: `1044;1` is an Ozmar and `1044;2` a hero. Troops, tab 3, are
    // not accepted.
    static constexpr Parameter<std::string> argument{
        "idNFT", "id;tab: a collectible's id and 1 for Ozmars or 2 for heroes"};
    using Reply = InventoryJson;
    static constexpr std::string_view summary =
        "Shortens, once, the wait before a new collectible can be used.";
    static constexpr std::string_view refusals =
        "400 \"Name an Ozmar or a hero.\"; 404 \"You do not own that collectible.\"; 409 when it has been "
        "shortened already.";
};

// Tokens and power-ups are named by kind and rarity, experience items by their positions in
// `selectedExp`, where a repeated position is refused. The rule of three does not apply to
// experience; five such items cost 5 / 5 + 1 = 2 steps, or 20 gold. The reply holds only items, so
// `Blend::verifyBlendItem` reloads the balance afterwards.
struct VerifyBlendItems {
    static constexpr std::string_view name = "VerifyBlendItems";
    static constexpr Parameter<BlendItemsData> argument{"blendItemInput", "what to merge"};
    using Reply = DInventoryData;
    static constexpr std::string_view summary =
        "Merges three tokens or power-ups of one kind and rarity into one of the next rarity, or experience "
        "items into one, for a fee.";
    static constexpr std::string_view refusals =
        "400 for a rarity that cannot be blended; 409 \"A blend takes three items of one kind and rarity.\", "
        "\"Select each experience item once.\"; 10001 for too little gold.";
};

// The meaning of the first number depends on the second part: without items it is a code, with
// them it is experience. Check for the items before comparing the number with a `BlendCode`. Code
// 1 covers both a burn that is not found and a lack of gold, and can change when asked again.
struct VerifyBlendTransfer {
    static constexpr std::string_view name = "VerifyBlendTransfer";
    static constexpr Parameter<BurnInput> argument{"burnInput",
                                                   "the chain transaction that burnt three collectibles"};
    /// A code alone, 1 to 3, or the experience earned and the items.
    using Reply = Joined<int, std::optional<DInventoryData>>;
    static constexpr std::string_view summary =
        "Settles the burn of three equal collectibles: 1 (PROCESS_ERROR: no such burn, or too little gold), "
        "2 (DUPLICATE: settled already) or 3 (FORCED_TRANS: not a blend), else experience;items for a blend "
        "that paid its fee and granted the experience item and the collectible of the next rarity.";
    // A code without items, which leaves the optional part of the reply empty.
    static constexpr std::string_view example = "2";
};

// Takes its argument and reply from `VerifyBlendTransfer`, which must therefore be declared first.
// `Blend::verifyBlendTransfer` picks between the two in one conditional expression, and that needs
// both replies to be of one type.
struct VerifyBlend {
    static constexpr std::string_view name = "VerifyBlend";
    static constexpr Parameter<BurnInput> argument = VerifyBlendTransfer::argument;
    using Reply = VerifyBlendTransfer::Reply;
    static constexpr std::string_view summary = "The same as VerifyBlendTransfer.";
    static constexpr std::string_view example = "1";
};

// Needs no argument, as it works on the caller's own burns. The answer is a count and not a
// `BlendCode`: 1 means one burn settled, not `PROCESS_ERROR`. `Blend::VerifyPendingBlend`
// refreshes the holdings only when it is above 0.
struct VerifyPendingBlend {
    static constexpr std::string_view name = "VerifyPendingBlend";
    using Reply = int;
    static constexpr std::string_view summary =
        "Settles the caller's burns that were never reported, and answers how many it settled.";
    static constexpr std::string_view example = "0";
};

using CollectionFunctions =
    std::tuple<UpdateInventory, UpdateInventoryBonus, UpdateInventoryData, GetDigitalInventory, GetToken,
               UseToken, CalculateTimeToken, UseResources, UseExp, BuyPowers, UsePower, UseChests,
               SelectOzmar, RemoveOzmar, SetOzmarBuilding, RemoveOzmarBuilding, ReduceTiemReceived,
               VerifyBlendItems, VerifyBlendTransfer, VerifyBlend, VerifyPendingBlend>;

} // namespace orvanta::remote
