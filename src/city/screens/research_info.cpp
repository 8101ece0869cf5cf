/*
 * Lists the selected research's bonus at each level, growing in equal steps: 5 per level gives 15%
 * at level 3.
 */
#include "city/screens/research_info.h"

#include "city/research.h"

namespace orvanta {

void ResearchInfo::update() {
    const ResearchData* research = drawResearch(get<Research>().researchSelectedInfo);
    // No research means no rows, so the loop never touches the null pointer.
    bonusText.resize(research ? highestResearchLevel : 0);
    for (int level = 1; level <= bonusText.size(); ++level) {
        Label& row = bonusText[level - 1];
        row.setText(fmt::format("Level {} : {}%", level, std::int64_t{level} * research->bonusQuantity));
        row.setSelected(level == research->currentLevel);
    }
}

} // namespace orvanta
