import Orvanta
import "../kit"

ScreenGroup {
    id: screens

    readonly property SceneNode profile: Scene.view("Profile")

    LazyScreen { name: "Profile"; source: "Profile.qml" }
    LazyScreen { node: screens.profile.node("avatarPanel"); source: "ChangeAvatar.qml" }
    LazyScreen { node: screens.profile.node("namePanel"); source: "ChangeName.qml" }
    LazyScreen { node: screens.profile.node("generalPanel"); source: "GeneralCity.qml" }
    LazyScreen { node: screens.profile.node("powersPanel"); source: "ActivePowers.qml" }
    LazyScreen { node: screens.profile.node("collectionPanel"); source: "CollectionProfile.qml" }
    LazyScreen { node: screens.profile.node("badgesPanel"); source: "Badges.qml" }
    LazyScreen { node: Scene.view("Layout").node("gameView/menu14"); source: "SettingsMenu.qml" }
    LazyScreen { name: "News"; source: "News.qml" }
    LazyScreen { name: "NewLevel"; source: "NewLevel.qml" }
}
