#pragma once

#include "engine/time.h"

namespace orvanta {

/// The machine's own clocks, for the programs to hand to their clock. Nothing else reads them.
class SystemTime : public DeviceTime {
public:
    Instant calendar() const override;
    Duration running() const override;
    Duration offsetFromUtc() const override;
};

} // namespace orvanta
