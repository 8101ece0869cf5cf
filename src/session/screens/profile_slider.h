#pragma once

#include "engine/component.h"

namespace orvanta {

/// The level and the honour on the town's player strip.
class ProfileSlider : public Component {
public:
    explicit ProfileSlider(Node& parent) : Component(parent, "ProfileSlider") {}

    Label currentLevel{this, "currentLevel"};
    Label currentHonor{this, "currentHonor"};

private:
    void update() override;
};

} // namespace orvanta
