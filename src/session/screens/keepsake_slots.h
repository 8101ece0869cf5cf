#pragma once

// The slots of the collection pages. A slot starts hidden and is shown once its item has been found. Nothing
// hides it again, so an item that leaves the inventory keeps its place until the game is closed.

#include "collection/inventory_records.h"
#include "engine/widgets.h"

namespace orvanta {

struct KeepsakeSlot : Panel {
    KeepsakeSlot(Node* parent, std::string name) : Panel(parent, std::move(name), hidden) {}
};

struct TrophySlot : KeepsakeSlot {
    using KeepsakeSlot::KeepsakeSlot;

    /// Ranks count from 0, the best. An unknown one shows the slot and leaves its texts.
    void showRank(int season, int rank);

    Image letteringImage{this, "letteringImage"};
    Label textTopTrophie{this, "textTopTrophie"};
    Label textBonusTrophie{this, "textBonusTrophie"};
};

// Both take one slot for each season, from the first, and pass over the seasons that have none.
void showSeasonStickers(const std::vector<Stickers>& stickers, List<KeepsakeSlot>& seasons);
/// Of a season's trophies the last in the list decides, whatever its rank.
void showSeasonTrophies(const std::vector<Trophies>& trophies, List<TrophySlot>& seasons);

} // namespace orvanta
