/*
 * Shows what a chest held as a list of cards, items first and then troops, heroes and Ozmars.
 * update() waits until there are rewards and builds the cards once, and loadedRewards keeps later
 * updates from adding them again. close() empties the list and lowers that flag, so that the next
 * opening builds anew.
 */
#include "collection/screens/panel_rewards.h"

#include "city/training_rules.h"
#include "collection/inventory_rules.h"
#include "collection/item_rules.h"
#include "engine/lookup.h"

namespace orvanta {
namespace {

// The size of a picture within its card and how far it is shifted vertically, so that each sort of
// reward fits.
struct PictureFrame {
    float width;
    float height;
    float offsetY;
};

constexpr PictureFrame itemFrame{5.12F, 5.12F, 0};
constexpr PictureFrame troopFrame{12, 12, 0.07F};
constexpr PictureFrame portraitFrame{12, 13, 0.07F};

ItemFace& addSlot(List<ItemFace>& slots, PictureFrame frame) {
    ItemFace& slot = slots.add();
    slot.image.setSize(frame.width, frame.height);
    slot.image.setOffset(0, frame.offsetY);
    return slot;
}

} // namespace

PanelRewards::PanelRewards(Node& parent) : Component(parent, "PanelRewards", hidden) {
    expose("close", &PanelRewards::close);
}

void PanelRewards::close() {
    hide();
    loadedRewards = false;
    rewards.clear();
}

void PanelRewards::update() {
    // The order of the tests matters: the flag is raised only once there are rewards. Otherwise an
    // early update would mark them as loaded with nothing drawn.
    if (!chestRewards || std::exchange(loadedRewards, true)) return;
    log().info("loaded rewards");
    drawItems(*chestRewards);
    drawCollectibles(*chestRewards);
}

void PanelRewards::drawItems(const ChestRewards& chest) {
    using std::to_string;
    // The views may point to temporary strings, which live until the call ends, so the texts have
    // to be set within it.
    const auto add = [this](std::string_view picture, std::string_view text, std::string_view what) {
        addSlot(rewards, itemFrame).draw(picture, text, what);
    };
    for (const DResources& pack : chest.rewardResources) {
        const PackTraits kind = valueAt(packKinds, pack.resourceType);
        add(kind.picture, to_string(pack.resourceQuantity), kind.name);
    }
    for (const DExp& item : chest.rewardsExp)
        add(experiencePicture, to_string(item.expQuantity), "Experience");
    for (const auto [type] : chest.rewardsSticker) {
        const std::string_view sticker = valueAt(stickerNames, type);
        // A type without a name still gets a card, but no picture path is made from its number.
        add(sticker.empty() ? "" : fmt::format("sticker/{}", type), sticker, "Sticker");
    }
    for (const DTokens& token : chest.rewardsTokens) {
        add(valueAt(tokenPictures, token.tokenRarity), valueAt(itemRarityNames, token.tokenRarity),
            "Boost token");
    }
    for (const auto [gold] : chest.rewardsGold) add("resource/gold", to_string(gold), "Gold");
    // Militia come as a bare amount and are shown as troop 0.
    for (const auto [militia] : chest.rewardsMilitia) add(troopPicture(0), to_string(militia), troopNames[0]);
    for (const DPowers& power : chest.rewardsPowers) {
        const PowerTraits kind = valueAt(powerKinds, power.powerType);
        add(kind.picture, valueAt(itemRarityNames, power.powerRarity), kind.shortName);
    }
}

void PanelRewards::drawCollectibles(const ChestRewards& chest) {
    for (const auto [type] : chest.rewardsTroops) {
        // A troop reward carries a type and no rarity, so it is labelled as common.
        addSlot(rewards, troopFrame)
            .draw(troopPicture(type), rarities[AssetRarity::COMMON].name, valueAt(troopNames, type));
    }
    // Generic, because heroes and Ozmars come from different tables; an entry needs only a picture
    // and a name.
    const auto addPortrait = [this](const auto& kind, int rarity) {
        addSlot(rewards, portraitFrame).draw(kind.picture, valueAt(rarities, rarity).name, kind.name);
    };
    for (const auto [type, rarity] : chest.rewardsHeroes) addPortrait(valueAt(heroKinds, type), rarity);
    for (const auto [type, rarity] : chest.rewardsOzmars) addPortrait(valueAt(ozmarKinds, type), rarity);
}

} // namespace orvanta
