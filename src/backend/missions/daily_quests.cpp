/*
 * Deals each player a set of daily quests, runs them by the clock and keeps their outcomes in a
 * history. The first call of a day settles what is due and replaces the quests; a launch takes
 * gold and troops and fixes the chance of success, and a later check rolls the outcome once the
 * end time has passed. Won quests are copied into the history, from which their rewards are
 * claimed, even on a later day. Requests get the book through currentQuests or settledQuests,
 * which differ in whether quests due today are settled too.
 */
#include "backend/missions/daily_quests.h"

#include "backend/balance.h"
#include "backend/missions/expedition.h"
#include "backend/tavern/rewards.h"
#include "backend/town.h"
#include "collection/item_rules.h"
#include "engine/lookup.h"
#include "missions/missions_functions.h"
#include "missions/rules.h"

#include <fmt/core.h>

#include <algorithm>

namespace orvanta {
namespace {

namespace tuning = balance::missions;

constexpr std::string_view dayPattern = "yyyy-MM-dd";

/// The game tests the end of the day by its own clock, and some time before its request arrives.
constexpr auto endOfDayLeeway = 1min;

/// By `DailyRewardType`. A power's kind is drawn when it is given.
constexpr auto extraPrizes = std::to_array<RewardsRoulette>({
    {RewardKind::NOTHING},
    {RewardKind::HONOR},
    {RewardKind::RESOURCE, PackKind::IRON},
    {RewardKind::RESOURCE, PackKind::WOOD},
    {RewardKind::RESOURCE, PackKind::FOOD},
    {RewardKind::EXPERIENCE},
    {RewardKind::GOLD},
    {RewardKind::TROOPS, 0},
    {.typeReward = RewardKind::CHEST, .rarityType = ChestRarity::BRONZE},
    {.typeReward = RewardKind::CHEST, .rarityType = ChestRarity::SILVER},
    {.typeReward = RewardKind::POWER, .rarityType = ItemRarity::RARE},
    {.typeReward = RewardKind::POWER, .rarityType = ItemRarity::EPIC},
    {.typeReward = RewardKind::POWER, .rarityType = ItemRarity::LEGEND},
    {.typeReward = RewardKind::TOKEN, .rarityType = ItemRarity::RARE},
    {.typeReward = RewardKind::TOKEN, .rarityType = ItemRarity::EPIC},
    {.typeReward = RewardKind::TOKEN, .rarityType = ItemRarity::LEGEND},
});
// The type drawn by drawExtraReward is an index into dailyExtras, and grantExtra uses it as an
// index into this table, so both need the same length and order.
static_assert(extraPrizes.size() == tuning::dailyExtras.size());

struct DailyQuestBook {
    static constexpr std::string_view documentName = "daily-quests";
    Instant day;
    DailyQuestsSaveDto today;
    DailyQuestHistoryDto history;
};
ORVANTA_RECORD(DailyQuestBook, day, today, history)

} // namespace

DailyQuestReward drawExtraReward(Call& call) {
    std::array<int, tuning::dailyExtras.size()> weights{};
    std::ranges::transform(tuning::dailyExtras, weights.begin(), &tuning::DailyExtra::weight);
    // The position that is drawn is itself the reward type, so weights of 3 and 1 give type 0
    // three times out of four.
    const int type = call.random().weighted(weights);
    return {type, tuning::dailyExtras.at(type).quantity};
}

namespace {

DailyQuestStats drawQuest(Call& call, const tuning::DailyQuestPlan& plan) {
    // Levels count from 1 and stages from 0.
    const int stage = town(call).User.CurrentLevel - 1;
    const MissionRewards rewards = drawRewards(call, stage, plan.rewardScale);
    return {.MonsterId = call.random().between(0, dailyTroopBenefit.size() - 1),
            .Honor = rewards.honor,
            .Gold = rewards.gold + static_cast<float>(plan.goldCostPerAttempt * tuning::dailyGoldPerCost),
            .Exp = rewards.exp,
            .Iron = rewards.iron,
            .Wood = rewards.wood,
            .Food = rewards.food,
            .ExtraReward = drawExtraReward(call),
            .DurationSeconds = plan.seconds,
            .Difficulty = difficultyOf(call, stage, plan.extraDifficulty),
            .GoldCostPerAttempt = plan.goldCostPerAttempt};
}

// An empty slot in the history awaits nothing, so remember may drop it like a spent entry.
bool awaitsClaim(const std::optional<DailyQuestHistoryEntryDto>& entry) {
    return entry && entry->Snapshot.State.Status == MissionStatus::COMPLETE;
}

/// A full history gives up its oldest entry that holds no rewards.
void remember(DailyQuestHistoryDto& history, DailyQuestHistoryEntryDto entry) {
    if (std::ssize(history.Entries) >= history.MaxEntries) {
        const auto spent = std::ranges::find_if_not(history.Entries, awaitsClaim);
        // If every entry still awaits its claim, none is erased here and Push gets a history that
        // is already full.
        if (spent != history.Entries.end()) history.Entries.erase(spent);
    }
    history.Push(std::move(entry));
}

void settle(Call& call, DailyQuestDto& quest, DailyQuestHistoryDto& history) {
    DailyQuestState& state = quest.State;
    // The chance was fixed at launch, so changes to the player's bonuses since then do not affect
    // the roll.
    const bool won = call.random().chance(state.SuccessChancePct);
    state.Status = won ? MissionStatus::COMPLETE : MissionStatus::FAILED;
    comeHome(call, state.HeroId, state.EndTime, quest.Stats.DurationSeconds);
    // The history gets a copy of the quest, so the status must be set before this, as awaitsClaim
    // reads it from the copy. The attempt is counted afterwards, so the copy shows the number that
    // this attempt ran under.
    remember(history, {quest, won ? MissionResult::COMPLETED : MissionResult::FAILED,
                       chanceOnRecord(state.SuccessChancePct)});
    if (!won) ++state.CurrentAttempt;
}

/// In the order in which they ended.
void settleDueQuests(Call& call, DailyQuestBook& book) {
    // Pointers are sorted instead of the quests, because questOfToday finds a quest by its place
    // in the list.
    std::vector<DailyQuestDto*> due;
    for (DailyQuestDto& quest : book.today.Quests) {
        if (quest.State.Status == MissionStatus::RUNNING && quest.State.EndTime <= call.now()) {
            due.push_back(&quest);
        }
    }
    std::ranges::sort(due, {}, [](const DailyQuestDto* quest) { return quest->State.EndTime; });
    for (DailyQuestDto* quest : due) settle(call, *quest, book.history);
}

/// The caller's book. The first call of a day deals its quests, for the level that the player has then.
DailyQuestBook& currentQuests(Call& call) {
    auto& book = call.own<DailyQuestBook>();
    const Instant day = startOfDay(call.now());
    // A clock that is set back to an earlier day does not deal new quests.
    if (day <= book.day) return book;

    // Must come before the list is replaced, or running quests would be lost with it. A launch
    // never sets an end later than midnight, so every quest still running from an earlier day is
    // due by now.
    settleDueQuests(call, book);
    book.day = day;
    book.today = {};
    int questId = 0;
    for (const tuning::DailyQuestPlan& plan : tuning::dailyQuests) {
        book.today.Quests.push_back(
            {++questId, formatDate(day, dayPattern), drawQuest(call, plan), {.EndTime = day}});
    }
    return book;
}

/// The game reads the history after a check and after a report, but not after a launch or a purchase of
/// time. Those two therefore leave a due quest running, or its rewards would go unnoticed.
DailyQuestBook& settledQuests(Call& call) {
    DailyQuestBook& book = currentQuests(call);
    settleDueQuests(call, book);
    return book;
}

DailyQuestDto& questOfToday(Call& call, int questId) {
    // Quest 1 is at index 0. The subtraction is done in 64 bits, so even the lowest int cannot
    // overflow.
    DailyQuestDto* quest = elementAt(currentQuests(call).today.Quests, std::int64_t{questId} - 1);
    require(quest != nullptr, "There is no such quest.", Refusal::BadRequest);
    return *quest;
}

DailyQuestsSaveDto launch(Call& call) {
    const auto request = call.argument(remote::LaunchDailyQuest::argument);
    DailyQuestDto& quest = questOfToday(call, request.questId);
    DailyQuestState& state = quest.State;
    // A failed quest can be launched again on the same day. One that is running, won or claimed
    // cannot.
    require(state.Status == MissionStatus::STOPPED || state.Status == MissionStatus::FAILED,
            "That quest has been launched already.");

    const Instant midnight = startOfDay(call.now()) + std::chrono::days{1};
    const Instant end =
        call.now() + std::chrono::seconds{missionDuration(quest.Stats.DurationSeconds, town(call).Bonus)};
    // A quest of 30 minutes launched at 23:30:40 would end at 00:00:40, which the leeway allows;
    // at 23:31:30 it would end at 00:01:30 and is refused.
    require(end <= midnight + endOfDayLeeway, "That quest would not end before the day does.");
    call.charge(hundredths(dailyLaunchPrice(quest)), "daily quest");

    state.Status = MissionStatus::RUNNING;
    state.HeroId = request.heroeID;
    // An end within the leeway is cut back to midnight, so that the quest is due when the next
    // day's quests are dealt.
    state.EndTime = std::min(end, midnight);
    state.IsReducedTime = 0;
    // Needs the end time set above. The army that it returns is what the chance of success is
    // worked out from.
    const Army army = marchOut(call, request.heroeID, request.quantityTypeTroops, state.EndTime);
    state.SuccessChancePct = estimateSuccess(encounterOf(quest), army, town(call).Bonus).chance;
    return currentQuests(call).today;
}

/// A quest that ended while the player made up their mind costs nothing.
DailyQuestsSaveDto finishNow(Call& call) {
    DailyQuestState& state =
        questOfToday(call, call.argument(remote::ReduceTime::argument, 1, tuning::dailyQuests.size())).State;
    if (state.Status == MissionStatus::RUNNING && state.EndTime > call.now()) {
        const int price = priceToFinishNow(secondsBetween(call.now(), state.EndTime));
        call.charge(hundredths(price), "daily quest time");
        state.IsReducedTime = 1;
        // The quest stays RUNNING with an end that has been reached, so the next check settles it
        // like any other.
        state.EndTime = call.now();
    }
    return currentQuests(call).today;
}

void grantExtra(Call& call, const DailyQuestReward& extra, std::string_view reason) {
    // A copy, because the power's kind and the quantity are filled in for this one reward.
    RewardsRoulette prize = extraPrizes.at(extra.TypeReward);
    if (prize.typeReward == RewardKind::NOTHING) return;
    if (prize.typeReward == RewardKind::POWER) {
        prize.resPowerType = call.random().between(0, PowerKind::TOTAL_POWERS - 1);
    }
    prize.quantity = extra.QuantityReward;
    grantReward(call, prize, reason);
}

/// Rewards wait in the history, so a quest of an earlier day can still be claimed.
RewardsDailyQuestDto claim(Call& call) {
    const auto request = call.argument(remote::ClaimDailyQuest::argument);
    const auto isAskedFor = [&](const DailyQuestDto& quest) {
        return quest.QuestId == request.questId && quest.MissionDay == request.missionDay;
    };
    // Settles first, so a quest whose time has just run out can be claimed by this same call.
    DailyQuestBook& book = settledQuests(call);
    // A quest that failed and was then won has two entries with the same id and day. awaitsClaim
    // skips the failed one.
    const auto entry = std::ranges::find_if(book.history.Entries, [&](const auto& candidate) {
        return awaitsClaim(candidate) && isAskedFor(candidate->Snapshot);
    });
    require(entry != book.history.Entries.end(), "That quest has nothing to claim.");

    DailyQuestDto& claimed = (*entry)->Snapshot;
    // Marking the entry in the history is what stops a second claim, as awaitsClaim no longer
    // accepts it. The day's list holds its own copy, which is marked below if the quest is from
    // today.
    claimed.State.Status = MissionStatus::CLAIMED;
    for (DailyQuestDto& quest : book.today.Quests) {
        if (isAskedFor(quest)) quest.State.Status = MissionStatus::CLAIMED;
    }

    const std::string reason = fmt::format("daily quest {} of {}", claimed.QuestId, claimed.MissionDay);
    const Payout payout = payRewards(call, rewardsOf(claimed.Stats), claimed.State.HeroId, reason);
    grantExtra(call, claimed.Stats.ExtraReward, reason);
    return {claimed, payout.heroName, payout.ozmarName};
}

DailyQuestsSaveDto questsReply(Call& call) {
    return settledQuests(call).today;
}

} // namespace

void addDailyQuests(Rulebook& rulebook) {
    rulebook.add<remote::CheckDailyQuest>(questsReply);
    // A report that a quest has finished gets the same answer as a check, because the end time
    // decides and not the game's word.
    rulebook.add<remote::FinishedDailyQuest>(questsReply);
    rulebook.add<remote::LaunchDailyQuest>(launch);
    rulebook.add<remote::ReduceTime>(finishNow);
    rulebook.add<remote::ClaimDailyQuest>(claim);
    rulebook.add<remote::GetDailyQuestHistory>([](Call& call) { return settledQuests(call).history; });
}

} // namespace orvanta
