/*
 * Feeds fixed JSON texts through the records' reader and writer and compares the result with the
 * input, which pins the key names, their order and the form of the values. Mission, quest, event
 * and battle pass records go through expectRoundTrip, while the two daily quest requests are
 * checked in the writing direction alone. A sample mission or quest is built once and nested in
 * several records, so a change to its fields shows up in several expectations.
 */
#include "missions/battle_pass_records.h"
#include "missions/daily_quest_records.h"
#include "missions/event_records.h"
#include "missions/records.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

/// Every key of the text must be read, and written back in the same order.
template <class Record>
void expectRoundTrip(const std::string& text) {
    // The texts are compared, not the records, so an input must already be spelled as the writer
    // spells it, without spaces between tokens.
    EXPECT_EQ(toJson(fromJson<Record>(text)), text);
}

TEST(MissionWire, Missions) {
    // 0.35 has no exact binary form, so the round trip also shows that the writer gives back the
    // short decimal and not the stored approximation.
    const std::string mission =
        R"({"MissionID":"7","MissionMonsterID":2,"MissionHonor":100,"MissionGold":0.35,"MissionExp":30,)"
        R"("MissionResourceIron":1.5,"MissionResourceWood":2.5,"MissionResourceFood":3.5,"MissionDuration":420,)"
        R"("MissioName":"Cyclops","MissionDificult":8,"MissionLevel":1,"MissionNumber":1,"MissionStatus":2,)"
        R"("HeroeID":"0","SuccessLaunchedMission":55.5,"isReducedTime":1,"isIncreasedChanche":10,)"
        R"("MissionFinishTime":"2025-03-01T12:00:00Z"})";
    expectRoundTrip<MissionTotal>(R"({"MissionTotalData":[)" + mission + "]}");
    // The null in the list must come back as an entry of its own and not be dropped.
    expectRoundTrip<HistoryMissions>(R"({"Data":[)" + mission + R"(,null],"StatusMission":[1,0]})");
    expectRoundTrip<RewardsMissionData>(R"({"totalData":)" + mission +
                                        R"(,"heroeName":"General","ozmarName":"Zeus","paid":null})");
    expectRoundTrip<RewardsMissionData>(
        R"({"totalData":)" + mission +
        R"(,"heroeName":"General","ozmarName":"Zeus","paid":{"honor":331,"gold":2,"exp":70,"iron":0,"wood":0,"food":9.5}})");
}

TEST(MissionWire, DailyQuests) {
    const std::string quest =
        R"({"QuestId":2,"MissionDay":"2025-03-01","Stats":{"MonsterId":5,"Honor":300,"Gold":4.05,"Exp":90,)"
        R"("Iron":1.5,"Wood":2.5,"Food":3.5,"ExtraReward":{"TypeReward":99,"QuantityReward":1},)"
        R"("DurationSeconds":1800,"Difficulty":10,"GoldCostPerAttempt":1},"State":{"Status":1,"HeroId":"12",)"
        R"("SuccessChancePct":55.5,"EndTime":"2025-03-01T12:00:00Z","IsReducedTime":1,"IsIncreasedChance":5,)"
        R"("CurrentAttempt":2}})";
    expectRoundTrip<DailyQuestsSaveDto>(R"({"Quests":[)" + quest + "]}");
    expectRoundTrip<RewardsDailyQuestDto>(R"({"Quest":)" + quest +
                                          R"(,"HeroeName":"Keops","OzmarName":"Isis"})");
    expectRoundTrip<DailyQuestHistoryDto>(R"({"MaxEntries":9,"Entries":[{"Snapshot":)" + quest +
                                          R"(,"ResultCode":2,"SuccessChance":55.5}]})");
    // A default request still carries ten troop counts of 0, and its heroeID is the text "0", not
    // a number.
    EXPECT_EQ(toJson(DailyQuestLaunchRequest{}),
              R"({"questId":0,"heroeID":"0","quantityTypeTroops":[0,0,0,0,0,0,0,0,0,0]})");
    EXPECT_EQ(toJson(DailyQuestClaimRequest{2, "2025-03-01"}), R"({"questId":2,"missionDay":"2025-03-01"})");
}

TEST(MissionWire, EventsAndBattlePass) {
    expectRoundTrip<TotalEvents>(
        R"({"TotalEventsData":[{"typeEvent":5,"startDate":"31/12/2024","endDate":"01/01/2025","textTab":"Go"}]})");
    // 5000000000 is above 4294967295, so this id does not fit in 32 bits.
    expectRoundTrip<CFAllMissionsDTO>(
        R"({"Missions":[{"MissionId":5000000000,"StartsAtUtc":"2025-03-01T00:00:00Z",)"
        R"("EndsAtUtc":"2025-03-01T06:00:00Z","Slot":1,"Level":2,"Variant":1,"PointsA":30,"PointsB":10}]})");
    expectRoundTrip<CFPlayersTeams>(
        R"({"Total":1,"Limit":2,"Offset":3,"Players":[{"PlayerId":"p","Team":"B","Points":4,"UpdatedAt":5}]})");
    // The two lists are opposites, so mixing them up on one side would show.
    expectRoundTrip<TotalBattlePass>(
        R"({"PremiumPurchased":true,"StarterClaimed":[true,false],"PremiumClaimed":[false,true]})");
    expectRoundTrip<ConfigBattlePass>(R"({"rewardsStarter":["wood_1"],"rewardsPremium":["myth_1"]})");
}

} // namespace
} // namespace orvanta
