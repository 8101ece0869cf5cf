/*
 * Holds the arithmetic of staking, the lottery, referrals and advert skips as functions without
 * state of their own. Callers pass in the moment to judge by, so one answer rests on one reading
 * of the clock. Percentages of gold go through percentOf().
 */
#include "economy/rules.h"

#include "engine/lookup.h"
#include "engine/numbers.h"
#include "missions/rules.h"

namespace orvanta {
namespace {

constexpr int potPercent = 80;

int percentOf(std::int64_t amount, int percent) {
    // The product is formed in 64 bits and the division drops fractions: 80 percent of 999 is 799.
    return saturate(amount * percent / 100);
}

} // namespace

float netWithdrawal(float tokens) {
    return withBonus(tokens, -WithdrawalRules::feePercent);
}

int stakeLevel(int stakedGold) {
    // The thresholds ascend, so the number reached is the level: 600 gold passes 100, 250 and 500,
    // which is level 3.
    return saturate(std::ranges::count_if(stakeLevels,
                                          [&](const StakeLevel& level) { return stakedGold >= level.gold; }));
}

std::vector<int> stakeBonuses(int level) {
    std::vector<int> bonuses(BonusKind::COUNT);
    // Level 6 adds up to 5 * 1 + 2 = 7 percent mission gold. Levels above the table count as its
    // last one.
    for (int reached = 0; reached < level && reached < std::ssize(stakeLevels); ++reached) {
        bonuses[BonusKind::MissionGoldBonus] += stakeLevels[reached].goldPercent;
        for (const int kind : stakeLevels[reached].kinds) bonuses[kind] += StakeLevel::kindPercent;
    }
    return bonuses;
}

double earnedGold(const StakeData& stake, Instant at) {
    constexpr double perGoldAndSecond = StakeRules::totalAPY / StakeRules::secondsInYear;
    const double seconds = std::chrono::duration<double>(at - stake.lastUpdated).count();
    // Simple interest on top of what was already worked out: 1000 gold earns 80 in 365 days.
    return stake.totalGenerated + perGoldAndSecond * (seconds * stake.totalSaved);
}

bool earningsClaimable(const StakeData& stake, Instant at) {
    return stake.lastClaimed + StakeRules::claimWait < at;
}

std::string_view unstakedClaimRefusal(const StakeData& stake, Instant at) {
    if (!stake.pendingWithdraw) return "Nothing is unstaked";
    // Due at exactly three days, whereas earningsClaimable() needs more than its seven.
    return at < stake.startWithdraw + StakeRules::unstakeWait ? "Not yet due" : "";
}

int referredLevel(double score) {
    constexpr int firstPassedLevel = 3;
    // Searched from the top, so the highest stage passed decides. Passing only stage 0 gives 3.
    for (int passed = stageCount - 1; passed >= 0; --passed) {
        if (score > levelTables().honorToPass(passed)) return passed + firstPassedLevel;
    }
    return 1;
}

bool referralClaimable(int level, Instant lastClaim, Instant at) {
    return level >= ReferralRules::claimLevel && lastClaim + ReferralRules::claimWait < at;
}

std::int64_t videoSkipPrice(const RewardedVideosData& ladder) {
    return std::int64_t{2} * valueAt(ladder.quantityReward, 2);
}

IsoWeek isoWeek(Instant moment) {
    using namespace std::chrono;
    const sys_days today = floor<days>(moment);
    // For a Friday 1 January this goes back four days to Monday and on to Thursday 31 December, so
    // the week is number 53 of the old year.
    const sys_days thursday = today - (weekday{today} - Monday) + (Thursday - Monday);
    const year weekYear = year_month_day{thursday}.year();
    return {static_cast<int>(weekYear),
            saturate((thursday - sys_days{weekYear / January / 1}) / weeks{1} + 1)};
}

int lotteryPot(int totalGold) {
    return percentOf(totalGold, potPercent);
}

int lotteryPrize(int pot, int place) {
    // A pot of 800 pays 200 for place 0 and 80 for place 3.
    return percentOf(pot, valueAt(LotteryRules::divisionGold, place));
}

} // namespace orvanta
