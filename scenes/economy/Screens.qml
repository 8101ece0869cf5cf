import Orvanta
import "../kit"

ScreenGroup {
    LazyScreen { name: "CanvasExample"; source: "CanvasExample.qml" }
    LazyScreen { name: "DepositWithdrawMenu"; source: "DepositWithdraw.qml" }
    LazyScreen { node: Scene.view("DepositWithdraw").node("depositDone"); source: "DepositDone.qml" }
    LazyScreen { name: "StakeMenu"; source: "Staking.qml" }
    LazyScreen { name: "ShopWindow"; source: "Shop.qml" }
    LazyScreen { name: "LotteryTable"; source: "Lottery.qml" }
    LazyScreen { name: "ReferalBoard"; source: "Referrals.qml" }
    LazyScreen { name: "RewardsTable"; source: "AdvertLadder.qml" }
    LazyScreen { name: "RewaredVideo_Result"; source: "../tavern/RewardPopup.qml" }
    LazyScreen { node: Scene.view("HouseAdverts").node("video"); source: "HouseVideo.qml" }
}
