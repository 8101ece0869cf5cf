/*
 * Finds season slots for inventory items by name and shows them. A sticker's index in stickerNames
 * is its season number, while a trophy's index in one flat list of names yields both its season
 * and its rank.
 */
#include "session/screens/keepsake_slots.h"

#include "collection/inventory_rules.h"
#include "engine/lookup.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

/// Season by season, each from its best rank down.
const std::vector<std::string>& trophyNames() {
    // Built on the first call and kept for later ones. The nesting, ranks within seasons, is what
    // allows showSeasonTrophies to divide the index.
    static const auto names = [] {
        std::vector<std::string> all;
        for (int season = 1; season <= trophySeasons; ++season) {
            for (int rank = 0; rank < trophyRanks; ++rank) all.push_back(trophyName(season, rank));
        }
        return all;
    }();
    return names;
}

} // namespace

void TrophySlot::showRank(int season, int rank) {
    show();
    if (rank < 0 || rank >= trophyRanks) return;
    letteringImage.setPicture(fmt::format("trophy/{}", rank));
    textTopTrophie.setText(fmt::format("Top {}", trophyPlace(season, rank)));
    textBonusTrophie.setText(fmt::format("+{}% Mission Gold", trophyBonus(rank)));
}

void showSeasonStickers(const std::vector<Stickers>& stickers, List<KeepsakeSlot>& seasons) {
    for (const Stickers& sticker : stickers) {
        const int season = indexOf(stickerNames, sticker.StickerName);
        // Season 1 takes slot 0; index 0 belongs to no season.
        if (season >= 1 && season <= seasons.size()) seasons[season - 1].show();
    }
}

void showSeasonTrophies(const std::vector<Trophies>& trophies, List<TrophySlot>& seasons) {
    for (const Trophies& trophy : trophies) {
        const int found = indexOf(trophyNames(), trophy.TrophieName);
        const int slot = found / trophyRanks;
        // The index needs its own test, because a negative one can truncate to slot 0 when
        // divided.
        if (found >= 0 && slot < seasons.size()) seasons[slot].showRank(slot + 1, found % trophyRanks);
    }
}

} // namespace orvanta
