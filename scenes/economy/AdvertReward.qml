import Orvanta
import "../tavern"

RewardPopup {
    view: Scene.view("RewaredVideo_Result")
    title: "Video reward"
}
