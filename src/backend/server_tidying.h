#pragma once

#include <thread>

namespace orvanta {

class Backend;

/// Forgets the answers kept past their day, at the start and now and then, away from the requests. It stops
/// when the thread is destroyed, in the middle of a turn if need be.
std::jthread tidying(Backend& backend);

} // namespace orvanta
