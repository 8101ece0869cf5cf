import "../kit"

ScreenGroup {
    LazyScreen { name: "MissionSelect"; source: "MissionSelect.qml" }
    LazyScreen { name: "MissionLaunch"; source: "MissionLaunch.qml" }
}
