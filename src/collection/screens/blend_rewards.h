#pragma once

#include "collection/screens/item_face.h"
#include "engine/component.h"

namespace orvanta {

/// Shows the collectible and the experience that a blend gave.
class BlendRewards : public Component {
public:
    explicit BlendRewards(Node& parent) : Component(parent, "BlendRewards", hidden) {}

    ItemFace imageBlend{this, "imageBlend"};
    Label quantityExp{this, "quantityExp"};

private:
    void update() override;
};

} // namespace orvanta
