#include "backend/missions/battle_pass.h"

#include "backend/balance.h"

namespace orvanta {
namespace {

namespace tuning = balance::missions;

static_assert(tuning::starterRewards.size() == battlePassTiers &&
              tuning::premiumRewards.size() == battlePassTiers);

struct BattlePassBook {
    static constexpr std::string_view documentName = "battle-pass";
    TotalBattlePass pass;
};
ORVANTA_RECORD(BattlePassBook, pass)

std::string configReply(Call&) {
    return toJson(ConfigBattlePass{{tuning::starterRewards.begin(), tuning::starterRewards.end()},
                                   {tuning::premiumRewards.begin(), tuning::premiumRewards.end()}});
}

} // namespace

TotalBattlePass& battlePassOf(Call& call) {
    return call.own<BattlePassBook>().pass;
}

void addBattlePass(Rulebook& rulebook) {
    rulebook.endpoints["GetBattlePassConfig"] = configReply;
    rulebook.endpoints["GetBattlePassStatus"] = [](Call& call) { return toJson(battlePassOf(call)); };
}

} // namespace orvanta
