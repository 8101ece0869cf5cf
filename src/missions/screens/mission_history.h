#pragma once

#include "engine/component.h"
#include "missions/screens/mission_row.h"

namespace orvanta {

struct HistoryRow : MissionRow {
    using MissionRow::MissionRow;

    /// Takes a `MissionResult`.
    void drawOutcome(float successChance, int resultCode);

    Label chance{this, "chance"};
    Label result{this, "result"};
};

/// Past missions and daily quests, newest first. Their rewards are shown with today's bonuses.
class MissionHistory : public Component {
public:
    enum : int { NORMAL_PANEL, DAILY_PANEL };

    explicit MissionHistory(Node& parent);

    void selectPanel(int type);
    /// Nothing needs putting away: the tab is kept, and the rows are made anew at the next opening.
    void closeMissionHistory() {}

    /// Stays as it is when the screen closes.
    int currentPanel = NORMAL_PANEL;

    Panel normalFocus{this, "normalFocus"};
    Panel dailyFocus{this, "dailyFocus"};
    List<HistoryRow> list{this, "list"};

private:
    void onShown() override;
    void update() override;
    Task<> reload();
    void listMissions();
    void listQuests();

    std::size_t questsListed_ = 0;
};

} // namespace orvanta
