#pragma once

#include "engine/http_client.h"

#include <cstdint>
#include <functional>

namespace orvanta {

/// How far the players got.
struct Tally {
    /// Good answers, by endpoint.
    std::map<std::string, int> answers;
    /// Refusals of what a sound game sent for a tappable control, as "endpoint: message (control)". Each is a
    /// control that should have been disabled, or a rule on which the two sides differ.
    std::map<std::string, int> refusals;
    /// Tries of a call that had reached the back end before, and those of them that it had answered already.
    int triedAgain = 0;
    int answeredAgain = 0;
    /// Hears of every request that reaches the back end, with its true answer.
    std::function<void(const HttpRequest&, const HttpResponse&)> onExchange;
};

/// Several players tap at random for some days, with lost, late and garbled replies, expired sessions and
/// restarts. Throws at the first thing that must never happen, with the seed and what led up to it.
void simulate(std::uint64_t seed, int days, Tally& tally);

} // namespace orvanta
