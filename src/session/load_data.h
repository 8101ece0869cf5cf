#pragma once

#include "engine/component.h"

namespace orvanta {

/// Once shown, brings the player's whole state from the back end in a fixed order, and then turns the
/// screen to landscape. A step that fails ends the load, with the bar at that step.
class LoadData : public Component {
public:
    explicit LoadData(Node& parent) : Component(parent, "LoadData", hidden) {}

    Task<> CheckInitSeason();

private:
    void start() override { run(load()); }
    Task<> load();
    void finish();
};

} // namespace orvanta
