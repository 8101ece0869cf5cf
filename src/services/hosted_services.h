#pragma once

#include "engine/task.h"

namespace orvanta {

class Scene;
class Transport;

/// The step that comes before any other use of the hosted services: finding out that they are there.
class HostedServices {
public:
    enum class State { Uninitialized, Initializing, Initialized };

    explicit HostedServices(Transport& transport) : transport_(transport) {}

    Task<> initialize();
    State state() const { return state_; }

private:
    Transport& transport_;
    State state_ = State::Uninitialized;
};

/// Adds a client for each hosted service. The scene must hold the settings and the device's ports.
void addServices(Scene& scene);

} // namespace orvanta
