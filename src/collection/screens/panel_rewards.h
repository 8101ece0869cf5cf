#pragma once

#include "collection/item_records.h"
#include "collection/screens/item_face.h"
#include "engine/component.h"

namespace orvanta {

/// Shows what a chest held, one slot for each reward.
class PanelRewards : public Component {
public:
    explicit PanelRewards(Node& parent);

    void loadRewards(ChestRewards newRewards) { chestRewards = std::move(newRewards); }
    void removeRewards() { chestRewards.reset(); }
    void close();

    std::optional<ChestRewards> chestRewards;
    /// The result has been drawn. Another one waits until the panel has been closed.
    bool loadedRewards = false;

    List<ItemFace> rewards{this, "rewards"};

private:
    void update() override;
    void drawItems(const ChestRewards& chest);
    void drawCollectibles(const ChestRewards& chest);
};

} // namespace orvanta
