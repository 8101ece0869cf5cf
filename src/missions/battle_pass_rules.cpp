/*
 * Turns reward codes into prizes and tells when the tiers of the pass open. passReward finds the
 * code's family in the table and reads the quantity for its grade from the column of the track. A
 * quantity of 0 marks a grade that the track lacks, and is refused before the caption and the
 * picture are looked up.
 */
#include "missions/battle_pass_rules.h"

#include "collection/item_rules.h"
#include "engine/lookup.h"
#include "engine/numbers.h"
#include "engine/text.h"

namespace orvanta {
namespace {

constexpr int firstTierLevel = 3;
constexpr int levelsPerTier = 2;
constexpr int lastTierLevel = 50;

/// The codes "name_1", "name_2" and so on. A track knows the grades that have a quantity.
struct CodeFamily {
    std::string_view name;
    PassPrize prize;
    std::string_view title;
    /// Empty where it depends on the grade.
    std::string_view picture;
    // The quantity by grade, from 0. Grades left out of the table are 0, so "chest_5" has a
    // quantity on the premium track only.
    std::array<int, ChestRarity::COUNT> starter;
    std::array<int, ChestRarity::COUNT> premium;
};

using enum PassPrize;
constexpr auto families = std::to_array<CodeFamily>({
    {"wood", Wood, "Wood", "resource/wood", {500, 1000, 2500}, {1000, 2000, 5000}},
    {"food", Food, "Food", "resource/food", {500, 1000, 2500}, {1000, 2000, 5000}},
    {"iron", Iron, "Iron", "resource/iron", {500, 1000, 2500, 5000}, {1000, 2000, 5000, 7500}},
    {"gold", Gold, "Gold", "resource/gold", {250, 500, 1000}, {500, 1000, 2500}},
    {"exp", Experience, "Experience", experiencePicture, {2500, 5000, 10000}, {10000, 25000, 50000}},
    {"honor", Honor, "Honor", "resource/honor", {2500, 5000, 10000}, {5000, 10000, 20000}},
    {"troop", Troops, "Random Militia", "troop/1", {25, 50, 100}, {50, 100, 200}},
    {"token", Token, "Token", "", {1, 1, 1}, {1, 1, 1}},
    {"power", Power, "Power", "menu/powers", {1, 1, 1}, {1, 1, 1}},
    {"chest", Chest, "Chest", "", {1, 1, 1, 1}, {1, 1, 1, 1, 1}},
    {"myth", Myth, "Mythological Troop", "troop/8", {}, {1}},
});

std::string captionOf(PassPrize prize, int grade, int quantity) {
    // Chests, tokens and powers always come singly in the table, so the caption names their rarity
    // instead of a quantity.
    if (prize == Chest) return std::string(chestKinds.at(grade).name);
    if (prize == Token || prize == Power) return std::string(itemRarityNames.at(grade));
    return std::to_string(quantity);
}

std::string_view pictureOf(const CodeFamily& family, int grade) {
    if (family.prize == Chest) return chestKinds.at(grade).picture;
    return family.prize == Token ? tokenPictures.at(grade) : family.picture;
}

} // namespace

std::optional<PassReward> passReward(std::string_view code, PassTrack track) {
    const std::vector<std::string> parts = split(code, '_');
    const auto family = std::ranges::find(families, parts.front(), &CodeFamily::name);
    // One character for the grade keeps out "wood_01" and "wood_12"; a second underscore makes
    // three parts and is refused too.
    if (family == families.end() || parts.size() != 2 || parts.back().size() != 1) return std::nullopt;

    // Codes count grades from 1: "wood_3" becomes grade 2, which is 2500 on the starter track. A
    // character that is no digit ends as -1, just as "wood_0" does.
    const int grade = parseInt(parts.back()).value_or(0) - 1;
    const int quantity = valueAt(track == PassTrack::Premium ? family->premium : family->starter, grade);
    if (quantity == 0) return std::nullopt;
    return PassReward{.prize = family->prize,
                      .grade = grade,
                      .quantity = quantity,
                      .title = family->title,
                      .picture = pictureOf(*family, grade),
                      .caption = captionOf(family->prize, grade, quantity)};
}

int passTierLevel(int tier) {
    // Tier 0 opens at level 3 and tier 23 at 49. Tier 24, the last, would come to 51 and is held
    // at 50.
    return std::min(firstTierLevel + levelsPerTier * tier, lastTierLevel);
}

bool passSlotOpen(const TotalBattlePass& pass, PassTrack track, int tier, int playerLevel) {
    // Tells nothing of whether the reward was already claimed.
    return playerLevel >= passTierLevel(tier) && (track == PassTrack::Starter || pass.PremiumPurchased);
}

} // namespace orvanta
