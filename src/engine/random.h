#pragma once

#include <cstdint>
#include <span>

namespace orvanta {

/// A seeded generator (SplitMix64) that gives the same sequence with every compiler. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// Both ends included.
    int between(int lowest, int highest);
    /// From 0 up to, but not including, 1.
    double fraction();
    bool chance(double percent) { return fraction() * 100 < percent; }
    /// An index, each as likely as its weight.
    int weighted(std::span<const int> weights);

private:
    std::uint64_t state_;
};

/// Randomness that no seed repeats, for ids that must differ from those of every other run of the game.
/// The shell draws it from the system.
class Entropy {
public:
    virtual ~Entropy() = default;
    virtual std::uint64_t next() = 0;
};

} // namespace orvanta
