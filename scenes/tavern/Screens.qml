import Orvanta
import "../kit"

ScreenGroup {
    LazyScreen { name: "Tavern"; source: "Tavern.qml" }
    LazyScreen { name: "SelectBet"; source: "SelectBet.qml" }
    LazyScreen { name: "Roulette100"; source: "StakeRoulette.qml" }
    LazyScreen { name: "Roulette500"; source: "StakeRoulette.qml" }
    LazyScreen { name: "Roulette1000"; source: "StakeRoulette.qml" }
    LazyScreen { name: "FreeRoulette"; source: "FreeRoulette.qml" }
    LazyScreen { name: "Roulette_Rewards"; source: "RewardPopup.qml" }
    LazyScreen { name: "SelectTypeDice"; source: "SelectTypeDice.qml" }
    LazyScreen { node: Scene.view("Dices").node("diceMenu"); source: "Dices.qml" }
    LazyScreen { node: Scene.view("Dices").node("rewardsMenu"); source: "DiceWin.qml" }
    LazyScreen { name: "DailyReward_Menu"; source: "DailyRewardMenu.qml" }
    LazyScreen { name: "DailyRewards_Result"; source: "RewardPopup.qml" }
    LazyScreen { name: "LeaderBoard"; source: "SeasonRanking.qml" }
    LazyScreen { name: "CF_Leaderboard"; source: "EventRanking.qml" }
    LazyScreen { name: "TavernLeaderboard"; source: "TavernRanking.qml" }
}
