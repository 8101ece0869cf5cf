#pragma once

#include "engine/component.h"

namespace orvanta {

class StageMap;

/// One level on the map.
struct StageBox : Panel {
    StageBox(Node* parent, std::string name);

    Label number{this, "number"};
    Button panelComplete{this, "panelComplete", hidden};
    Panel panelLock{this, "panelLock"};
    /// Shown while the level has an open event mission.
    Image ChildImage_CFEventFlag{this, "ChildImage_CFEventFlag", hidden};
};

/// One page of the mission map. Its levels are open up to the player's own.
class Stage : public Component {
public:
    static constexpr int LevelsPerStagePage = 18;
    static constexpr auto StageRefreshIntervalSeconds = 1s;
    static constexpr auto EventMissionsSyncIntervalSeconds = 60s;

    Stage(StageMap& map, int page);

    void loadBoxes();
    Task<> SyncEventMissions();
    static void CreateChildImageFlag(StageBox& parent) { parent.ChildImage_CFEventFlag.show(); }
    static void RemoveChildImageFlag(StageBox& parent) { parent.ChildImage_CFEventFlag.hide(); }
    /// Takes the level counted from 0.
    Task<> ButtonClicked(int number);

    void nextStage();
    void prevStage();
    void close();

    /// 1, 2 or 3.
    const int panelID;

    /// Which stages the page holds.
    Label caption{this, "caption"};
    List<StageBox> boxes{this, "boxes", LevelsPerStagePage};
    Slider columns{this, "columns"};

private:
    void onShown() override;
    void update() override;

    /// Levels count from 0 in these.
    int levelAt(int position) const { return (panelID - 1) * LevelsPerStagePage + position; }
    bool isOpen(int level) const;
    bool hasEventMission(int level) const;

    StageMap& map_;
    Instant nextStageRefreshTime;
    Instant nextEventMissionsSyncTime;
    bool isSyncingEventMissions = false;
};

/// The pages of the mission map. It opens at the page of the player's level.
class StageMap : public Component {
public:
    static constexpr int pageCount = 3;

    explicit StageMap(Node& parent) : Component(parent, "StageMap") {}

    /// Hides the other pages. A page that does not exist changes nothing.
    void turnTo(int panelID);

    std::array<Stage, pageCount> stage{{{*this, 1}, {*this, 2}, {*this, 3}}};

private:
    void onShown() override;
};

} // namespace orvanta
