#include "collection/ozmars.h"

#include "city/research.h"
#include "session/player.h"

namespace orvanta {

void Ozmars::update() {
    slotsOzmarsUnlocked =
        openOzmarSlots(get<Player>().GamePlayerData.CurrentLevel, get<Research>().ozmarSlotsUnlocked);
}

} // namespace orvanta
