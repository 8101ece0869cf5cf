/*
 * Reads the world and one player's town through a call and throws at the first rule that is
 * broken. Some checks go through the same endpoints that a game uses, others straight to the
 * ledger's rows. The two remaining functions support comparisons around a repeated call: one tells
 * by name which endpoints pay out, the other turns a player's belongings into one text.
 */
#include "simulation/invariants.h"

#include "backend/chain.h"
#include "backend/collection/assets.h"
#include "backend/collection/items.h"
#include "backend/rulebook.h"
#include "backend/town.h"
#include "backend/transaction.h"
#include "engine/text.h"
#include "missions/daily_quest_records.h"
#include "missions/records.h"
#include "tavern/rules.h"

#include <fmt/core.h>

#include <set>

namespace orvanta {
namespace {

template <class Record>
Record answerOf(Call& call, const std::string& endpoint) {
    // Runs the endpoint's handler directly and reads the first part of its reply, leaving further
    // parts aside.
    return fromJson<Record>(splitReply(call.rulebook().endpoints.at(endpoint)(call)).front());
}

void expectEachOnce(const std::vector<std::string>& ids, std::string_view what) {
    std::set<std::string> seen;
    for (const std::string& id : ids) {
        // The insertion reports false for an id already in the set, so the second appearance is
        // the one that throws.
        expect(seen.insert(id).second, fmt::format("{} {} is in two places.", what, id));
    }
}

std::vector<std::string> placedOzmars(Call& call) {
    std::vector<std::string> ids = town(call).OzmarsSelected.IDSelected;
    for (const BuildingData& building : town(call).Building.Buildings) {
        ids.push_back(building.OzmarSelectedBuilding.IDSelected);
    }
    // A place with nothing in it holds "0". Several may be empty at once, and they would otherwise
    // count as the same Ozmar in two places.
    std::erase(ids, "0");
    return ids;
}

/// Commanding the wall does not count: that hero stays in town, free for missions.
std::vector<std::string> heroesAway(Call& call) {
    std::vector<std::string> ids;
    // Missions and daily quests are gathered in one list, so a hero sent on both shows up as a
    // duplicate.
    for (const MissionsData& mission : answerOf<MissionTotal>(call, "GetMissions").MissionTotalData) {
        if (mission.MissionStatus == MissionStatus::RUNNING) ids.push_back(mission.HeroeID);
    }
    for (const DailyQuestDto& quest : answerOf<DailyQuestsSaveDto>(call, "CheckDailyQuest").Quests) {
        if (quest.State.Status == MissionStatus::RUNNING) ids.push_back(quest.State.HeroId);
    }
    return ids;
}

} // namespace

void expect(bool condition, std::string_view otherwise) {
    if (!condition) throw std::runtime_error(std::string{otherwise});
}

void checkWorld(Call& call) {
    // The balance is summed entry by entry for each player, so a dip that was made good later is
    // still found: 5, -8 and 10 give balances of 5, -3 and 7, and one overdraft.
    const auto overdrafts = call.transaction().store.number(
        "SELECT count(*) FROM (SELECT sum(amount) OVER (PARTITION BY player ORDER BY id) AS balance "
        "FROM ledger) WHERE balance < 0");
    expect(overdrafts == 0, "A balance was negative.");

    std::vector<std::string> owned;
    // The assets of all players go into one list before the check, which catches an id held by two
    // accounts as well as one listed twice.
    for (const PlayerId& player : call.allPlayers()) {
        for (const Asset& asset : assetsOf(call, accountOf(call, player))) owned.push_back(asset.id);
    }
    expectEachOnce(owned, "The collectible");
}

void checkTown(Call& call) {
    expectEachOnce(placedOzmars(call), "The Ozmar");
    const std::vector<std::string> away = heroesAway(call);
    expectEachOnce(away, "The hero");
    for (const std::string& id : away) {
        const auto hero = findHero(call, id);
        // A hero that is not found passes. One that is found must carry the running status, or the
        // town would treat it as free.
        expect(!hero || hero->status == MissionStatus::RUNNING,
               "The hero " + id + " is both away and at home.");
    }
    expect(std::ranges::min(town(call).Resources.ResourcesValue) >= 0, "A stock is negative.");
    expect(std::ranges::min(town(call).Training.TotalTypeTroops) >= 0, "A count of troops is negative.");
}

std::int64_t ledgerTotal(Call& call) {
    std::int64_t total = 0;
    for (const Store::Row& entry :
         call.transaction().store.run("SELECT amount FROM ledger WHERE player = ?", {call.player()})) {
        total += entry.number(0);
    }
    return total;
}

bool paysAReward(std::string_view endpoint) {
    // Matched anywhere in the name, so an endpoint that merely contains one of these words counts
    // as paying out.
    constexpr std::array words{"Claim", "Finish", "VerifyDeposit", "VerifyBlendTransfer", "VerifyPending"};
    return std::ranges::any_of(words, [&](const char* word) { return endpoint.find(word) != endpoint.npos; });
}

std::string possessions(Call& call) {
    // Gold and score stand beside the full replies, so a change in one of them makes the texts
    // differ.
    return fmt::format("{} {} {} {} {}", call.gold(), call.score(seasonBoardId, call.player()),
                       snapshotReply(call), itemsReply(call), inventoryReply(call));
}

} // namespace orvanta
