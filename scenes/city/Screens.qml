import "../kit"

ScreenGroup {
    LazyScreen { name: "BuildingUpgrade"; source: "BuildingUpgrade.qml" }
    LazyScreen { name: "BuildingInfo"; source: "BuildingInfo.qml" }
    LazyScreen { name: "BuildingTraining"; source: "BuildingTraining.qml" }
    LazyScreen { name: "ResearchMain"; source: "ResearchMain.qml" }
    LazyScreen { name: "ResearchSelected"; source: "ResearchSelected.qml" }
    LazyScreen { name: "ResearchInfo"; source: "ResearchInfo.qml" }
    LazyScreen { name: "ResearchLocked"; source: "ResearchLocked.qml" }
    LazyScreen { name: "DefenseMenu"; source: "DefenseMenu.qml" }
    LazyScreen { name: "DefenseSelect"; source: "DefenseSelect.qml" }
    LazyScreen { name: "DefenseHistory"; source: "DefenseHistory.qml" }
    LazyScreen { name: "CardSelection"; source: "CardSelection.qml" }
}
