#include "missions/battle_pass.h"

#include "session/cloud_api.h"

namespace orvanta {

Task<> BattlePass::getBattlePassConfig() {
    configBattlePass = co_await get<CloudApi>().Call<ConfigBattlePass>("GetBattlePassConfig");
}

Task<> BattlePass::getBattlePassPremiumStatus() {
    battlePass = co_await get<CloudApi>().Call<TotalBattlePass>("GetBattlePassStatus");
}

} // namespace orvanta
