#include "tavern/screens/tavern.h"

#include "economy/screens/lottery_table.h"
#include "tavern/screens/select_bet.h"
#include "tavern/screens/select_type_dice.h"
#include "tavern/screens/tavern_leaderboard.h"

namespace orvanta {

Tavern::Tavern(Node& parent) : Component(parent, "Tavern") {
    expose("selectRoulette", [this] { get<SelectBet>().show(); });
    expose("selectDices", [this] { get<SelectTypeDice>().show(); });
    expose("selectLottery", [this] { get<LotteryTable>().show(); });
    expose("showScores", [this] { scoresTavern.show(); });
    expose("closeScores", [this] { scoresTavern.hide(); });
    expose("showRanking", [this] { get<TavernLeaderboard>().show(); });
    expose("closeRanking", [this] { get<TavernLeaderboard>().hide(); });

    for (const Wheel& wheel : stakeWheels) pointsText.add().setNumber(wheel.stake * tavernPointsPerGold);
    pointsText.add().setNumber(tavernPointsPerGold);
}

} // namespace orvanta
