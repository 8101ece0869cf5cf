#include "backend/balance.h"
#include "backend/rulebook.h"
#include "backend/session/documentation.h"
#include "backend/session/profile.h"
#include "backend/town.h"
#include "session/session_functions.h"

namespace orvanta {
namespace {

/// Which run of the game holds the account: the one that loaded last.
struct SessionBook {
    static constexpr std::string_view documentName = "session";
    std::optional<std::int64_t> lastID;
};
ORVANTA_RECORD(SessionBook, lastID)

int saveLastID(Call& call) {
    call.own<SessionBook>().lastID = call.argument(remote::SaveLastID::argument);
    return 0;
}

std::string verifyID(Call& call) {
    return call.own<SessionBook>().lastID == call.argument(remote::VerifyID::argument) ? "0" : "1";
}

/// A player's wallet account is the one that they signed in with, so this can only confirm it.
std::string updateWaxAccount(Call& call) {
    const std::string account = call.userName();
    const auto& [waxAccount, signInType] =
        std::pair{remote::UpdateWaxAccount::argument, remote::UpdateWaxAccount::alternative};
    const bool namesSignInType = call.hasArgument(signInType.name) && !call.hasArgument(waxAccount.name);
    require(namesSignInType || (call.argument(waxAccount) == account && !account.empty()),
            "That is not the wallet account you signed in with.", Refusal::Forbidden);
    return account;
}

/// The last second of the season that is running.
std::string getEndOfSeason(Call& call) {
    using namespace std::chrono;
    constexpr int length = balance::session::monthsInSeason;
    const year_month_day today{floor<days>(call.now())};
    const months intoSeason = (today.month() - January) % length;
    const sys_days nextSeason{(today.year() / today.month() - intoSeason + months{length}) / 1};
    return formatDate(nextSeason - 1s, seasonEndPattern);
}

void addSwitches(Rulebook& rulebook) {
    rulebook.add<remote::GetEnableLogin>([](Call& call) { return call.rulebook().switches.enableLogin; });
    rulebook.add<remote::GetEnableWithdraw>(
        [](Call& call) { return call.rulebook().switches.enableWithdraw; });
    rulebook.add<remote::GetCurrentVersion>(
        [](Call& call) { return call.rulebook().switches.currentVersion; });
}

} // namespace

void addSessionEndpoints(Rulebook& rulebook) {
    // The runner has caught the town up by then, so the two have nothing to do differently.
    rulebook.add<remote::UpdateResources>(snapshotOf);
    rulebook.add<remote::GetResources>(snapshotOf);
    rulebook.add<remote::SaveLastID>(saveLastID);
    rulebook.add<remote::VerifyID>(verifyID);
    rulebook.add<remote::UpdateWaxAccount>(updateWaxAccount);
    rulebook.add<remote::GetEndOfSeasonCode>(getEndOfSeason);
    addSwitches(rulebook);
    addProfile(rulebook);
    addDocumentation(rulebook);

    // The address echo. The server listens on loopback only, so every caller has this address.
    rulebook.webRoutes["GET /address"] = [](Call&) { return textResponse("127.0.0.1"); };
}

} // namespace orvanta
