/*
 * Fetches settings from the back end and stores them in the components that use them. Most go
 * through read, which calls a function by its name, logs the raw text and then parses it. A call
 * or parse that fails leaves the coroutine before the assignment, so the old value stays.
 */
#include "session/remote_config.h"

#include "missions/battle_pass.h"
#include "missions/missions_functions.h"
#include "services/functions.h"
#include "session/login_management.h"
#include "session/session_functions.h"
#include "tavern/leader_board.h"

namespace orvanta {

// The body is not in the header, so the template can be used from this source alone.
template <ServerFunction F>
Task<typename F::Reply> RemoteConfig::read(std::string logLabel) {
    // Logged as it came, so that a reply that cannot be read shows why.
    const std::string reply = co_await get<Functions>().call(std::string(F::name));
    log().debug("{}{}", logLabel, reply);
    co_return readReply<F>(reply);
}

Task<> RemoteConfig::getEnableLogin() {
    get<LoginManagement>().enableLogin = co_await read<remote::GetEnableLogin>("Enable login config: ");
}

Task<> RemoteConfig::getCurrentVersion() {
    get<LoginManagement>().currentServerVersion =
        co_await read<remote::GetCurrentVersion>("Current Version config: ");
}

Task<> RemoteConfig::getEnableWithdraw() {
    get<LoginManagement>().enableWithdraw =
        co_await read<remote::GetEnableWithdraw>("Enable Withdraw config: ");
}

Task<> RemoteConfig::getBattlePassConfig() {
    get<BattlePass>().configBattlePass = co_await read<remote::GetBattlePassConfig>("BattlePass config: ");
}

Task<> RemoteConfig::getEndDateTimeSeason() {
    const std::string reply = co_await read<remote::GetEndDateTimeSeason>("End Time config: ");
    // The ISO form is tried first, then month/day/year with a time; a text that fits neither fails
    // in required, and the leader board keeps its date.
    const auto moment = parseIso(reply);
    get<LeaderBoard>().endSeason =
        required(moment ? moment : parseDate(reply, "MM/dd/yyyy HH:mm:ss"), "a date");
}

Task<> RemoteConfig::getTokensRewardedVideos() {
    co_await get<Functions>().call<remote::GetTokensRewardedVideos>();
}

} // namespace orvanta
