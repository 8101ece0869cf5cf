// The figures of the tavern: the login streak, the wheels and the dice, for the protocol's document, from the
// constants and rules beside this file.

#include "app/protocol_figures.h"
#include "backend/balance.h"
#include "missions/daily_quest_records.h"
#include "tavern/records.h"
#include "tavern/reward_rules.h"
#include "tavern/rules.h"
#include "tavern/tavern_functions.h"

#include <ranges>
#include <vector>

namespace orvanta::figures {
namespace {

/// What `DailyQuestReward::TypeReward` names, by its value.
#define ORVANTA_REWARD(kind, meaning) {DailyRewardType::kind, #kind, meaning}
// The value in kind also picks the entry of dailyExtras, while name is the enumerator's own
// spelling, made by the macro's #kind.
struct QuestRewardKind {
    int kind;
    std::string_view name;
    std::string_view meaning;
};
// The size is written out: a row too many does not compile, and a row too few would leave an empty
// entry at the end, which the assertion below catches. Lookups go by each row's kind, so the order
// of the rows decides only the order of the printed table.
constexpr std::array<QuestRewardKind, 16> questRewardKinds{{
    ORVANTA_REWARD(None, "nothing"),
    ORVANTA_REWARD(Honor, "honour"),
    ORVANTA_REWARD(Resources_Iron, "iron"),
    ORVANTA_REWARD(Resources_Wood, "wood"),
    ORVANTA_REWARD(Resources_Food, "food"),
    ORVANTA_REWARD(Exp, "experience"),
    ORVANTA_REWARD(Gold, "gold"),
    ORVANTA_REWARD(Troops, "militia"),
    ORVANTA_REWARD(Chest_Bronze, "a bronze chest"),
    ORVANTA_REWARD(Chest_Silver, "a silver chest"),
    ORVANTA_REWARD(Power_1, "a rare power-up"),
    ORVANTA_REWARD(Power_2, "an epic power-up"),
    ORVANTA_REWARD(Power_3, "a legendary power-up"),
    ORVANTA_REWARD(Token_1, "a rare boost token"),
    ORVANTA_REWARD(Token_2, "an epic boost token"),
    ORVANTA_REWARD(Token_3, "a legendary boost token"),
}};
#undef ORVANTA_REWARD
static_assert(questRewardKinds.back().kind == DailyRewardType::Token_3);

// The position is the RewardKind value, from 0 for a free spin to 8 for troops. A new kind needs
// its name at the matching place, or the names after it shift.
constexpr std::array<std::string_view, 9> rewardKindNames{"nothing (a free spin)",
                                                          "gold",
                                                          "resource",
                                                          "experience",
                                                          "honour",
                                                          "chest",
                                                          "power-up",
                                                          "token",
                                                          "troops"};
// Ties the number of names to the last kind, but not their order.
static_assert(rewardKindNames.size() == RewardKind::TROOPS + 1);

// Gives a prize as one table cell. A free spin is answered before rewardLook is asked, as
// RewardCell::draw does too.
std::string rewardText(const RewardsRoulette& reward) {
    if (reward.typeReward == RewardKind::NOTHING) return "a spin of the free wheel";
    const RewardLook look = rewardLook(reward);
    return fmt::format("{} {}", look.amount, look.name);
}

// Builds one Markdown section by appending to a single string: the kinds and the streak, then the
// daily quests, then the wheels. Figures come from the game's tables and constants, but the
// sentences around them are fixed text and must be changed by hand when a rule changes.
std::string rewardRules() {
    // The three placeholders are filled in this order: the list of kinds, the value for no type,
    // and the length of the streak.
    std::string out = fmt::format(
        "#### Rewards\n\nA reward's `typeReward`, and the `typeOfReward` of `DailyRewardResult`, are kinds "
        "from "
        "0: {} (`RewardKind`); `resPowerType` and `typeOfTroopRes` name the resource pack, the troop type "
        "from 0 "
        "or the power-up's kind, and {} where there is none.\n\n"
        "The login streak (`ClaimDailyReward`) has {} days (`streakLength`), and begins again after the last "
        "or "
        "after a day missed. `GetDailyReward` answers three members, both moments UTC midnights: "
        "`startDate`, "
        "the first day of the unbroken run of days claimed, which is today when the run begins again; "
        "`nextDate`, today, the day whose reward is on offer or, with `claimed` true, was claimed; and "
        "`claimed`. The game counts today's step from 0 as the whole days from `startDate` to `nextDate` "
        "(`streakDay`), so that many days of the run were claimed before today, and it shows day 1 on a new "
        "run: a back end that answered tomorrow as `nextDate` would show each day's reward a day early. A "
        "day "
        "claimed keeps `startDate`; `ClaimDailyReward` pays the step that `GetDailyReward` shows, and "
        "refuses "
        "with 409 once today is claimed. Day by day (`streakRewards`):\n\n"
        "| Day | Reward | `typeOfReward` | `typeOfTroopRes` | `quantity` |\n|---|---|---|---|---|\n",
        joined(std::views::iota(0, static_cast<int>(rewardKindNames.size())),
               [](int kind) {
                   return fmt::format("{} {}", kind, rewardKindNames.at(static_cast<std::size_t>(kind)));
               }),
        RewardKind::NO_TYPE, streakLength);
    // The table is indexed from 0 but players count from 1, so streakRewards[0] is printed as day
    // 1.
    for (std::size_t day = 0; day < streakRewards.size(); ++day) {
        const RewardsRoulette& reward = streakRewards[day];
        out += fmt::format("| {} | {} | {} | {} | {} |\n", day + 1, rewardText(reward), reward.typeReward,
                           reward.resPowerType, reward.quantity);
    }
    out += "\nA daily quest's `TypeReward` (`DailyQuestReward`), with what the local back end gives of each "
           "(`dailyExtras`):\n\n| Value | Name | Gives | Weight | Quantity |\n|---|---|---|---|---|\n";
    for (const QuestRewardKind& kind : questRewardKinds) {
        // Looked up by the kind's value and not by the row's position; at() throws if the extras
        // have no entry for it.
        const auto& extra = balance::missions::dailyExtras.at(static_cast<std::size_t>(kind.kind));
        out += fmt::format("| {} | `{}` | {} | {} | {} |\n", kind.kind, kind.name, kind.meaning, extra.weight,
                           extra.quantity);
    }
    out += "\nThe wheels, square by square from 0 (`stakeWheels`, `freeWheel`):\n\n| Wheel |";
    for (int square = 0; square < numberOfSquares; ++square) out += fmt::format(" {} |", square);
    // A Markdown table needs one separator cell for each column: one for the wheel's name and one
    // for each square. The cells already end in a bar, so they are joined with an empty separator.
    out += "\n|---|" + joined(std::views::iota(0, numberOfSquares), [](int) { return "---|"; }, "") + "\n";
    // Appends to out through the reference capture. The " | " between prizes forms the cell
    // borders, so a wheel needs exactly numberOfSquares prizes to line up with the header.
    const auto wheelRow = [&](std::string_view title, const Wheel& wheel) {
        out += fmt::format("| {} | {} |\n", title, joined(wheel.prizes, rewardText, " | "));
    };
    for (const Wheel& wheel : stakeWheels) wheelRow(fmt::format("{} gold", wheel.stake), wheel);
    // The free wheel is not in stakeWheels and has no stake to be titled by, so it gets its row
    // separately.
    wheelRow("free (daily rewards, adverts)", freeWheel);
    out += fmt::format(
        "\nEvery gold staked at a wheel or at the dice, won or lost, adds {} point to the tavern's board "
        "`{}` (`tavernPointsPerGold`); nothing else earns tavern points.\n",
        tavernPointsPerGold, tavernBoardId);
    return out;
}

/// How the dice pay, from the bet's own rules.
std::string diceRules() {
    // With a stake of 1, the prize equals the multiplier that the text quotes.
    const auto pays = [](int game, int choice) {
        return DiceBet{.game = game, .choice = choice, .stake = 1}.prize();
    };
    // Tries each face against winsOn, so the printed list follows the rule itself. With faces 0 to
    // 6, odd gives 1, 3, 5 and even gives 2, 4, 6.
    const auto winningFaces = [](int game, int choice) {
        const DiceBet bet{.game = game, .choice = choice, .stake = 1};
        std::vector<int> faces;
        for (int face = 0; face <= DiceRules::highestFace; ++face)
            if (bet.winsOn(face)) faces.push_back(face);
        return joined(faces);
    };
    // The multiplier for an exact number is read with choice 0 and printed for every face, so the
    // sentence holds only while the prize does not depend on the face chosen.
    return fmt::format(
        "The dice (`RollDice_OddEven`, `RollDice_ExactNumber`) take `choice;stake` and answer the face, "
        "0 to {}. The stake is charged whatever the face; a win pays "
        "{} "
        "times the stake on odd or even and {} times on an exact number, the stake included "
        "(`DiceBet::prize`). "
        "Odd (choice {}) wins on {} and even (choice {}) on {}: 0 is neither, and loses both "
        "(`DiceBet::winsOn`).\n",
        DiceRules::highestFace, pays(DiceRules::ODD_EVEN, DiceRules::ODD), pays(DiceRules::EXACT_NUMBER, 0),
        int{DiceRules::ODD}, winningFaces(DiceRules::ODD_EVEN, DiceRules::ODD), int{DiceRules::EVEN},
        winningFaces(DiceRules::ODD_EVEN, DiceRules::EVEN));
}

} // namespace

// A kind outside the table throws std::out_of_range; a negative one does too, since the cast turns
// it into a huge index.
std::string_view rewardKindName(int kind) {
    return rewardKindNames.at(static_cast<std::size_t>(kind));
}

// Collects the prices, the two text sections and the limits that the protocol's document shows for
// the tavern.
Figures tavernFigures() {
    Figures figures;
    {
        using namespace remote;
        const auto wheel = [](std::size_t which) { return fmt::format("{}", stakeWheels.at(which).stake); };
        // The stake is a template argument and must be a constant, so the wheels are written out
        // and not looped over. Both indices in a row must agree, or a function is listed with
        // another wheel's price.
        figures.prices = {
            {RollRoulette<stakeWheels[0].stake>::name, wheel(0), "`stakeWheels`"},
            {RollRoulette<stakeWheels[1].stake>::name, wheel(1), "`stakeWheels`"},
            {RollRoulette<stakeWheels[2].stake>::name, wheel(2), "`stakeWheels`"},
            {RollDice_OddEven::name, "the stake", ""},
            {RollDice_ExactNumber::name, "the stake", ""},
        };
    }
    figures.sections = {rewardRules(), diceRules()};
    const auto text = [](const auto& value) { return fmt::format("{}", value); };
    figures.limits = {
        {"Highest face of the die, which counts from 0", text(DiceRules::highestFace), "`DiceRules`"},
        {"Squares of a wheel", text(numberOfSquares), "`numberOfSquares`"},
    };
    return figures;
}

} // namespace orvanta::figures
