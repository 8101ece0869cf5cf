// The figures and rules that the game applies itself, written into the protocol's document from the constants
// and rule functions that the game and the local back end share.

#include "app/protocol_doc.h"
#include "app/protocol_functions.h"
#include "backend/balance.h"
#include "city/building_rules.h"
#include "city/card_rules.h"
#include "city/defense_rules.h"
#include "city/research_rules.h"
#include "city/training_rules.h"
#include "collection/blend_rules.h"
#include "collection/chest_rules.h"
#include "collection/inventory_rules.h"
#include "collection/item_rules.h"
#include "collection/ozmar_rules.h"
#include "economy/rules.h"
#include "economy/shop_rules.h"
#include "missions/daily_quest_records.h"
#include "missions/rules.h"
#include "missions/success_rules.h"
#include "session/profile_rules.h"
#include "session/records.h"
#include "session/wallet_rules.h"
#include "tavern/reward_rules.h"
#include "tavern/rules.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <ranges>
#include <span>
#include <vector>

namespace orvanta {
namespace {

/// The names of the kinds of bonus, as the source spells them.
#define ORVANTA_KIND(kind) {BonusKind::kind, #kind}
constexpr std::array<std::pair<int, std::string_view>, BonusKind::COUNT> bonusKindNames{{
    ORVANTA_KIND(FoodGenBonus),          ORVANTA_KIND(IronGenBonus),
    ORVANTA_KIND(WoodGenBonus),          ORVANTA_KIND(PoblationBonus),
    ORVANTA_KIND(WarehouseBonus),        ORVANTA_KIND(BuildingCostBonus),
    ORVANTA_KIND(BuildingDurationBonus), ORVANTA_KIND(ResearchCostBonus),
    ORVANTA_KIND(ResearchDurationBonus), ORVANTA_KIND(ArmySizeBonus),
    ORVANTA_KIND(MissionDurationBonus),  ORVANTA_KIND(RestingTimeBonus),
    ORVANTA_KIND(MissionChanceBonus),    ORVANTA_KIND(MissionExperienceBonus),
    ORVANTA_KIND(ResourceEarningsBonus), ORVANTA_KIND(ResourceChanceBonus),
    ORVANTA_KIND(TroopEfficencyBonus),   ORVANTA_KIND(MissionHonorBonus),
    ORVANTA_KIND(MissionGoldBonus),      ORVANTA_KIND(TrainingTimeBonus),
    ORVANTA_KIND(TrainingCostBonus),     ORVANTA_KIND(PowerCostBonus),
    ORVANTA_KIND(PowerDurationBonus),    ORVANTA_KIND(PasiveIncreaseBonus),
    ORVANTA_KIND(MissionDifficult),      ORVANTA_KIND(DefenseBonus),
}};
#undef ORVANTA_KIND

/// What `DailyQuestReward::TypeReward` names, by its value.
#define ORVANTA_REWARD(kind, meaning) {DailyRewardType::kind, #kind, meaning}
struct QuestRewardKind {
    int kind;
    std::string_view name;
    std::string_view meaning;
};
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

constexpr std::array<std::string_view, 9> rewardKindNames{"nothing (a free spin)",
                                                          "gold",
                                                          "resource",
                                                          "experience",
                                                          "honour",
                                                          "chest",
                                                          "power-up",
                                                          "token",
                                                          "troops"};
static_assert(rewardKindNames.size() == RewardKind::TROOPS + 1);

std::string_view kindName(int kind) {
    return bonusKindNames.at(static_cast<std::size_t>(kind)).second;
}

template <class Range, class Show>
std::string joined(const Range& range, Show show, std::string_view separator = ", ") {
    std::string out;
    for (const auto& item : range) out += fmt::format("{}{}", out.empty() ? "" : separator, show(item));
    return out;
}

template <class Range>
std::string joined(const Range& range) {
    return joined(range, [](const auto& item) { return fmt::format("{}", item); });
}

std::string kindNames(const auto& kinds) {
    return joined(kinds, [](int kind) { return fmt::format("`{}`", kindName(kind)); });
}

template <class Rep, class Period>
std::string hoursOf(std::chrono::duration<Rep, Period> span) {
    return fmt::format("{} hours", std::chrono::duration_cast<std::chrono::hours>(span).count());
}

template <class Rep, class Period>
std::string daysOf(std::chrono::duration<Rep, Period> span) {
    return fmt::format("{} days", std::chrono::duration_cast<std::chrono::days>(span).count());
}

/// "2000 for 1 to 14, 4000 for 15 to 28": the runs of equal prices.
template <class Price>
std::string priceRuns(int first, int last, Price price, std::string_view unit) {
    std::string out;
    for (int from = first; from <= last;) {
        int to = from;
        while (to < last && price(to + 1) == price(from)) ++to;
        out += fmt::format("{}{} gold for {} {} to {}", out.empty() ? "" : ", ", price(from), unit, from, to);
        from = to + 1;
    }
    return out;
}

std::string rewardText(const RewardsRoulette& reward) {
    if (reward.typeReward == RewardKind::NOTHING) return "a spin of the free wheel";
    const RewardLook look = rewardLook(reward);
    return fmt::format("{} {}", look.amount, look.name);
}

std::string byRarity(const auto& values) {
    std::string out;
    for (std::size_t rarity = 0; rarity < values.size(); ++rarity)
        out += fmt::format("{}{} {}", out.empty() ? "" : ", ", values[rarity], itemRarityNames.at(rarity));
    return out;
}

struct Price {
    std::string_view function;
    std::string gold;
    std::string_view from;
};

std::vector<Price> townPrices() {
    using namespace remote;
    const BonusData none;
    const int sampleCost = 50;
    const int sampleSeconds = 30;
    return {
        {ChangeAvatar::name, priceRuns(1, avatarCount, avatarPrice, "avatars"), "`avatarPrice`"},
        {ChangeColor::name, fmt::format("{}", colorChangePrice), "`colorChangePrice`"},
        {ChangeName::name, fmt::format("{}", nameChangePrice), "`nameChangePrice`"},
        {ChangeNameColor::name, fmt::format("{}", nameChangePrice + colorChangePrice), "both of the above"},
        {SetUpgradeBuilding::name,
         fmt::format("from level {}: c / {}, c as in Costs and chances; below it wood and iron",
                     firstGoldLevel, unitsPerUpgradeGold),
         "`firstGoldLevel`, `unitsPerUpgradeGold`"},
        {BuildingReduceCost::name,
         fmt::format(
             "truncate(c′ / {}), where c′ is `CurrentRequiredRess` shortened by the building-cost bonus "
             "alone, without the power-up: {} for a cost of {}",
             reduceCostUnitsPerGold, reduceCostPrice(BuildingData{.CurrentRequiredRess = sampleCost}, none),
             sampleCost),
         "`reduceCostUnitsPerGold`"},
        {BuildingReduceTime::name,
         fmt::format("truncate(t′ / {}) + 1, where t′ is `TimeBuilding` shortened by the building-duration "
                     "bonus: {} for {} s",
                     reduceTimeSecondsPerGold,
                     reduceTimePrice(BuildingData{.TimeBuilding = sampleSeconds}, none), sampleSeconds),
         "`reduceTimeSecondsPerGold`"},
        {SetResearch::name, "`researchGoldCost`, shortened by the research-cost bonus, and its wood likewise",
         "`researchCost`"},
        {ReduceResearch::name,
         fmt::format("truncate(seconds left / {}) + 1; nothing once the time is up", researchSecondsPerGold),
         "`researchSecondsPerGold`"},
        {BuyBlackMarket_Militia::name,
         fmt::format("{} for each militia of the offer (the local back end's choice)",
                     balance::city::goldPerMilitia),
         "`goldPerMilitia`"},
        {RerollCard::name, fmt::format("{}", cardRerollCost), "`cardRerollCost`"},
        {SaveRessources::name,
         fmt::format("the gold given; each gold counts {} points", donationKinds.back().multiplier),
         "`donationKinds`"},
    };
}

std::vector<Price> otherPrices() {
    using namespace remote;
    DailyQuestDto quest;
    quest.Stats.GoldCostPerAttempt = 10;
    const std::string ozmarFee = joined(rarities, [](const RarityTraits& rarity) {
        return fmt::format("{} {}", rarity.powerUpCost, rarity.name);
    });
    const std::string lockFee = joined(rarities, [](const RarityTraits& rarity) {
        return fmt::format("{} {}", rarity.lockReductionCost, rarity.name);
    });
    const auto wheel = [](std::size_t which) { return fmt::format("{}", stakeWheels.at(which).stake); };
    return {
        {SkipMission::name, fmt::format("{}", goldValueSkipMission), "`goldValueSkipMission`"},
        {MissionUpdate::name,
         fmt::format("{} to raise the chance of a stopped mission; to finish a running one now, "
                     "truncate(seconds left × {} / 6000) + 1: {} for 600 s",
                     goldValueIncreaseChance, finishNowGoldPer6000Seconds, priceToFinishNow(600)),
         "`goldValueIncreaseChance`, `finishNowGoldPer6000Seconds`"},
        {LaunchDailyQuest::name,
         fmt::format("`GoldCostPerAttempt` × (`CurrentAttempt` + 1) × 2: {} for a first attempt at {}",
                     dailyLaunchPrice(quest), quest.Stats.GoldCostPerAttempt),
         "`dailyLaunchPrice`"},
        {ReduceTime::name, "as a running mission's finish, above; nothing once the time is up",
         "`finishNowGoldPer6000Seconds`"},
        {BuyPowers::name,
         fmt::format("{} by rarity, shortened by the power-cost bonus",
                     byRarity(std::array{powerGrades[0].BaseGoldCost, powerGrades[1].BaseGoldCost,
                                         powerGrades[2].BaseGoldCost})),
         "`powerGrades`"},
        {SetOzmarBuilding::name, ozmarFee + ", by the Ozmar's rarity", "`powerUpCost` of `rarities`"},
        {ReduceTiemReceived::name, lockFee + ", by the collectible's rarity",
         "`lockReductionCost` of `rarities`"},
        {VerifyBlendItems::name,
         fmt::format("tokens {}; power-ups {}; experience items {}", byRarity(tokenBlendFees),
                     byRarity(powerBlendFees),
                     priceRuns(
                         1, 14, [](int items) { return experienceBlendFee(items); }, "items")),
         "`tokenBlendFees`, `powerBlendFees`, `experienceBlendFee`"},
        {VerifyBlendTransfer::name,
         fmt::format("{} by the rarity that goes in, from {}", joined(blendFees), rarities.front().name),
         "`blendFees`"},
        {VerifyWithdraw::name, "1 for each OZMAR withdrawn; the fee is taken from the tokens (below)",
         "`WithdrawalRules`"},
        {BuyChests::name, fmt::format("{}, by rarity from bronze to diamond", joined(costChests)),
         "`costChests`"},
        {BuyTokens::name, byRarity(costToken), "`costToken`"},
        {BuyBattlePass::name, fmt::format("{}", battlePassCost), "`battlePassCost`"},
        {BuyPremiumFeature::name,
         fmt::format("{} for {}", premiumFeatureCost, hoursOf(premiumFeatureDuration)),
         "`premiumFeatureCost`"},
        {BuyTicket::name, fmt::format("{}", LotteryRules::costGold), "`LotteryRules`"},
        {AddGoldStake::name, "the gold staked", ""},
        {SkipRewardedVideo::name, "twice the `quantityReward` of the ladder's third step",
         "`videoSkipPrice`"},
        {RollRoulette<stakeWheels[0].stake>::name, wheel(0), "`stakeWheels`"},
        {RollRoulette<stakeWheels[1].stake>::name, wheel(1), "`stakeWheels`"},
        {RollRoulette<stakeWheels[2].stake>::name, wheel(2), "`stakeWheels`"},
        {RollDice_OddEven::name, "the stake", ""},
        {RollDice_ExactNumber::name, "the stake", ""},
    };
}

std::vector<Price> prices() {
    std::vector<Price> all = townPrices();
    std::ranges::move(otherPrices(), std::back_inserter(all));
    return all;
}

std::string priceTable() {
    std::string out =
        "#### Prices\n\nIn whole gold; every function below refuses with 10001 when the balance is "
        "too low, and charges nothing then.\n\n| Function | Gold | In the game |\n|---|---|---|\n";
    for (const Price& price : prices())
        out += fmt::format("| `{}` | {} | {} |\n", price.function, price.gold, price.from);
    const TroopCost plain = troopCost(1, 5);
    const TroopCost myth = troopCost(firstMythType + 1, 5);
    out += fmt::format(
        "\n`{}` costs no gold: a troop is paid when its time is up, `CostPerTroops` food and half as much "
        "iron, truncated (so {} food and {} iron at 5), and `CostPerTroops` each of food, iron and wood for "
        "the "
        "{} (`firstMythType`, {} at 5). The snapshot's `CostPerTroops` and `TimePerTroop` are the back "
        "end's: "
        "the local one asks {} food and {} s (`troopFoodCost`, `troopSeconds`), shortened by the "
        "training-cost "
        "and training-time bonuses.\n",
        remote::SetTroopTraining::name, plain.food, plain.iron,
        joined(std::span(troopNames).subspan(firstMythType)), myth.wood.value_or(0),
        balance::city::troopFoodCost, balance::city::troopSeconds);
    return out;
}

std::string bonusTable() {
    std::string out =
        "#### Kinds of bonus\n\n`TotalBonus` and each source of `BonusData` have one percentage for each "
        "kind, "
        "by index. A source that a record lacks counts 0; the total may be more than the sources shown, "
        "since "
        "boost tokens, Ozmar sets, trophies and the like have no line of their own (`breakDownBonus`).\n\n"
        "| Index | Kind | Shown as |\n|---|---|---|\n";
    for (const auto& [kind, name] : bonusKindNames)
        out += fmt::format("| {} | `{}` | {} |\n", kind, name, BonusKind::BonusText.at(kind));
    return out;
}

std::string powerUpRules() {
    std::string out = fmt::format(
        "#### An Ozmar on a building\n\n`SetOzmarBuilding` puts an Ozmar on a building for at least {} "
        "(`powerUpLock`). It adds p percent to the building's kind of bonus, and shortens its upgrades by p "
        "as "
        "well: p = b + truncate(b × s / 100), where b = {} × (`RaritySelected` + 1) "
        "(`powerUpPercentPerRarity`; "
        "rarity from 0 for {}) and s is the building's suitability for that kind of Ozmar plus the Ozmar's "
        "`LevelSelected` (`powerUpBonus`). The suitability, by Ozmar kind in the order of `ozmarKinds`, "
        "{}:\n\n"
        "| Building | Bonus raised | Suitability |\n|---|---|---|\n",
        daysOf(powerUpLock), powerUpPercentPerRarity, rarities.front().name,
        joined(ozmarKinds, [](const OzmarTraits& ozmar) { return ozmar.name; }));
    for (const BuildingFacts& facts : buildingFacts)
        out += fmt::format("| {} | `{}` | {} |\n", facts.buildingText, kindName(facts.bonusKind),
                           joined(facts.BuildingsBenefit));
    out += fmt::format(
        "\nA slotted Ozmar (`SelectOzmar`, {} slots, at most {} of a kind) adds its passive to one kind: "
        "{}; {} slotted Ozmars of one civilisation add {} percent more (`ozmarSetSize`, `ozmarSetBonus`).\n",
        ozmarSlotCount, mostOzmarsOfAKind,
        joined(ozmarKinds,
               [](const OzmarTraits& ozmar) {
                   return fmt::format("{} `{}` {}", ozmar.name, kindName(ozmar.passiveKind),
                                      ozmar.passivePercent);
               }),
        ozmarSetSize, ozmarSetBonus);
    return out;
}

std::string stakingTable() {
    std::string out = fmt::format(
        "#### Staking\n\nStaked gold earns {} % a year, by the second (`StakeRules`); earnings are claimable "
        "after {}, and unstaked gold after {}. Each level keeps the bonuses of those below it, and adds {} "
        "percent to each of its two kinds (`kindPercent`) and its share to `MissionGoldBonus` "
        "(`stakeLevels`):\n\n"
        "| Level | Staked gold | Mission gold | Kinds |\n|---|---|---|---|\n",
        StakeRules::totalAPY * 100, daysOf(StakeRules::claimWait), daysOf(StakeRules::unstakeWait),
        StakeLevel::kindPercent);
    for (std::size_t level = 0; level < stakeLevels.size(); ++level) {
        const StakeLevel& row = stakeLevels[level];
        out += fmt::format("| {} | {} | {} | {} |\n", level + 1, row.gold, row.goldPercent,
                           kindNames(row.kinds));
    }
    return out;
}

std::string itemRules() {
    std::string grades;
    for (std::size_t rarity = 0; rarity < powerGrades.size(); ++rarity) {
        const PowerGrade& grade = powerGrades[rarity];
        grades +=
            fmt::format("| {} | {} | {} | {} | {} |\n", itemRarityNames[rarity], grade.BaseGoldCost,
                        grade.baseTime, grade.durationSign > 0 ? "lengthens" : "shortens", grade.percent);
    }
    return fmt::format(
        "#### Boost tokens and power-ups\n\n`UseToken` runs a token for {} (`tokenDuration`). It adds {} "
        "percent "
        "(`tokenBonus`) to as many kinds of bonus as its rarity gives, {} (`tokenBonusCount`), drawn by the "
        "back "
        "end; the local "
        "one draws from {} (`tokenKinds`).\n\nA power-up (`UsePower`, `powerGrades`) adds its percentage to "
        "the "
        "kind of its `powerKinds` entry while it runs; the power-duration bonus changes its time by that "
        "percentage, but never below {} s at the local back end:\n\n| Rarity | Gold | Seconds | Duration "
        "bonus "
        "| Percent |\n|---|---|---|---|---|\n{}\nThe kinds of power-up, from 0: {}.\n",
        hoursOf(tokenDuration), tokenBonus, byRarity(tokenBonusCount),
        kindNames(balance::collection::tokenKinds),
        std::chrono::seconds(balance::collection::shortestPower).count(), grades,
        joined(powerKinds, [](const PowerTraits& power) {
            return fmt::format("{} (`{}`)", power.name, kindName(power.bonusType));
        }));
}

std::string wallRules() {
    // A Monday; the weekday that the attack falls on follows from the rule.
    constexpr auto monday = std::chrono::sys_days{std::chrono::year{2024} / 1 / 8};
    constexpr std::array<std::string_view, 7> weekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
    const std::chrono::weekday day{std::chrono::floor<std::chrono::days>(startOfDefenseWeek(monday))};
    const std::string_view attack = weekdays.at(day.c_encoding());
    const auto pointsOf = [](const DonationKind& kind) {
        constexpr std::array<std::string_view, Resource::COUNT> names{"gold", "iron", "wood", "food"};
        return fmt::format("{} {}", kind.multiplier, names.at(static_cast<std::size_t>(kind.resource)));
    };
    return fmt::format(
        "#### The wall\n\nThe wall is attacked every {} at 00:00 UTC, and its week (`GetCurrentAttack`) runs "
        "from one attack to the next (`startOfDefenseWeek`). Donations (`SaveRessources`) count resource "
        "points "
        "for each unit given: {} (`donationKinds`), up to `CostNeeded` in all. The donation level is how "
        "many "
        "thirds of `CostNeeded` have been given, 0 to {} (`topDonationLevel`); the top level sets "
        "`IsIncreasedChance`. When the wall holds, the attack brings {} % of the points of the level reached "
        "as "
        "honour and {} % as experience for the hero (`honorRewardShare`, `experienceRewardShare`); when it "
        "falls, it takes `HonorReduced` / {} honour and one building level for each level short of the "
        "top.\n\n"
        "The wall's strength is the defense's `CurrentSuccess`, in percent, and the attack is held with that "
        "chance. Each `AddTroops` adds to it the estimate of the model of missions (Costs and chances) "
        "against "
        "`Difficult`, with the troop strengths {} (`wallTroopBenefit`), the hero's rarity points and "
        "`DefenseBonus` in place of the mission-chance bonus, capped at {} or, with `IsIncreasedChance`, {}. "
        "The "
        "local back end sets, for a wall of level n, `CostNeeded` {} n, `Difficult` {} + {} n and "
        "`HonorReduced` {} n (`defenseCostPerLevel`, `defenseBaseDifficulty`, `defenseDifficultyPerLevel`, "
        "`defenseHonorLossPerLevel`).\n",
        attack, joined(donationKinds, pointsOf), topDonationLevel, honorRewardShare, experienceRewardShare,
        topDonationLevel, joined(wallTroopBenefit), usualChanceCap, raisedChanceCap,
        balance::city::defenseCostPerLevel, balance::city::defenseBaseDifficulty,
        balance::city::defenseDifficultyPerLevel, balance::city::defenseHonorLossPerLevel);
}

std::string rewardRules() {
    std::string out = fmt::format(
        "#### Rewards\n\nA reward's `typeReward`, and the `typeOfReward` of `DailyRewardResult`, are kinds "
        "from 0: "
        "{} (`RewardKind`); `resPowerType` and `typeOfTroopRes` name the resource pack, the troop type from "
        "0 or "
        "the power-up's kind, and {} where there is none.\n\nThe login streak (`ClaimDailyReward`) has {} "
        "days "
        "(`streakLength`), from `startDate`, and begins again after the last or after a day missed. Day by "
        "day "
        "(`streakRewards`):\n\n| Day | Reward | `typeOfReward` | `typeOfTroopRes` | `quantity` "
        "|\n|---|---|---|---|---|\n",
        joined(std::views::iota(0, static_cast<int>(rewardKindNames.size())),
               [](int kind) {
                   return fmt::format("{} {}", kind, rewardKindNames.at(static_cast<std::size_t>(kind)));
               }),
        RewardKind::NO_TYPE, streakLength);
    for (std::size_t day = 0; day < streakRewards.size(); ++day) {
        const RewardsRoulette& reward = streakRewards[day];
        out += fmt::format("| {} | {} | {} | {} | {} |\n", day + 1, rewardText(reward), reward.typeReward,
                           reward.resPowerType, reward.quantity);
    }
    out += "\nA daily quest's `TypeReward` (`DailyQuestReward`), with what the local back end gives of each "
           "(`dailyExtras`):\n\n| Value | Name | Gives | Weight | Quantity |\n|---|---|---|---|---|\n";
    for (const QuestRewardKind& kind : questRewardKinds) {
        const auto& extra = balance::missions::dailyExtras.at(static_cast<std::size_t>(kind.kind));
        out += fmt::format("| {} | `{}` | {} | {} | {} |\n", kind.kind, kind.name, kind.meaning, extra.weight,
                           extra.quantity);
    }
    out += "\nThe wheels, square by square from 0 (`stakeWheels`, `freeWheel`):\n\n| Wheel |";
    for (int square = 0; square < numberOfSquares; ++square) out += fmt::format(" {} |", square);
    out += "\n|---|" + joined(std::views::iota(0, numberOfSquares), [](int) { return "---|"; }, "") + "\n";
    const auto wheelRow = [&](std::string_view title, const Wheel& wheel) {
        out += fmt::format("| {} | {} |\n", title, joined(wheel.prizes, rewardText, " | "));
    };
    for (const Wheel& wheel : stakeWheels) wheelRow(fmt::format("{} gold", wheel.stake), wheel);
    wheelRow("free (daily rewards, adverts)", freeWheel);
    out += fmt::format(
        "\nEvery gold staked at a wheel or at the dice, won or lost, adds {} point to the tavern's board "
        "`{}` (`tavernPointsPerGold`); nothing else earns tavern points.\n",
        tavernPointsPerGold, tavernBoardId);
    return out;
}

std::string advertRules() {
    const auto step = [](const LadderStep& rung) {
        const RewardsRoulette reward{rung.kind, rung.type, 0, 0};
        if (rung.kind == RewardKind::NOTHING) return std::string("a spin of the free wheel");
        return fmt::format("{}", rewardLook(reward).name.empty() ? rewardKindNames.at(rung.kind)
                                                                 : std::string_view(rewardLook(reward).name));
    };
    return fmt::format(
        "#### Rewarded adverts\n\nThe ladder has {} steps (`MAX_LEVELS`); each advert watched climbs one, "
        "and so does "
        "each skip, of which there are at most {} (`maxSkips`), for the price above. The steps repeat a "
        "round of {} "
        "(`ladderRound`): {}. The amounts are the back end's, in `quantityReward`; the local one gives {} in "
        "the "
        "first round, twice as much in the second, and so on (`advertAmounts`), with {} between adverts "
        "(`advertCoolDown`).\n",
        AdvertRules::MAX_LEVELS, AdvertRules::maxSkips, ladderRound.size(), joined(ladderRound, step),
        joined(balance::economy::advertAmounts),
        fmt::format(
            "{} minutes",
            std::chrono::duration_cast<std::chrono::minutes>(balance::economy::advertCoolDown).count()));
}

std::string playerRules() {
    const ProfileConfigData first;
    return fmt::format(
        "#### A new player, tokens and weeks\n\n"
        "- A new player's profile (`ProfileConfigData`) has `Avatar` {} and `Color` {}: no avatar, and the "
        "name "
        "shown uncoloured; `Name` is empty, and the game shows the account or the guest's player name. "
        "Avatars "
        "are 1 to {}, colours 1 to {} (`avatarCount`, `nameColorCount`).\n"
        "- The free hero, `{}` with `ID` \"{}\", is `{}` (`freeHeroRarity`); it belongs to no civilisation.\n"
        "- The local back end starts a town with {} gold and {} each of iron, wood and food.\n"
        "- Each OZMAR deposited becomes one gold, 100 hundredths of `Balance`; a withdrawal charges one gold "
        "an "
        "OZMAR, at most {}, and the wallet receives it less {} % (`WithdrawalRules`); the next is possible "
        "after "
        "{} at the local back end (`withdrawalCoolDown`).\n"
        "- The lottery's weeks, and the militia offer's `CurrentWeek`, begin on Monday at 00:00 UTC "
        "(`isoWeek`); "
        "the wall's begin at its attack, above.\n"
        "- The town's level bar is `CurrentHonor` / `TotalHonor`. The profile's level bar runs from the "
        "honour "
        "that left the level before behind to the honour that leaves this one behind (`honorToPass` of "
        "levels "
        "n − 2 and n − 1, from 0), and stands at `TotalHonor`.\n"
        "- A bonus card is due at every {} player levels at the local back end (`levelsPerCard`), {} cards "
        "in an "
        "offer, {} rerolls (`cardRerolls`), {} slots (`cardSlotCount`); a "
        "card adds {} % to its first two kinds and takes it from the third (`cardBonus`).\n",
        first.Avatar, first.Color, avatarCount, nameColorCount, freeHero.name, freeHeroId, freeHeroRarity,
        balance::session::startingGold, balance::session::startingResources, WithdrawalRules::maxTokens,
        WithdrawalRules::feePercent, hoursOf(balance::economy::withdrawalCoolDown),
        balance::city::levelsPerCard, cardsInOffer, cardRerolls, cardSlotCount, cardBonus);
}

std::string townTable() {
    std::string out = fmt::format(
        "#### Production and levels\n\nBy a building's level (`levelRows`): what a mine, sawmill or farm "
        "makes in "
        "a minute before its bonus (`productionRate`, from `baseRatio`; `producers` names the bonus of "
        "each), the "
        "warehouse's size (`warehouseSizeAt`, from `baseWareHouse`), the population that housing gives "
        "(`populationAt`, from `basePoblation`), and what the levels of the City hall, the Barracks, "
        "Research "
        "and the Wall add to their bonus (`levelBonus`), in percent:\n\n| Level | Per minute | Warehouse | "
        "Population | City hall, Barracks, Research | Wall |\n|---|---|---|---|---|---|\n");
    for (const int level : {1, 2, 5, 10, 20, 30, maxBuildingLevel})
        out += fmt::format("| {} | {} | {} | {} | {} | {} |\n", level, productionRate(level, 0),
                           warehouseSizeAt(level), populationAt(level), levelBonus(BuildingKind::CITY, level),
                           levelBonus(BuildingKind::WALL, level));
    const LevelTables& tables = levelTables();
    out += "\nThe game's own table of stages (`LevelTables`, from `baseHonorPerLevel`, `initialRep`, "
           "`base_rep_mission`, `exponentRep`, `base_gold_mission`, `exponent_gold`, `base_time_mission`, "
           "`exponentTime` and `base_exp_mission`), from which it shows an event mission's rewards, before "
           "bonuses, and the honour of each level:\n\n| Stage | Honour | Gold | Seconds | Experience | "
           "Repetitions |\n|---|---|---|---|---|---|\n";
    for (const int stage : {1, 2, 5, 10, 20, 30, 40, stageCount}) {
        const auto at = static_cast<std::size_t>(stage - 1);
        out += fmt::format("| {} | {} | {} | {} | {} | {} |\n", stage, tables.HonorPerMission.at(at),
                           tables.GoldPerMission.at(at), tables.DurationPerMission.at(at),
                           tables.ExpPerMission.at(at), tables.RepetitionMissions.at(at));
    }
    out += fmt::format("\nA daily quest's strengths, by its monster and then by troop type from the militia "
                       "(`dailyTroopBenefit`):\n\n| Quest monster | Strengths |\n|---|---|\n");
    for (std::size_t monster = 0; monster < dailyTroopBenefit.size(); ++monster)
        out += fmt::format("| {} | {} |\n", monster, joined(dailyTroopBenefit[monster]));
    return out;
}

std::string chestTable() {
    constexpr std::array<std::string_view, ChestPrize::COUNT> prizes{
        "resources", "experience", "gold",   "militia", "token",
        "power-up",  "sticker",    "troops", "hero",    "Ozmar"};
    std::string out = fmt::format(
        "#### Chests\n\nWhat a chest holds (`chestPlans`): so many rewards, each drawn with the chances "
        "shown, in "
        "percent; resources, experience, gold and militia are one to three times {}, {}, {} and {}, times "
        "the "
        "scale, at the local back end (`chestResources`, `chestExperience`, `chestGold`, `chestMilitia`).\n\n"
        "| Chest | Rewards | Scale | Best item | Best collectible | {} |\n|---|---|---|---|---|{}\n",
        balance::collection::chestResources, balance::collection::chestExperience,
        balance::collection::chestGold, balance::collection::chestMilitia,
        joined(
            prizes, [](std::string_view p) { return p; }, " | "),
        joined(prizes, [](std::string_view) { return "---|"; }, ""));
    for (std::size_t rarity = 0; rarity < chestPlans.size(); ++rarity) {
        const ChestPlan& plan = chestPlans[rarity];
        out += fmt::format("| {} | {} | {} | {} | {} | {} |\n", chestKinds.at(rarity).name, plan.rewards,
                           plan.scale, itemRarityNames.at(static_cast<std::size_t>(plan.bestItem)),
                           rarities.at(static_cast<std::size_t>(plan.bestCollectible)).name,
                           joined(plan.chances, [](int chance) { return chance; }, " | "));
    }
    return out;
}

struct Limit {
    std::string_view what;
    std::string value;
    std::string_view from;
};

std::string limitTable() {
    const auto text = [](const auto& value) { return fmt::format("{}", value); };
    const std::vector<Limit> limits{
        {"Highest level of a building", text(maxBuildingLevel), "`maxBuildingLevel`"},
        {"What a bought reduction takes off the next upgrade's cost or time, in percent",
         text(reductionPercent), "`reductionPercent`"},
        {"Bonus cards, and cards in an offer", fmt::format("{}, {}", TOTAL_CARDS, cardsInOffer),
         "`TOTAL_CARDS`, `cardsInOffer`"},
        {"Highest level of a research; the level of those before it that opens it",
         fmt::format("{}; {}", highestResearchLevel, prerequisiteLevel),
         "`highestResearchLevel`, `prerequisiteLevel`"},
        {"Level of the research building that opens each tier", joined(researchTierLevels),
         "`researchTierLevels`"},
        {"Training slots; troop types; a quantity that trains without end",
         fmt::format("{}; {}; {}", trainingSlotCount, troopTypeCount, endlessTraining),
         "`trainingSlotCount`, `troopTypeCount`, `endlessTraining`"},
        {"Collectibles or items that one blend takes", text(blendSize), "`blendSize`"},
        {"Stages, and missions in each", fmt::format("{}, {}", stageCount, missionsPerStage),
         "`stageCount`, `missionsPerStage`"},
        {"A mission's chance: at most, and once the higher chance is bought",
         fmt::format("{}, {}", usualChanceCap, raisedChanceCap), "`usualChanceCap`, `raisedChanceCap`"},
        {"Success points for a troop of the hero's culture", text(cultureEfficiency), "`cultureEfficiency`"},
        {"An event mission's seconds", text(eventMissionSeconds), "`eventMissionSeconds`"},
        {"Lottery tickets a week, and a player's",
         fmt::format("{}, {}", LotteryRules::maxPerWeek, LotteryRules::maxPerUser), "`LotteryRules`"},
        {"Referrals: reminder and entry windows, earning period, claim wait, claim level, most friends",
         fmt::format("{}, {}, {}, {}, level {}, {}", daysOf(ReferralRules::reminderPeriod),
                     daysOf(ReferralRules::entryPeriod), daysOf(ReferralRules::earningPeriod),
                     daysOf(ReferralRules::claimWait), ReferralRules::claimLevel, ReferralRules::maxReferred),
         "`ReferralRules`"},
        {"Longest profile name, in characters", text(longestProfileName), "`longestProfileName`"},
        {"Highest face of the die, which counts from 0", text(DiceRules::highestFace), "`DiceRules`"},
        {"Squares of a wheel", text(numberOfSquares), "`numberOfSquares`"},
        {"Kind of bonus of a research that opens a slot instead", text(ResearchTraits::opensSlot),
         "`opensSlot`"},
        {"Ozmar slots, Ozmars of one kind in them", fmt::format("{}, {}", ozmarSlotCount, mostOzmarsOfAKind),
         "`ozmarSlotCount`, `mostOzmarsOfAKind`"},
        {"The Ozmar that a season awards", std::string(ozmarKinds.at(OzmarKind::bonusOzmar).name),
         "`bonusOzmar`"},
        {"A premium feature runs for", hoursOf(premiumFeatureDuration), "`premiumFeatureDuration`"},
        {"The wall's week", daysOf(defenseWeek), "`defenseWeek`"},
        {"Trophies: seasons and ranks", fmt::format("{}, {}", trophySeasons, trophyRanks),
         "`trophySeasons`, `trophyRanks`"},
    };
    std::string out = "#### Limits\n\n| What | Value | In the game |\n|---|---|---|\n";
    for (const Limit& limit : limits)
        out += fmt::format("| {} | {} | {} |\n", limit.what, limit.value, limit.from);
    return out;
}

} // namespace

std::string figureReference() {
    return "### Figures\n\nThe game holds these figures and rules itself, and shows or applies them; another "
           "back end must charge and pay the same. Each is written from the constant or rule named beside "
           "it.\n\n" +
           priceTable() + "\n" + bonusTable() + "\n" + powerUpRules() + "\n" + stakingTable() + "\n" +
           itemRules() + "\n" + wallRules() + "\n" + rewardRules() + "\n" + advertRules() + "\n" +
           playerRules() + "\n" + townTable() + "\n" + chestTable() + "\n" + limitTable();
}

} // namespace orvanta
