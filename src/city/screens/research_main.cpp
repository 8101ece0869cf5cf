/*
 * Lays out the research tree once at start and redraws it from the `Research` state on update. A
 * click stores the research's id in `Research` before a menu opens, and the reduce menu and the
 * cost menu's code find their record through that stored id. The speed-up has two steps:
 * `showReduceResearchMenu` fixes and shows a price, then `reduceTime` checks it against the
 * player's gold and makes the purchase.
 */
#include "city/screens/research_main.h"

#include "city/buildings.h"
#include "city/research.h"
#include "city/screens/research_reduce_menu.h"
#include "session/menu_active.h"
#include "session/menu_id.h"
#include "session/out_of.h"
#include "session/resources.h"
#include "session/screens/error_menu.h"

namespace orvanta {
namespace {

constexpr int laneCount = 4;
/// How many researches stand in each row, in the order of their ids.
constexpr std::array rowLengths{4, 2, 3, 2, 4, 2, 4, 3, 2, 4, 4, 2};

/// Rows are centred, and a pair stands wide apart, each above or below its own half of the tree.
float laneOf(int position, int rowLength) {
    // With four lanes, a row of 4 lands on lanes 0, 1, 2, 3 and a row of 3 on 0.5, 1.5, 2.5. A
    // pair takes the double step and lands on 0.5 and 2.5, where a single step would give 1 and 2.
    const int step = rowLength == 2 ? 2 : 1;
    return static_cast<float>(laneCount - 1 + step * (2 * position - rowLength + 1)) / 2;
}

} // namespace

ResearchMain::ResearchMain(Node& parent) : Component(parent, "ResearchMain") {
    expose("showInfoResearch", &ResearchMain::showInfoResearch);
    expose("clostReduceResearchMenu", &ResearchMain::clostReduceResearchMenu);
    expose("reduceTime", &ResearchMain::reduceTime);
    for (int id = 0; id < entries.size(); ++id) {
        entries[id].picture.setPicture(researchPicture(id));
        // The id is captured by copy, because the loop variable is gone by the time of a click.
        entries[id].onClick = [this, id] {
            // A true `blockedSlot` means that the research is open, the reverse of what the name
            // suggests. `drawEntry` reads it the same way when it shows the lock.
            get<Research>().blockedSlot[id] ? showCurrentResearch(id) : showLockedResearch(id);
        };
    }
}

void ResearchMain::start() {
    // The entries must be placed before the links, which take their ends from the entries'
    // offsets.
    placeEntries();
    for (int id = 0; id < entries.size(); ++id) {
        placeLink(researchTree[id].firstPrerequisite, id);
        placeLink(researchTree[id].secondPrerequisite, id);
    }
    for (int tier = 0; tier < tiers.size(); ++tier) {
        tiers[tier].setText(fmt::format("Tier {}", tier + 1));
        tiers[tier].requirement.setText(fmt::format("Level {}", researchTierLevels[tier]));
    }
}

// Walks the rows from the top and hands out ids in order, so `rowLengths` must add up to the
// number of entries. A row's tier is read from its first research, so one row cannot mix tiers.
void ResearchMain::placeEntries() {
    int id = 0;
    float row = 0;
    for (const int length : rowLengths) {
        Tier& tier = tiers[researchTree.at(id).tier - 1];
        // A height of 0 marks a tier that has no row yet. Its first row sets the offset and later
        // rows only add height: a tier on rows 2 and 3 ends with offset 2 and height 2. The rows
        // of a tier must therefore be adjacent.
        if (tier.state().height == 0) tier.setOffset(0, row);
        tier.setSize(laneCount, tier.state().height + 1);
        for (int position = 0; position < length; ++position)
            entries[id++].setOffset(laneOf(position, length), row);
        ++row;
    }
}

void ResearchMain::placeLink(int prerequisite, int id) {
    // Both prerequisite fields are passed in for each research, and an unused one must not index
    // `entries`.
    if (prerequisite == ResearchId::NONE) return;
    const NodeState& from = entries[prerequisite].state();
    const NodeState& to = entries[id].state();
    Link& link = links.add();
    link.prerequisite = prerequisite;
    link.setOffset(from.offsetX, from.offsetY);
    // The size is a signed difference: a link from lane 2.5 to lane 0.5 has width -2.
    link.setSize(to.offsetX - from.offsetX, to.offsetY - from.offsetY);
}

void ResearchMain::update() {
    const int level = get<Buildings>().level(Buildings::RESEARCH);
    currentLevelText.setText(fmt::format("Current Level: {}", level));
    currentBonusResearch.setText(fmt::format("Bonus Research Time: {} %", level));

    const auto& state = get<Research>();
    // `slotResearchUnlocked` counts tiers while the index starts at 0, so a count of 2 selects
    // "Tier 1" and "Tier 2".
    for (int tier = 0; tier < tiers.size(); ++tier)
        tiers[tier].setSelected(tier < state.slotResearchUnlocked);
    for (Link& link : links) link.setSelected(prerequisiteMet(state.totalResearch, link.prerequisite));
    for (int id = 0; id < entries.size(); ++id) {
        // An entry whose research has no record keeps what it showed before.
        if (const ResearchData* research = state.research(id)) drawEntry(id, *research);
    }
}

void ResearchMain::drawEntry(int id, const ResearchData& research) {
    const bool runs = researchRuns(research);
    const int levels = researchTree[id].maxLevel();
    // The level is capped at the tree's maximum, so that neither the slider nor the text can pass
    // it.
    const int level = std::min(research.currentLevel, levels);

    Entry& entry = entries[id];
    entry.setText(research.mainDescription);
    entry.setSelected(runs);
    entry.researchValue.setRange(0, static_cast<float>(levels));
    entry.researchValue.setValue(static_cast<float>(level));
    entry.currentLevelResearch.setText(
        runs ? convertToHHMMSS(secondsBetween(now(), research.researchFinishTime)) : outOf(level, levels));
    entry.lockedResearch.setActive(!get<Research>().blockedSlot[id]);
}

void ResearchMain::showCurrentResearch(int numberResearch) {
    const ResearchData* research = get<Research>().research(numberResearch);
    if (!research) return;
    // Stored before either menu opens, since `ResearchReduceMenu` and `showReduceResearchMenu`
    // both look the research up by this id.
    get<Research>().researchSelectedUpgrade = numberResearch;
    if (researchRuns(*research)) {
        get<ResearchReduceMenu>().show();
    } else {
        get<MenuActive>().open(MenuId::MENU_BUILDING_RESEARCH_COST);
    }
}

void ResearchMain::showInfoResearch(int numberResearch) {
    get<Research>().researchSelectedInfo = numberResearch;
    get<MenuActive>().open(MenuId::MENU_BUILDING_RESEARCH_INFO);
}

void ResearchMain::showLockedResearch(int numberResearch) {
    get<Research>().researchSelectedLocked = numberResearch;
    get<MenuActive>().open(MenuId::MENU_BUILDING_RESEARCH_LOCKED);
}

void ResearchMain::showReduceResearchMenu() {
    const ResearchData* research = get<Research>().research(get<Research>().researchSelectedUpgrade);
    if (!research) return;
    // The price is taken once, so the number on show and the one that `reduceTime` checks stay the
    // same while the countdown goes on.
    goldDecrementValue = speedUpPrice(*research, now());
    goldDecrementText.setNumber(goldDecrementValue);
    spendGoldMenu.show();
}

Task<> ResearchMain::reduceTime() {
    if (get<Resources>().canAfford(goldDecrementValue)) {
        const bool bought =
            co_await get<Research>().ReduceResearchCode(get<Research>().researchSelectedUpgrade);
        // After a failed purchase the offer stays open and the balance is not fetched.
        if (!bought) co_return;
        co_await get<Resources>().getPlayerBalance();
    } else {
        get<ErrorMenu>().open("Reduce Cost", "Not enough gold");
    }
    // Reached after a purchase and also when the gold does not suffice, so the offer closes in
    // both cases.
    spendGoldMenu.hide();
}

} // namespace orvanta
