#pragma once

#include "engine/component.h"

namespace orvanta {

/// Once the clock has believed a calendar put back far, as after a clock that ran ahead was put right, the
/// back end has moved every moment of the save back with it. This says so to the player, once a step, and
/// brings every moment that the game holds from the back end again.
class ClockStepNotice : public Component {
public:
    explicit ClockStepNotice(Node& parent) : Component(parent, "ClockStepNotice") {}

private:
    void update() override;
    Task<> refresh();

    /// The steps that this run of the game has told of. A step found as the save was opened is told too.
    Duration told_{};
};

/// "1 year and 7 days", in its two largest units, for a time of a minute or more.
std::string describeStep(Duration step);

} // namespace orvanta
