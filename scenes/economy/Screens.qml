import Orvanta
import "../kit"

ScreenGroup {
    LazyScreen { name: "DepositWithdrawMenu"; source: "DepositWithdraw.qml" }
    LazyScreen { node: Scene.view("DepositWithdraw").node("depositDone"); source: "DepositDone.qml" }
    LazyScreen { name: "StakeMenu"; source: "Staking.qml" }
}
