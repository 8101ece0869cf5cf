/*
 * Describes each server function as a type that holds its name, its reply type and the text for
 * its documentation, so a call picks the function by type at compile time. Functions that take
 * input also declare an argument. The wheels share one template, which spells its name from the
 * stake, and the tuple at the end gathers all the functions.
 */
#pragma once

// The tavern's server functions: the wheels, the dice, the daily reward and the pools. See
// services/function_protocol.h.

#include "collection/item_records.h"
#include "services/function_protocol.h"
#include "session/records.h"
#include "session/snapshot_records.h"
#include "tavern/records.h"
#include "tavern/reward_rules.h"

#include <array>
#include <tuple>

namespace orvanta::remote {

/// One function for each wheel with a stake, named after it: RollRoulette_100 and so on.
template <int stake>
struct RollRoulette {
    // The digit loop below writes nothing for 0, and digits counts no further than five, so a
    // stake of 100000 would overwrite the end of the prefix.
    static_assert(stake > 0 && stake < 100000);
    static constexpr std::string_view prefix = "RollRoulette_";
    static constexpr std::size_t digits = stake < 10      ? 1
                                          : stake < 100   ? 2
                                          : stake < 1000  ? 3
                                          : stake < 10000 ? 4
                                                          : 5;
    // Spells the name at compile time into a static array, which lives as long as the program and
    // so can back the view in name. For 500 it has 13 characters of prefix and 3 digits.
    static constexpr auto spelt = [] {
        std::array<char, prefix.size() + digits> text{};
        std::ranges::copy(prefix, text.begin());
        // Fills the digits from the right: 500 puts '0' at 15, '0' at 14 and '5' at 13, then rest
        // is 0 and the loop ends just after the prefix.
        for (int rest = stake, at = static_cast<int>(text.size()) - 1; rest > 0; rest /= 10, --at) {
            text[at] = static_cast<char>('0' + rest % 10);
        }
        return text;
    }();

    // The length is passed because the array has no terminating zero; data() must not be read as a
    // C string.
    static constexpr std::string_view name{spelt.data(), spelt.size()};
    static constexpr Parameter<std::string> argument{"initialAngle", "the wheel's angle now, a number"};
    using Reply = Joined<RouletteDataCloud, RewardsRoulette, DInventoryData, TotalPlayerDataJson>;
    // A prize on square 3, for example, is answered with an angle of 135.
    static constexpr std::string_view summary =
        "Takes the stake, spins the wheel and pays its prize; answers how to bring the wheel to rest on it: "
        "angleToFinish is the angle, in degrees, at which the prize's square is under the pointer, square i "
        "at i * 45 (see Tables above the functions).";
    static constexpr std::string_view refusals =
        "400 \"The wheel's angle is not a number.\"; 10001 for too little gold.";
};

/// The function of the wheel at that position of `stakeWheels`.
template <std::size_t wheel>
using RollRouletteOn = RollRoulette<stakeWheels[wheel].stake>;
// A change in the number of wheels stops the build here, because the tuple below, Roulette::Type,
// SelectBet and tavernFigures name the wheels one by one; only rollWheel adapts by itself.
static_assert(stakeWheels.size() == 3, "Each wheel with a stake is in TavernFunctions.");

// Shared by both dice functions, so their format cannot differ: "1;50" stakes 50 gold on choice 1,
// which is odd in one game and the face 1 in the other.
inline constexpr Parameter<std::string> diceBet{"inputRollDice",
                                                "choice;stake: the bet and the whole gold staked"};
inline constexpr std::string_view diceRefusals = "400 \"A bet is a choice and a stake.\", \"The die cannot "
                                                 "show that.\", \"A stake is at least one gold.\"; "
                                                 "10001 for too little gold.";

// The reply is the bare face and not the winnings. A 0 is neither odd nor even, so it loses both
// bets.
struct RollDice_OddEven {
    static constexpr std::string_view name = "RollDice_OddEven";
    static constexpr Parameter<std::string> argument = diceBet;
    using Reply = int;
    static constexpr std::string_view summary =
        "Bets on odd (choice 1) or even (choice 2); answers the face that the die shows, 0 to 6.";
    static constexpr std::string_view refusals = diceRefusals;
    static constexpr std::string_view example = "3";
};

// The choice is the face itself, so 0 is a valid bet here.
struct RollDice_ExactNumber {
    static constexpr std::string_view name = "RollDice_ExactNumber";
    static constexpr Parameter<std::string> argument = diceBet;
    using Reply = int;
    static constexpr std::string_view summary =
        "Bets on one face, 0 to 6; answers the face that the die shows.";
    static constexpr std::string_view refusals = diceRefusals;
    static constexpr std::string_view example = "5";
};

struct GetDailyReward {
    static constexpr std::string_view name = "GetDailyReward";
    using Reply = DailyRewardData;
    static constexpr std::string_view summary =
        "The caller's streak of daily rewards, and whether today's is claimed.";
};

struct ClaimDailyReward {
    static constexpr std::string_view name = "ClaimDailyReward";
    using Reply = DailyRewardResult;
    static constexpr std::string_view summary =
        "Pays today's reward of the streak; on the days of a free spin, spins the free wheel.";
    static constexpr std::string_view refusals = "409 \"Today's reward has been claimed.\"";
};

// The reply has 64 bits because a sum over all players can outgrow an int.
struct GetTotalHonor {
    static constexpr std::string_view name = "GetTotalHonor";
    using Reply = std::int64_t;
    static constexpr std::string_view summary = "The sum of every player's score on the season's board.";
    static constexpr std::string_view example = "1250";
};

struct GetPool {
    static constexpr std::string_view name = "GetPool";
    using Reply = WWW_Response;
    static constexpr std::string_view summary = "The season's prize pool: `statusCode` 200 and a `body` that "
                                                "holds a JSON string of the OZMAR with two "
                                                "decimals.";
    // The amount is encoded twice: reading the reply gives a body that still has its quotes, and
    // reading that body as JSON gives the text 1012.50.
    static constexpr std::string_view example = R"({"statusCode":200,"body":"\"1012.50\""})";
};

struct GetPoolTavern {
    static constexpr std::string_view name = "GetPoolTavern";
    using Reply = WWW_Response;
    static constexpr std::string_view summary = "The tavern's prize pool, in the form of GetPool.";
    static constexpr std::string_view example = R"({"statusCode":200,"body":"\"500.00\""})";
};

using TavernFunctions =
    std::tuple<RollRouletteOn<0>, RollRouletteOn<1>, RollRouletteOn<2>, RollDice_OddEven,
               RollDice_ExactNumber, GetDailyReward, ClaimDailyReward, GetTotalHonor, GetPool, GetPoolTavern>;

} // namespace orvanta::remote
