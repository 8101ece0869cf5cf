/*
 * Runs the paged map of stages, from which the player picks the one to play. StageMap decides
 * which page is visible, and each page redraws its boxes from the player's level and the open
 * events. While a capture-the-flag event is on, a page also fetches the event missions at
 * intervals. A click stores the level in the shared Missions and then opens the select screen,
 * which reads it from there.
 */
#include "missions/screens/stage.h"

#include "engine/device.h"
#include "missions/cf_events.h"
#include "missions/missions.h"
#include "session/login_management.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/player.h"

namespace orvanta {
namespace {

// A width of 479 still gets three columns, and 480 gets six.
constexpr int widestNarrowScreen = 479;
constexpr float narrowColumns = 3;
constexpr float wideColumns = 6;

constexpr std::string_view flagColor = "#605757";
constexpr float flagWidth = 200;
constexpr float flagHeight = 204;

} // namespace

StageBox::StageBox(Node* parent, std::string name) : Panel(parent, std::move(name)) {
    ChildImage_CFEventFlag.setPicture("ui/flag");
    ChildImage_CFEventFlag.setColor(flagColor);
    ChildImage_CFEventFlag.setSize(flagWidth, flagHeight);
}

Stage::Stage(StageMap& map, int page)
    : Component(map, fmt::format("Stage_{}", page), hidden), panelID(page), map_(map) {
    expose("nextStage", &Stage::nextStage);
    expose("prevStage", &Stage::prevStage);
    expose("close", &Stage::close);
    // The first page reads 1 – 18 and the second 19 – 36, with the end held to the number of
    // stages.
    caption.setText(
        fmt::format("Stages {} – {}", levelAt(0) + 1, std::min(levelAt(LevelsPerStagePage), stageCount)));
    columns.setRange(narrowColumns, wideColumns);
    for (int position = 0; position < boxes.size(); ++position) {
        const int level = levelAt(position);
        // The last page has more places than there are stages.
        boxes[position].setActive(level < stageCount);
        boxes[position].number.setNumber(level + 1);
        // The level is captured by value, because the handler outlives this loop.
        boxes[position].panelComplete.onClick = [this, level] { run(ButtonClicked(level)); };
    }
}

void Stage::onShown() {
    // Empty times lie in the past, so the first update after showing loads the boxes, and fetches
    // the events if one is on, without waiting out an interval.
    nextStageRefreshTime = nextEventMissionsSyncTime = {};
    isSyncingEventMissions = false;
}

void Stage::update() {
    const bool narrow = get<LoginManagement>().testMobile || get<Display>().width <= widestNarrowScreen;
    columns.setValue(narrow ? narrowColumns : wideColumns);

    if (now() >= nextStageRefreshTime) {
        loadBoxes();
        nextStageRefreshTime = now() + StageRefreshIntervalSeconds;
    }
    if (get<CF_Events>().isCaptureFlagEvent && now() >= nextEventMissionsSyncTime) run(SyncEventMissions());
}

// The player's level counts from 1 and this one from 0. With a CurrentLevel of 5, levels 0 to 4
// are open, which are the stages numbered 1 to 5.
bool Stage::isOpen(int level) const {
    return level >= 0 && level < std::min(get<Player>().GamePlayerData.CurrentLevel, stageCount);
}

// Events count both the level and its two missions from 1.
bool Stage::hasEventMission(int level) const {
    return get<CF_Events>().openMission(level + 1, 1) || get<CF_Events>().openMission(level + 1, 2);
}

void Stage::loadBoxes() {
    for (int position = 0; position < boxes.size(); ++position) {
        const int level = levelAt(position);
        StageBox& box = boxes[position];
        box.panelComplete.setActive(isOpen(level));
        // Only the highest open level is selected: it is open and the next one is not. That holds
        // for the last stage too, as isOpen is false beyond it.
        box.panelComplete.setSelected(isOpen(level) && !isOpen(level + 1));
        box.panelLock.setActive(!isOpen(level));
        if (isOpen(level) && hasEventMission(level)) {
            CreateChildImageFlag(box);
        } else {
            RemoveChildImageFlag(box);
        }
    }
}

Task<> Stage::SyncEventMissions() {
    if (isSyncingEventMissions) co_return;
    const RaisedFlag syncing{isSyncingEventMissions};
    // Set before the call, so the interval runs from the start of the request and a slow or failed
    // one is not repeated at once.
    nextEventMissionsSyncTime = now() + EventMissionsSyncIntervalSeconds;
    co_await get<CF_Events>().GetAllEventMissions();
    // Shows the new flags right away instead of at the next refresh.
    loadBoxes();
}

Task<> Stage::ButtonClicked(int number) {
    if (!isOpen(number)) co_return;
    if (hasEventMission(number)) {
        // The events are fetched again so that the select screen does not work from a list up to a
        // minute old.
        co_await get<CF_Events>().GetAllEventMissions();
        // No overlay covers that call, so the player may have gone elsewhere meanwhile.
        if (!activeInHierarchy() || get<MenuActive>().MenuSelected != MenuId::MENU_STAGE) co_return;
    }
    get<Missions>().currentLevelSelected = number;
    get<MenuActive>().open(MenuId::MENU_SELECT_MISSION);
}

void Stage::nextStage() {
    map_.turnTo(panelID + 1);
}

void Stage::prevStage() {
    map_.turnTo(panelID - 1);
}

// With every page hidden, the map's onShown will choose the page by the player's level again.
void Stage::close() {
    for (Stage& page : map_.stage) page.hide();
}

void StageMap::turnTo(int panelID) {
    // Returns before any page is touched, so going back from page 1 or on from the last leaves the
    // current page visible.
    if (panelID < 1 || panelID > pageCount) return;
    for (Stage& page : stage) page.setActive(page.panelID == panelID);
}

void StageMap::onShown() {
    if (std::ranges::any_of(stage, &Stage::active)) return;
    // The clamp keeps the page valid for a level of 0 or one past the last stage. The division
    // then puts level 18 on page 1 and level 19 on page 2.
    const int level = std::clamp(get<Player>().GamePlayerData.CurrentLevel, 1, stageCount);
    turnTo((level - 1) / Stage::LevelsPerStagePage + 1);
}

} // namespace orvanta
