/*
 * Runs each mission slot through its cycle: dealt as STOPPED, launched to RUNNING, settled as won
 * or lost, then replaced by a new one. No timer ends a mission; `currentMissions` settles whatever
 * is due whenever a call looks at the slots, and the handlers all pass through it. They therefore
 * act on an up-to-date slot, and most answer with the full list, which settles once more. A won
 * mission waits as COMPLETE until it is claimed, while a lost one is replaced during settling.
 */
#include "backend/missions/stage_missions.h"

#include "backend/balance.h"
#include "backend/missions/capture_flag.h"
#include "backend/missions/expedition.h"
#include "backend/town.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "missions/missions_functions.h"
#include "missions/rules.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

namespace tuning = balance::missions;

// A slot that outlives its missions. `MissionLevel` and `MissionNumber` stay the same from one
// mission to the next and tell `replaceMission` what to deal; the two optionals belong to the
// current mission alone.
struct MissionPlace {
    MissionsData mission;
    /// What a running event mission scores when it ends.
    std::optional<FlagEffort> flagEffort;
    /// An event mission's honour, gold and experience, bonuses included, as its launch screen showed them.
    std::optional<MissionRewards> promised;
};
ORVANTA_RECORD(MissionPlace, mission, flagEffort, promised)

struct MissionBook {
    static constexpr std::string_view documentName = "missions";
    /// By `missionIndex`.
    std::vector<MissionPlace> places;
    /// Numbers the missions.
    int dealt = 0;
};
ORVANTA_RECORD(MissionBook, places, dealt)

struct MissionHistoryBook {
    static constexpr std::string_view documentName = "mission-history";
    HistoryMissions history;
};
ORVANTA_RECORD(MissionHistoryBook, history)

MissionsData dealMission(Call& call, int stage, int number) {
    // The number within the stage selects the scale of the rewards and the duration. It also
    // multiplies the extra difficulty, so number 0 has none.
    const int scale = tuning::missionScale.at(number);
    const int monster = call.random().between(0, monsterNames.size() - 1);
    const MissionRewards rewards = drawRewards(call, stage, scale);
    return {.MissionID = std::to_string(++call.own<MissionBook>().dealt),
            .MissionMonsterID = monster,
            .MissionHonor = rewards.honor,
            .MissionGold = rewards.gold,
            .MissionExp = rewards.exp,
            .MissionResourceIron = rewards.iron,
            .MissionResourceWood = rewards.wood,
            .MissionResourceFood = rewards.food,
            .MissionDuration = levelTables().DurationPerMission.at(stage) * scale / 100,
            .MissioName = std::string(monsterNames.at(monster)),
            .MissionDificult = difficultyOf(call, stage, tuning::secondMissionDifficulty * number),
            .MissionLevel = stage + 1,
            .MissionNumber = number,
            .MissionStatus = MissionStatus::STOPPED};
}

void replaceMission(Call& call, MissionPlace& place) {
    // Assigning a whole new place also empties `flagEffort` and `promised`, so nothing of an event
    // carries over to the next mission.
    place = {.mission = dealMission(call, place.mission.MissionLevel - 1, place.mission.MissionNumber)};
}

// The mission is taken by value, so rounding the chance for the history leaves the slot's own
// chance as it was.
void remember(Call& call, MissionsData mission, int result) {
    mission.SuccessLaunchedMission = chanceOnRecord(mission.SuccessLaunchedMission);
    HistoryMissions& history = call.own<MissionHistoryBook>().history;
    const auto filled =
        std::ranges::count_if(history.Data, [](const auto& entry) { return entry.has_value(); });
    // Entries fill the list from the front, so their count is also the next free index: with 3
    // stored, the next goes to index 3. Once the list is full, the new entry goes in at the last
    // index.
    if (filled < HistoryMissions::capacity) return history.store(static_cast<int>(filled), mission, result);
    history.shiftAndStore(HistoryMissions::capacity - 1, mission, result);
}

