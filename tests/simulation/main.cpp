/*
 * Plays a range of seeds one after another, gathers what happened in a shared tally and prints a
 * summary. The exit code is 0 when all seeds passed, 1 when some failed and 2 when the arguments
 * could not be read.
 */
#include "backend/rulebook.h"
#include "engine/numbers.h"
#include "simulation/simulation.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

void report(const Tally& tally) {
    const auto endpoints = gameRulebook().endpoints;
    fmt::print("{} of {} endpoints answered. Never reached:", tally.answers.size(), endpoints.size());
    for (const auto& [name, endpoint] : endpoints) {
        if (!tally.answers.contains(name)) fmt::print(" {}", name);
    }
    fmt::print("\nRefused, on a sound network:\n");
    for (const auto& [refusal, count] : tally.refusals) fmt::print("{:6} {}\n", count, refusal);
    fmt::print("{} calls reached the back end again; {} of them had been answered, and changed nothing.\n",
               tally.triedAgain, tally.answeredAgain);
}

// A first seed of 5 and a count of 3 play 5, 6 and 7. A seed that throws is counted and the rest
// still run; what it added to the tally before failing stays in the report.
int run(int first, int count, int days) {
    Tally tally;
    int failures = 0;
    for (int seed = first; seed < first + count; ++seed) {
        // Said beforehand, since a crash says nothing afterwards.
        fmt::print(stderr, "Seed {}\n", seed);
        try {
            simulate(seed, days, tally);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "FAILED: {}\n", failure.what());
            ++failures;
        }
    }
    report(tally);
    fmt::print("{} of {} seeds failed.\n", failures, count);
    return failures == 0 ? 0 : 1;
}

} // namespace
} // namespace orvanta

int main(int argc, char** argv) {
    const auto first = orvanta::parseInt(argc > 1 ? argv[1] : "");
    const auto count = orvanta::parseInt(argc > 2 ? argv[2] : "1");
    const auto days = orvanta::parseInt(argc > 3 ? argv[3] : "30");
    // This asks whether the numbers were read, not whether they differ from zero, so a seed of 0
    // is accepted.
    if (first && count && days) return orvanta::run(*first, *count, *days);
    fmt::print(stderr, "Usage: orvanta-simulate FIRST_SEED [COUNT [DAYS]]\n");
    return 2;
}
