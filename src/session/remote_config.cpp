#include "session/remote_config.h"

#include "missions/battle_pass.h"
#include "services/functions.h"
#include "session/login_management.h"
#include "tavern/leader_board.h"

namespace orvanta {

Task<std::string> RemoteConfig::read(std::string endpoint, std::string logLabel) {
    std::string reply = co_await get<Functions>().call(endpoint);
    log().debug("{}{}", logLabel, reply);
    co_return reply;
}

Task<> RemoteConfig::getEnableLogin() {
    const std::string reply = co_await read("GetEnableLogin", "Enable login config: ");
    get<LoginManagement>().enableLogin = required(parseBool(reply), "true or false");
}

Task<> RemoteConfig::getCurrentVersion() {
    get<LoginManagement>().currentServerVersion =
        co_await read("GetCurrentVersion", "Current Version config: ");
}

Task<> RemoteConfig::getEnableWithdraw() {
    const std::string reply = co_await read("GetEnableWithdraw", "Enable Withdraw config: ");
    get<LoginManagement>().enableWithdraw = required(parseBool(reply), "true or false");
}

Task<> RemoteConfig::getBattlePassConfig() {
    const std::string reply = co_await read("GetBattlePassConfig", "BattlePass config: ");
    get<BattlePass>().configBattlePass = fromJson<ConfigBattlePass>(reply);
}

Task<> RemoteConfig::getEndDateTimeSeason() {
    const std::string reply = co_await read("GetEndDateTimeSeason", "End Time config: ");
    const auto moment = parseIso(reply);
    get<LeaderBoard>().endSeason =
        required(moment ? moment : parseDate(reply, "MM/dd/yyyy HH:mm:ss"), "a date");
}

Task<> RemoteConfig::getTokensRewardedVideos() {
    co_await get<Functions>().call("GetTokensRewardedVideos");
}

} // namespace orvanta
