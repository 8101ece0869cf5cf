#pragma once

#include <array>

namespace orvanta {

/// The picker's tabs, which also tell a blend of Ozmars from one of heroes.
struct InventoryTab {
    /// EXP_MENU is no tab: it only leads back to the consumables.
    enum : int { OZMARS = 1, HEROES, TROOPS, EXP_MENU };
};

/// The answers to the verification of a burn.
struct BlendCode {
    enum : int { OK, PROCESS_ERROR, DUPLICATE, FORCED_TRANS };
};

struct BlendItemKind {
    enum : int { TOKEN, POWER, EXPERIENCE };
};

/// So many of one kind and rarity make one of the next rarity.
inline constexpr int blendSize = 3;

/// Gold, by the rarity that goes in. Epic collectibles blend no further.
inline constexpr std::array blendFees{250, 500, 1000};

// Gold, by the `ItemRarity` that goes in.
inline constexpr std::array tokenBlendFees{10, 30};
inline constexpr std::array powerBlendFees{25, 50};

constexpr int experienceBlendFee(std::size_t selectedItems) {
    constexpr int itemsPerStep = 5;
    constexpr int goldPerStep = 10;
    return static_cast<int>(selectedItems / itemsPerStep + 1) * goldPerStep;
}

} // namespace orvanta
