/*
 * Connects the tavern's menu to the screens behind it and fills the list of ways to earn points,
 * once, when the screen is built.
 */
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

    // Reads the wheels' own table, so a changed stake changes both the title and the points.
    for (const Wheel& wheel : stakeWheels)
        addEarning("menu/roulette", fmt::format("A spin for {} gold", wheel.stake), wheel.stake);
    addEarning("menu/dice", "Each gold on the dice", 1);
}

void Tavern::addEarning(std::string_view picture, std::string_view title, int stake) {
    Earning& earning = earnings.add();
    earning.picture.setPicture(picture);
    earning.title.setText(title);
    // The stake is widened to 64 bits before the multiplication, so a large product does not
    // overflow an int.
    earning.points.setNumber(std::int64_t{stake} * tavernPointsPerGold);
}

} // namespace orvanta
