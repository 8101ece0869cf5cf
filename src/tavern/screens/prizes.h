#pragma once

#include "engine/component.h"

namespace orvanta {

/// Names the collectible that a ranking awards, in each of its rarities.
class Prizes : public Component {
public:
    enum : int { SEASON_REWARDS, EVENT_REWARDS };

    explicit Prizes(Node& parent);

    int typePrizes = SEASON_REWARDS;

    /// From the top rarity down.
    List<Label> textPrizes;
    Image imagePrizes{this, "imagePrizes"};

private:
    void update() override;
    void draw(std::string_view collectible, std::string_view picture);
};

} // namespace orvanta
