/*
 * Each load stores the reply as it comes, so a failed call also clears what an earlier one
 * brought.
 */
#include "missions/battle_pass.h"

#include "missions/missions_functions.h"
#include "session/cloud_api.h"

namespace orvanta {

Task<> BattlePass::getBattlePassConfig() {
    configBattlePass = co_await get<CloudApi>().Call<remote::GetBattlePassConfig>();
}

Task<> BattlePass::getBattlePassPremiumStatus() {
    battlePass = co_await get<CloudApi>().Call<remote::GetBattlePassStatus>();
}

} // namespace orvanta
