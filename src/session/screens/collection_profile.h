#pragma once

#include "engine/component.h"
#include "session/screens/keepsake_slots.h"

namespace orvanta {

/// The collection of the first four seasons: a page of trophies and a page of stickers.
class CollectionProfile : public Component {
public:
    static constexpr int seasonCount = 4;

    explicit CollectionProfile(Panel& panel);

    void nextPage() { firstMenu = false; }
    void prevPage() { firstMenu = true; }
    void close();

    /// The trophy page is the current one.
    bool firstMenu = true;

    Panel collectionPanel_1{this, "collectionPanel_1"};
    List<TrophySlot> seasonTrophies{this, "seasonTrophies", seasonCount};
    Panel collectionPanel_2{this, "collectionPanel_2", hidden};
    List<KeepsakeSlot> seasonStickers{this, "seasonStickers", seasonCount};
    KeepsakeSlot hallowenSticker{this, "hallowenSticker"};

private:
    void update() override;

    Panel& collectionPanel;
};

} // namespace orvanta
