/*
 * Draws one random id per object and reports it through a session that must outlive it.
 */
#pragma once

#include "engine/random.h"
#include "engine/task.h"

namespace orvanta {

class Authentication;

class Analytics {
public:
    // The shift clears the top bit, so the id is never negative.
    Analytics(Authentication& session, Random& random)
        : session_(session), sessionId_(static_cast<std::int64_t>(random.next() >> 1)) {}

    Task<> startDataCollection();

    /// Names this run of the game.
    std::int64_t sessionId() const { return sessionId_; }

private:
    Authentication& session_;
    std::int64_t sessionId_;
};

} // namespace orvanta
