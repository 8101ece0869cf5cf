/*
 * Shows the countdown of the research selected in the tree and passes a click on the speed-up
 * button to `ResearchMain`.
 */
#include "city/screens/research_reduce_menu.h"

#include "city/research.h"
#include "city/screens/research_main.h"
#include "session/rules.h"

namespace orvanta {

ResearchReduceMenu::ResearchReduceMenu(Node& parent) : ResearchPanel(parent, "ResearchReduceMenu", hidden) {
    expose("close", &ResearchReduceMenu::close);
    speedUpButton.onClick = [this] { get<ResearchMain>().showReduceResearchMenu(); };
}

void ResearchReduceMenu::update() {
    const ResearchData* research = drawResearch(get<Research>().researchSelectedUpgrade);
    // The null test comes first, and `runs` then also guards the use of `research` in the
    // countdown below.
    const bool runs = research && researchRuns(*research);
    timeLeft.setText(convertToHHMMSS(runs ? secondsBetween(now(), research->researchFinishTime) : 0));
    speedUpButton.setRefusal(runs ? "" : "This level is finished");
}

} // namespace orvanta
