#pragma once

#include "engine/component.h"

namespace orvanta {

/// Tells the player that the account has been opened elsewhere.
class SessionPopUp : public Component {
public:
    explicit SessionPopUp(Node& parent) : Component(parent, "SessionPopUp", hidden) {
        expose("close", [this] { hide(); });
    }
};

} // namespace orvanta
