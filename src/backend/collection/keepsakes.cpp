// Stickers and trophies raise a bonus just by being owned.

#include "backend/balance.h"
#include "backend/chain.h"
#include "backend/collection/endpoints.h"
#include "collection/inventory_rules.h"

#include <set>

namespace orvanta {
namespace {

using balance::collection::KeepsakeBonus;
using Names = std::set<std::string, std::less<>>;

// Collects names in a set, so two copies of one sticker count once. An asset counts from the
// moment it was received, with no end.
Names keepsakesHeld(Call& call, BonusSheet& sheet) {
    Names names;
    for (const Asset& asset : assetsOf(call, accountOf(call))) {
        const bool keepsake = asset.kind == AssetKind::Sticker || asset.kind == AssetKind::Trophy;
        if (keepsake && sheet.running(asset.received, Instant::max())) names.insert(asset.name);
    }
    return names;
}

// Writes the bonus twice: into share, the keepsake's own entry in the bonus record, and into the
// sheet's total for that kind.
void award(BonusSheet& sheet, int& share, KeepsakeBonus bonus) {
    share = bonus.percent;
    sheet.add(bonus.kind, bonus.percent);
}

void addStickers(const Names& held, BonusSheet& sheet) {
    for (int type = 0; type < std::ssize(stickerNames); ++type) {
        if (!held.contains(stickerNames[type])) continue;
        // Type 0 is the special sticker and the rest are seasonal, moved down by one: type 3 goes
        // to SeasonalSticker[2]. stickerNames and stickerBonuses are read with the same index, so
        // their orders must match.
        int& share = type == 0 ? sheet.bonus.SpecialStickers.at(0) : sheet.bonus.SeasonalSticker.at(type - 1);
        award(sheet, share, balance::collection::stickerBonuses[type]);
    }
}

/// Of each season only the best trophy counts.
void addTrophies(const Names& held, BonusSheet& sheet) {
    for (int season = 1; season <= trophySeasons; ++season) {
        for (int rank = 0; rank < trophyRanks; ++rank) {
            if (!held.contains(trophyName(season, rank))) continue;
            award(sheet, sheet.bonus.Trophies.at(season - 1),
                  {BonusKind::MissionGoldBonus, trophyBonus(rank)});
            // Ranks run from the best, 0, downwards. A player with ranks 1 and 2 of season 2 gets
            // only rank 1, stored in Trophies[1].
            break;
        }
    }
    if (held.contains(magicCoinName))
        award(sheet, sheet.bonus.MagicCoin.at(0), balance::collection::magicCoinBonus);
}

} // namespace

void addKeepsakes(Rulebook& rulebook) {
    rulebook.bonusSources.emplace_back([](Call& call, BonusSheet& sheet) {
        const Names held = keepsakesHeld(call, sheet);
        // Without keepsakes there is nothing to add, and the lookups by name are skipped.
        if (held.empty()) return;
        addStickers(held, sheet);
        addTrophies(held, sheet);
    });
}

} // namespace orvanta