/// A lost mission makes way for a new one at once, since no screen offers anything to do with it.
void settle(Call& call, MissionPlace& place) {
    MissionsData& mission = place.mission;
    const bool won = call.random().chance(mission.SuccessLaunchedMission);
    mission.MissionStatus = won ? MissionStatus::COMPLETE : MissionStatus::FAILED;
    // Rest is counted from the finish time, not from the call that settles the mission. This and
    // the history entry must come before `replaceMission`, which discards the hero's id and the
    // finish time.
    comeHome(call, mission.HeroeID, mission.MissionFinishTime, mission.MissionDuration);
    remember(call, mission, won ? MissionResult::COMPLETED : MissionResult::FAILED);
    // The effort is taken out of the place as it is scored, so a won mission that stays in its
    // slot cannot score it twice.
    if (const auto effort = std::exchange(place.flagEffort, {})) scoreFlagEffort(call, *effort);
    if (!won) replaceMission(call, place);
}

/// The caller's missions: dealt if there were none, and with those that are due settled as they ended.
std::vector<MissionPlace>& currentMissions(Call& call) {
    std::vector<MissionPlace>& places = call.own<MissionBook>().places;
    // Starts at the present size, so existing missions are kept and only missing places are dealt.
    // With two missions per stage, index 5 is stage 2, number 1.
    for (auto index = static_cast<int>(places.size()); index < missionCount; ++index) {
        places.push_back({.mission = dealMission(call, index / missionsPerStage, index % missionsPerStage)});
    }

    // Pointers are collected only after the vector has its full size, since growth would
    // invalidate them. Settling replaces a place's contents but never adds or removes a place.
    std::vector<MissionPlace*> due;
    for (MissionPlace& place : places) {
        const MissionsData& mission = place.mission;
        // A finish time equal to the present moment counts as due, which `finishNow` relies on.
        if (mission.MissionStatus == MissionStatus::RUNNING && mission.MissionFinishTime <= call.now()) {
            due.push_back(&place);
        }
    }
    // Several missions may have ended since the last call. Settling them by finish time puts them
    // in the history, and scores their flag efforts, in the order they ended.
    std::ranges::sort(due, {}, [](const MissionPlace* place) { return place->mission.MissionFinishTime; });
    for (MissionPlace* place : due) settle(call, *place);
    return places;
}

MissionTotal missionsReply(Call& call) {
    MissionTotal reply;
    for (const MissionPlace& place : currentMissions(call)) reply.MissionTotalData.push_back(place.mission);
    return reply;
}

MissionPlace& placeAt(Call& call, int stage, int number) {
    const int index = missionIndex(stage, number);
    require(index >= 0, "There is no such mission.", Refusal::BadRequest);
    // Stages count from 0 and levels from 1, so level 1 opens stage 0 alone.
    require(stage < town(call).User.CurrentLevel, "That stage is still locked.", Refusal::Forbidden);
    // Settling happens before the place is returned, so a mission that looked RUNNING to the
    // player may be COMPLETE here, or already a new STOPPED one.
    return currentMissions(call).at(index);
}

/// The mission that the argument names as "stage;number", with stages counted from `firstStage`.
MissionPlace& namedPlace(Call& call, int firstStage) {
    const std::vector<std::string> fields = split(call.argument(remote::namedMission), ';');
    const auto stage = parseInt(fields.front());
    const auto number = parseInt(fields.back());
    // An empty optional compares as less than any number, so a stage that is not a number fails
    // here too, before it is dereferenced. A lone "3" would be both front and back, which the size
    // check refuses. With `firstStage` 1, "2;1" means stage 1, number 1.
    require(fields.size() == 2 && stage >= firstStage && number, "Name a mission as stage;number.",
            Refusal::BadRequest);
    return placeAt(call, *stage - firstStage, *number);
}

void requireStopped(const MissionsData& mission) {
    require(mission.MissionStatus == MissionStatus::STOPPED, "That mission has been launched already.");
}

