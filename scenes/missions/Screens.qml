import "../kit"

ScreenGroup {
    LazyScreen { name: "StageMap"; source: "StageMap.qml" }
    LazyScreen { name: "MissionInfo"; source: "MissionInfo.qml" }
    LazyScreen { name: "MissionHistory"; source: "MissionHistory.qml" }
    LazyScreen { name: "Mission_Complete"; source: "MissionComplete.qml" }
    LazyScreen { name: "DailyMissionLaunch_1"; source: "QuestLaunch.qml" }
    LazyScreen { name: "DailyMissionLaunch_2"; source: "QuestLaunch.qml" }
    LazyScreen { name: "DailyMission_Rewards"; source: "QuestRewards.qml" }
    LazyScreen { name: "BattlePassMenu"; source: "BattlePass.qml" }
    LazyScreen { name: "MissionSelect"; source: "MissionSelect.qml" }
    LazyScreen { name: "MissionLaunch"; source: "MissionLaunch.qml" }
}
