#pragma once

// The items that live on the back end alone. Requests name an item by its position in its list.

#include "engine/json.h"

namespace orvanta {

struct DResources {
    /// A `PackKind`, not a resource index.
    int resourceType = 0;
    int resourceQuantity = 0;
    std::string resourceId;
};
ORVANTA_RECORD(DResources, resourceType, resourceQuantity, resourceId)

struct DChests {
    int chestRarity = 0;
    std::string chestId;
};
ORVANTA_RECORD(DChests, chestRarity, chestId)

struct DTokens {
    int tokenRarity = 0;
    std::string tokenId;
};
ORVANTA_RECORD(DTokens, tokenRarity, tokenId)

struct DPowers {
    int powerType = 0;
    int powerRarity = 0;
    std::string powerId;
};
ORVANTA_RECORD(DPowers, powerType, powerRarity, powerId)

struct DExp {
    int expQuantity = 0;
    std::string expId;
};
ORVANTA_RECORD(DExp, expQuantity, expId)

struct DInventoryData {
    std::vector<DResources> TotalDResources;
    std::vector<DChests> TotalDChests;
    std::vector<DTokens> TotalDTokens;
    std::vector<DPowers> TotalDPowers;
    std::vector<DExp> TotalDExp;
};
ORVANTA_RECORD(DInventoryData, TotalDResources, TotalDChests, TotalDTokens, TotalDPowers, TotalDExp)

/// The boost token in use.
struct TokensData {
    static constexpr int slotCount = 5;
    static constexpr int emptySlot = 99;

    /// The kinds of bonus that it raises.
    std::vector<int> TokenResearchNumber = std::vector<int>(slotCount, emptySlot);
    Instant TokenTimeStarted;
    bool Status = false;
};
ORVANTA_RECORD(TokensData, TokenResearchNumber, TokenTimeStarted, Status)

struct StickerRewards {
    /// An index into `stickerNames`.
    int stickerType = 0;
};
ORVANTA_RECORD(StickerRewards, stickerType)

struct GoldRewards {
    int goldQuantity = 0;
};
ORVANTA_RECORD(GoldRewards, goldQuantity)

struct MilitiaRewards {
    int militiaQuantity = 0;
};
ORVANTA_RECORD(MilitiaRewards, militiaQuantity)

struct TroopsRewards {
    /// An index into `troopNames`.
    int troopsType = 0;
};
ORVANTA_RECORD(TroopsRewards, troopsType)

struct HeroeReward {
    /// An index into `heroKinds`.
    int heroeType = 0;
    int heroeRarity = 0;
};
ORVANTA_RECORD(HeroeReward, heroeType, heroeRarity)

struct OzmarReward {
    int ozmarType = 0;
    int ozmarRarity = 0;
};
ORVANTA_RECORD(OzmarReward, ozmarType, ozmarRarity)

/// What a chest held. The back end has credited all of it already.
struct ChestRewards {
    std::vector<DResources> rewardResources;
    std::vector<DExp> rewardsExp;
    std::vector<StickerRewards> rewardsSticker;
    std::vector<GoldRewards> rewardsGold;
    std::vector<DTokens> rewardsTokens;
    std::vector<DPowers> rewardsPowers;
    std::vector<TroopsRewards> rewardsTroops;
    std::vector<HeroeReward> rewardsHeroes;
    std::vector<OzmarReward> rewardsOzmars;
    std::vector<MilitiaRewards> rewardsMilitia;
};
ORVANTA_RECORD(ChestRewards, rewardResources, rewardsExp, rewardsSticker, rewardsGold, rewardsTokens,
               rewardsPowers, rewardsTroops, rewardsHeroes, rewardsOzmars, rewardsMilitia)

} // namespace orvanta
