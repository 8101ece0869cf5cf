/*
 * Turns the names, levels and ranks of collectibles into positions and numbers, mostly from
 * constant tables. Name lookups go through positionOf, and its -1 for an unknown name is passed on
 * to valueAt, which then gives an empty entry or the stated fallback.
 */
#include "collection/inventory_rules.h"

#include "engine/lookup.h"
#include "engine/numbers.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

int positionOf(const auto& table, std::string_view name) {
    for (int index = 0; index < std::ssize(table); ++index) {
        if (table[index].name == name) return index;
    }
    return -1;
}

} // namespace

int rarityCode(std::string_view rarity) {
    return positionOf(rarities, rarity);
}

RarityTraits rarityTraits(std::string_view rarity) {
    return valueAt(rarities, rarityCode(rarity));
}

std::string_view civilizationName(int civilization) {
    // Widened first, so that subtracting 1 cannot overflow for the lowest int.
    return valueAt(civilizationNames, std::int64_t{civilization} - 1);
}

int ozmarKindOf(std::string_view name) {
    return positionOf(ozmarKinds, name);
}

std::string_view ozmarPicture(std::string_view name) {
    return valueAt(ozmarKinds, ozmarKindOf(name)).picture;
}

int heroKindOf(std::string_view name) {
    return positionOf(heroKinds, name);
}

HeroTraits heroTraits(std::string_view name) {
    return valueAt(heroKinds, heroKindOf(name), freeHero);
}

int armySize(std::string_view rarity, int level, int armySizeBonus) {
    constexpr int percentPerLevel = 10;
    const std::int64_t base = rarityTraits(rarity).armySize;
    // Level and bonus each grow the base, not each other: a Rare hero at level 4 with a bonus of
    // 10 leads 30 + 9 + 3 = 42. Each part drops its fraction, so a bonus of 5 adds nothing to a
    // Common hero's 10.
    return saturate(base + base * (std::int64_t{level} - 1) * percentPerLevel / 100 +
                    base * armySizeBonus / 100);
}

ExperienceTable experienceThresholds() {
    constexpr float base_exp = 500;
    constexpr float exponentExp = 2.6F;
    ExperienceTable thresholds{};
    for (int level = 0; level < std::ssize(thresholds); ++level) {
        // Entry 0 is 1 * 500 + 500 = 1000.
        thresholds[level] = saturate(power(static_cast<float>(level + 1), exponentExp) * base_exp + base_exp);
    }
    return thresholds;
}

Instant receiveLockEnd(Instant received, bool reduced) {
    return received + std::chrono::days(reduced ? 2 : 3);
}

int trophyPlace(int season, int rank) {
    constexpr std::array firstSeason{3, 10, 20, 30, 40};
    constexpr std::array laterSeasons{3, 10, 20, 30, 50};
    // Only the last rank differs: 40 in season 1, 50 in the others.
    return valueAt(season == 1 ? firstSeason : laterSeasons, rank);
}

std::string trophyName(int season, int rank) {
    return fmt::format("Season {} - TOP {}", season, trophyPlace(season, rank));
}

} // namespace orvanta