/// The launch screen's event rewards include the bonuses, which the screens add to a record, so they are
/// taken out of the record. The claim pays what was shown.
void setEventRewards(MissionPlace& place, const BonusData& bonus, float points) {
    MissionsData& mission = place.mission;
    // Kept beside the record so that the claim need not add the bonuses back to the reduced
    // figures, which could round differently or use bonuses that have changed since.
    place.promised = eventRewards(mission.MissionLevel - 1, bonus, points);
    const MissionRewards base = withoutBonuses(*place.promised, bonus);
    mission.MissionHonor = base.honor;
    mission.MissionGold = base.gold;
    mission.MissionExp = base.exp;
}

/// The chance that the request carries is not trusted.
MissionTotal launch(Call& call) {
    const auto request = call.argument(remote::MissionLaunch::argument);
    MissionPlace& place = placeAt(call, request.missionLevel, request.missionNumber);
    MissionsData& mission = place.mission;
    requireStopped(mission);

    // Set before the duration is worked out, and kept in the record without the bonus, because
    // `settle` bases the hero's rest on it.
    if (request.isEvent) mission.MissionDuration = eventMissionSeconds;
    const int seconds = missionDuration(mission.MissionDuration, town(call).Bonus);
    // Must be known before `marchOut`, which marks the hero as busy until then.
    mission.MissionFinishTime = call.now() + std::chrono::seconds{seconds};
    mission.MissionStatus = MissionStatus::RUNNING;
    mission.HeroeID = request.heroeID;

    const Army army = marchOut(call, request.heroeID, request.quantityTypeTroops, mission.MissionFinishTime);
    // The estimate is made from the army that really left and the town's present bonuses. An event
    // mission takes a fixed chance instead and uses the estimate's points for its flag score and
    // rewards.
    const SuccessEstimate estimate = estimateSuccess(encounterOf(mission), army, town(call).Bonus);
    mission.SuccessLaunchedMission = request.isEvent ? raisedChanceCap : estimate.chance;
    if (request.isEvent) {
        place.flagEffort = enterFlagWindow(call, mission, seconds, saturate(estimate.points));
        setEventRewards(place, town(call).Bonus, estimate.points);
    }
    return missionsReply(call);
}

void raiseChance(Call& call, MissionsData& mission) {
    requireStopped(mission);
    // The field holds the size of the raise, not just a mark, so any value above 0 means it was
    // paid for. A repeated request returns here without a second charge.
    if (mission.isIncreasedChanche > 0) return;
    call.charge(hundredths(goldValueIncreaseChance), "mission chance");
    mission.isIncreasedChanche = tuning::raisedChance;
}

/// A mission that ended while the player made up their mind costs nothing.
void finishNow(Call& call, MissionsData& mission) {
    if (mission.MissionStatus != MissionStatus::RUNNING) return;
    const int price = priceToFinishNow(secondsBetween(call.now(), mission.MissionFinishTime));
    call.charge(hundredths(price), "mission time");
    mission.isReducedTime = 1;
    // Only the clock is moved. The `missionsReply` that follows finds the mission due and settles
    // it, so the win or loss is still drawn in the usual way.
    mission.MissionFinishTime = call.now();
}

MissionTotal update(Call& call) {
    const auto request = call.argument(remote::MissionUpdate::argument);
    const bool raising = request.typeUpdate == MissionUpdateData::RAISE_CHANCE;
    // The kind is checked before the mission is looked up, so the branch below has just two cases
    // to tell apart.
    require(raising || request.typeUpdate == MissionUpdateData::FINISH_NOW, "There is no such update.",
            Refusal::BadRequest);
    MissionsData& mission = placeAt(call, request.missionLevel, request.missionNumber).mission;
    if (raising) {
        raiseChance(call, mission);
    } else {
        finishNow(call, mission);
    }
    return missionsReply(call);
}

