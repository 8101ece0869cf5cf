#pragma once

#include "engine/component.h"
#include "missions/screens/mission_row.h"

namespace orvanta {

/// A mission or a quest that runs, or waits to be claimed.
struct ReportCard : MissionRow {
    using MissionRow::MissionRow;

    /// Which record the card was last made from, so that it is not made again every frame.
    std::string subject;

    Label time{this, "time"};
    Button payButton{this, "payButton"};
    Button claimButton{this, "claimButton"};
};

/// The missions panel: all that is under way, with the offer to finish it for gold, and all that is won,
/// with its claim. Every claim first makes sure that this run still holds the session.
class MissionInfo : public Component {
public:
    /// In place of a mission number, when the level is a daily quest's id.
    static constexpr int dailyQuestMark = 99;

    explicit MissionInfo(Node& parent);

    /// Stages count from 0.
    void ShowSpendMenu(int missionLevel, int missionID);
    Task<> ReduceTime();
    void closeButton() { spendGold.hide(); }

    Task<> ClaimButton(int missionLevel, int missionID);
    Task<> ClaimAllButton();
    Task<> ClaimDailyButton(int questID, std::string missionDay);

    void closeMissionInfo() { list.clear(); }

    /// What the open offer is for, and its price in gold.
    int spendGoldLevelMission = 0;
    int spendGoldIdMission = 0;
    int goldDecrementValue = 0;

    List<ReportCard> list{this, "list"};
    Panel claimAllButton{this, "claimAllButton", hidden};
    Panel spendGold{this, "spendGold", hidden};
    Label goldDecrementText{this, "goldDecrementText"};

private:
    void onShown() override { list.clear(); }
    void update() override;
    void drawQuest(ReportCard& card, const DailyQuestDto& quest);
    void drawMission(ReportCard& card, const MissionsData& mission);
    void drawProgress(ReportCard& card, int status, int remainingSeconds, bool timeBought);

    int secondsLeft(int missionLevel, int missionID) const;
    /// The back end charges by the time left, so an open offer follows it.
    void priceOffer();
    Task<> claim(std::function<Task<>()> send);
};

} // namespace orvanta
