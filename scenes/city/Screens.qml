import "../kit"

ScreenGroup {
    LazyScreen { name: "BuildingUpgrade"; source: "BuildingUpgrade.qml" }
    LazyScreen { name: "BuildingInfo"; source: "BuildingInfo.qml" }
    LazyScreen { name: "BuildingTraining"; source: "BuildingTraining.qml" }
}
