import "../kit"

ScreenGroup {
    LazyScreen { name: "StageMap"; source: "StageMap.qml" }
    LazyScreen { name: "MissionInfo"; source: "MissionInfo.qml" }
    LazyScreen { name: "MissionHistory"; source: "MissionHistory.qml" }
    LazyScreen { name: "Mission_Complete"; source: "MissionComplete.qml" }
    LazyScreen { name: "MissionSelect"; source: "MissionSelect.qml" }
    LazyScreen { name: "MissionLaunch"; source: "MissionLaunch.qml" }
}
