#pragma once

#include "engine/component.h"

namespace orvanta {

/// The choice between the two dice games. Its buttons are those of `Dices`.
class SelectTypeDice : public Component {
public:
    explicit SelectTypeDice(Node& parent) : Component(parent, "SelectTypeDice", hidden) {}
};

} // namespace orvanta
