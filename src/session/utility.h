#pragma once

namespace orvanta {

struct Utility {
    /// A back-end action is running, so expired timers hold their reports back.
    /// One flag and not a count: whoever finishes first lowers it for everybody.
    bool isLoadingData = false;
};

} // namespace orvanta
