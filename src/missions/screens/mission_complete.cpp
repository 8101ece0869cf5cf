/*
 * Shows the last claim as the Missions store recorded it, and leaves by one of two buttons. Both
 * close the active menu; they differ only in the `nextStage` flag that navigation reads.
 */
#include "missions/screens/mission_complete.h"

#include "missions/missions.h"
#include "session/menu_active.h"

namespace orvanta {

Mission_Complete::Mission_Complete(Node& parent) : Component(parent, "Mission_Complete") {
    expose("Home", &Mission_Complete::Home);
    expose("NextStage", &Mission_Complete::NextStage);
}

void Mission_Complete::update() {
    const auto& claim = get<Missions>();
    result.draw({.honor = claim.missionComplete_Honor,
                 .gold = claim.missionComplete_Gold,
                 .exp = claim.missionComplete_Exp,
                 .iron = claim.missionComplete_Iron,
                 .wood = claim.missionComplete_Wood,
                 .food = claim.missionComplete_Food},
                claim.idSelectedHeroeExp, claim.idSelectedOzmarExp);
}

void Mission_Complete::Home() {
    get<MenuActive>().Close();
}

void Mission_Complete::NextStage() {
    // The flag is set before Close(), so that it is already there when the closing is handled.
    nextStage = true;
    get<MenuActive>().Close();
}

} // namespace orvanta
