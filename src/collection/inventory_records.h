#pragma once

// The collectibles that a player holds on the chain. Levels, experience and statuses travel as texts.

#include "engine/json.h"

namespace orvanta {

struct OzmarsInv {
    /// The name of the Ozmar's kind.
    std::string OzmarsInventory;
    std::string OzmarsRarity;
    std::string OzmarsLevel;
    std::string OzmarsID;
    std::string OzmarsExp;
    /// "0" free, "1" in a slot, "2" on a building.
    std::string OzmarsStatus;
    Instant ReceivedTime;
    bool ReducedTimeReceived = false;
};
ORVANTA_RECORD(OzmarsInv, OzmarsInventory, OzmarsRarity, OzmarsLevel, OzmarsID, OzmarsExp, OzmarsStatus,
               ReceivedTime, ReducedTimeReceived)

struct Heroes {
    /// The hero's name.
    std::string HeroesInventory;
    std::string HeroesRarity;
    std::string HeroesLevel;
    std::string HeroesID;
    std::string HeroesExp;
    /// "1" busy.
    std::string HeroesStatus;
    int HeroesRestingTime = 0;
    Instant HeroeFinishTime;
    Instant ReceivedTime;
    bool ReducedTimeReceived = false;
};
ORVANTA_RECORD(Heroes, HeroesInventory, HeroesRarity, HeroesLevel, HeroesID, HeroesExp, HeroesStatus,
               HeroesRestingTime, HeroeFinishTime, ReceivedTime, ReducedTimeReceived)

struct Troops {
    /// The name of the troop type.
    std::string TroopsInventory;
    std::string TroopsRarity;
    std::string TroopsID;
};
ORVANTA_RECORD(Troops, TroopsInventory, TroopsRarity, TroopsID)

struct Stickers {
    std::string StickerName;
    std::string StickerID;
};
ORVANTA_RECORD(Stickers, StickerName, StickerID)

struct Trophies {
    std::string TrophieName;
    std::string TrophieID;
};
ORVANTA_RECORD(Trophies, TrophieName, TrophieID)

struct InventoryJson {
    std::vector<OzmarsInv> Ozmars;
    std::vector<orvanta::Heroes> Heroes;
    std::vector<orvanta::Troops> Troops;
    std::vector<orvanta::Stickers> Stickers;
    std::vector<orvanta::Trophies> Trophies;
};
ORVANTA_RECORD(InventoryJson, Ozmars, Heroes, Troops, Stickers, Trophies)

} // namespace orvanta
