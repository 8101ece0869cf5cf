/*
 * Holds the arithmetic of the login streak, the dice bets and the two ways to turn a score into a
 * level. Both level functions share reaches(), so that the treatment of a score equal to a
 * threshold is decided in one place.
 */
#include "tavern/rules.h"

#include "engine/numbers.h"

namespace orvanta {
namespace {

bool reaches(double score, int threshold, Reach reach) {
    return reach == Reach::AtThreshold ? score >= threshold : score > threshold;
}

} // namespace

int streakDay(const DailyRewardData& streak) {
    return saturate((streak.nextDate - streak.startDate) / std::chrono::days{1});
}

bool DiceBet::winsOn(int face) const {
    if (game == DiceRules::EXACT_NUMBER) return face == choice;
    // A face of 0 must be ruled out first, because 0 % 2 == 0 would make it win for EVEN.
    return face != 0 && choice == (face % 2 == 0 ? DiceRules::EVEN : DiceRules::ODD);
}

std::int64_t DiceBet::prize() const {
    constexpr std::int64_t oddEvenFactor = 2;
    constexpr std::int64_t exactNumberFactor = 5;
    return stake * (game == DiceRules::EXACT_NUMBER ? exactNumberFactor : oddEvenFactor);
}

int countedLevel(double score, std::span<const int> thresholds, Reach reach) {
    int level = 1;
    for (const int threshold : thresholds) level += reaches(score, threshold, reach) ? 1 : 0;
    return level;
}

int steppedLevel(double score, std::span<const int> thresholds, Reach reach) {
    constexpr int levelOfFirstThreshold = 3;
    int level = 1;
    for (int step = 0; step < std::ssize(thresholds); ++step) {
        // With thresholds 10, 20, 30 and a score of 20, AtThreshold gives 1 + 3 = 4 and
        // AboveThreshold gives 0 + 3 = 3. Level 2 is never returned.
        if (reaches(score, thresholds[step], reach)) level = step + levelOfFirstThreshold;
    }
    return level;
}

} // namespace orvanta