/// A raised chance that was paid for passes to the new mission.
MissionTotal skip(Call& call) {
    MissionPlace& place = namedPlace(call, 0);
    requireStopped(place.mission);
    call.charge(hundredths(goldValueSkipMission), "mission skip");
    // Must be read before the replacement, which starts without a raise.
    const int raised = place.mission.isIncreasedChanche;
    replaceMission(call, place);
    place.mission.isIncreasedChanche = raised;
    return missionsReply(call);
}

/// The report only prompts a look at the clock, so an early or a repeated one does no harm.
MissionTotal reportFinished(Call& call) {
    // Called for its checks, and for the settling it does on the way; the place itself is not
    // needed. The stage in this argument counts from 1, unlike in a skip or a claim.
    namedPlace(call, 1);
    return missionsReply(call);
}

Payout collect(Call& call, MissionPlace& place) {
    const MissionsData& mission = place.mission;
    MissionRewards rewards = rewardsOf(mission);
    // The record of an event mission holds these three without bonuses, so the promised figures
    // take their place and `payRewards` is told not to add bonuses to them again.
    if (place.promised) {
        rewards.honor = place.promised->honor;
        rewards.gold = place.promised->gold;
        rewards.exp = place.promised->exp;
    }
    Payout payout = payRewards(call, rewards, mission.HeroeID, fmt::format("mission {}", mission.MissionID),
                               place.promised ? Settled::honorGoldAndExperience : Settled::nothing);
    // Comes after the payment because `mission` refers into the place. It also leaves the slot
    // STOPPED, so the same mission cannot be claimed twice.
    replaceMission(call, place);
    return payout;
}

RewardsMissionData claim(Call& call) {
    MissionPlace& place = namedPlace(call, 0);
    require(place.mission.MissionStatus == MissionStatus::COMPLETE, "That mission has nothing to claim.");
    // The copy and the event mark are both taken before `collect`, which puts a new mission in the
    // place.
    MissionsData claimed = place.mission;
    claimed.MissionStatus = MissionStatus::CLAIMED;
    const bool event = place.promised.has_value();
    const Payout payout = collect(call, place);
    return {claimed, payout.heroName, payout.ozmarName, event ? std::optional{payout.paid} : std::nullopt};
}

RewardsMissionAll claimAll(Call& call) {
    const std::int64_t goldBefore = call.gold();
    RewardsMissionAll total;
    // `collect` changes the places without resizing the vector, so the loop's reference stays
    // valid.
    for (MissionPlace& place : currentMissions(call)) {
        if (place.mission.MissionStatus != MissionStatus::COMPLETE) continue;
        const MissionRewards paid = collect(call, place).paid;
        total.honor += paid.honor;
        total.exp += paid.exp;
        total.iron += paid.iron;
        total.wood += paid.wood;
        total.food += paid.food;
    }
    // Gold is the change in the balance, counted in whole hundredths, so adding up many floats
    // cannot make it drift from what was paid.
    total.gold = static_cast<float>(call.gold() - goldBefore) / 100;
    return total;
}

HistoryMissions historyReply(Call& call) {
    // Called for its settling alone, so that missions which have just ended are in the history
    // before it is read.
    currentMissions(call);
    return call.own<MissionHistoryBook>().history;
}

} // namespace

void addStageMissions(Rulebook& rulebook) {
    // Both names share one handler, since reading the missions already brings them up to date.
    rulebook.add<remote::UpdateMissions>(missionsReply);
    rulebook.add<remote::GetMissions>(missionsReply);
    rulebook.add<remote::GetMissionsHistory>(historyReply);
    rulebook.add<remote::MissionLaunch>(launch);
    rulebook.add<remote::MissionUpdate>(update);
    rulebook.add<remote::SkipMission>(skip);
    rulebook.add<remote::MissionFinished>(reportFinished);
    rulebook.add<remote::MissionClaim>(claim);
    rulebook.add<remote::MissionClaimAll>(claimAll);
}

} // namespace orvanta
