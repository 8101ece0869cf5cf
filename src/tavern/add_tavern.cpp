#include "session/subsystems.h"
#include "tavern/daily_rewards.h"
#include "tavern/leader_board.h"
#include "tavern/roulette_spin.h"

namespace orvanta {

void addTavern(Scene& scene, Layout& layout) {
    scene.add<RouletteSpin>();
    scene.add<DailyRewards>(layout.MainClasses);
    scene.add<LeaderBoard>(layout.MainClasses);
}

} // namespace orvanta
