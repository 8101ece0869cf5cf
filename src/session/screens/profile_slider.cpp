/*
 * Writes the player's level, and the current honour over the total in short form, at each update.
 */
#include "session/screens/profile_slider.h"

#include "session/player.h"
#include "session/profile_rules.h"

namespace orvanta {

void ProfileSlider::update() {
    const PlayerData& standing = get<Player>().GamePlayerData;
    currentLevel.setNumber(standing.CurrentLevel);
    currentHonor.setText(shortHonor(standing.CurrentHonor) + " / " + shortHonor(standing.TotalHonor));
}

} // namespace orvanta
