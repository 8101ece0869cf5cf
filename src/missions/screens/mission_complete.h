#pragma once

#include "engine/component.h"

namespace orvanta {

/// The result screen of a claim.
class Mission_Complete : public Component {
public:
    explicit Mission_Complete(Node& parent) : Component(parent, "Mission_Complete") {}

    /// Asks navigation to go on to the stages, and not to the town, when this screen closes.
    bool nextStage = false;
};

} // namespace orvanta
