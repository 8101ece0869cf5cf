#pragma once

#include "engine/component.h"

namespace orvanta {

/// Signs the player in as a guest as soon as it starts. It is for a scene without a title screen; the
/// game's own scene does not hold it.
class Authentiacion : public Component {
public:
    explicit Authentiacion(Node& parent) : Component(parent, "Authentiacion") {}

    /// Writes the sign-in's events to the log from now on.
    void logEvents();

private:
    void start() override { run(signIn()); }
    Task<> signIn();
};

} // namespace orvanta
