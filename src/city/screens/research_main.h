#pragma once

#include "city/research_rules.h"
#include "engine/component.h"

namespace orvanta {

/// The research tree, and the offer to finish a running research for gold. Offsets and sizes are in lanes
/// across and rows down; the scene decides how large those are.
class ResearchMain : public Component {
public:
    struct Entry : Button {
        using Button::Button;
        Image picture{this, "picture"};
        /// The level, or the countdown while the research runs.
        Label currentLevelResearch{this, "currentLevelResearch"};
        Slider researchValue{this, "researchValue"};
        Panel lockedResearch{this, "lockedResearch"};
    };

    /// The band behind one tier's rows. Selected once the tier is open.
    struct Tier : Label {
        using Label::Label;
        Label requirement{this, "requirement"};
    };

    /// The line from a prerequisite to a research. Selected once the prerequisite is met.
    struct Link : Panel {
        using Panel::Panel;
        int prerequisite = ResearchId::NONE;
    };

    explicit ResearchMain(Node& parent);

    void showCurrentResearch(int numberResearch);
    void showInfoResearch(int numberResearch);
    void showLockedResearch(int numberResearch);

    void showReduceResearchMenu();
    void clostReduceResearchMenu() { spendGoldMenu.hide(); }
    Task<> reduceTime();

    /// The price of the speed-up, as it was when the offer opened.
    int goldDecrementValue = 0;

    Label currentLevelText{this, "currentLevelText"};
    Label currentBonusResearch{this, "currentBonusResearch"};
    /// By id. Those that are running are selected.
    List<Entry> entries{this, "entries", ResearchId::COUNT};
    List<Tier> tiers{this, "tiers", researchTierLevels.size()};
    List<Link> links{this, "links"};

    Panel spendGoldMenu{this, "spendGoldMenu", hidden};
    Label goldDecrementText{this, "goldDecrementText"};

private:
    void start() override;
    void update() override;
    void placeEntries();
    void placeLink(int prerequisite, int id);
    void drawEntry(int id, const ResearchData& research);
};

} // namespace orvanta
