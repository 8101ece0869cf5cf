/*
 * Draws integers, fractions and weighted indices from one 64-bit state that next() advances, so
 * equal results need the same seed and the same order of calls.
 */
#include "engine/random.h"

#include <numeric>

namespace orvanta {

std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::between(int lowest, int highest) {
    if (highest <= lowest) return lowest;
    // Counted in 64 bits, as the full int range has 2^32 choices.
    const auto choices = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(next() % choices));
}

double Random::fraction() {
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

int Random::weighted(std::span<const int> weights) {
    int ticket = between(1, std::accumulate(weights.begin(), weights.end(), 0));
    // With weights 2 and 3, tickets 1 and 2 give index 0, and 3 to 5 give 1.
    int index = 0;
    while (index + 1 < std::ssize(weights) && (ticket -= weights[index]) > 0) ++index;
    return index;
}

} // namespace orvanta
