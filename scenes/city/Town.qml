import QtQuick
import "../kit"

Item {
    id: town

    // Beyond this zoom the outer buildings would slide under the controls.
    readonly property real maximumZoom: 1.12
    readonly property real zoomToCover: Math.max(width / land.width, height / land.height)

    // A dim, larger copy of the land fills whatever a very wide or tall window leaves over.
    Picture {
        anchors.fill: parent
        visible: town.zoomToCover > town.maximumZoom
        name: visible ? "scenery/town" : ""
        fillMode: Image.PreserveAspectCrop
        opacity: 0.22
    }

    Item {
        id: land
        anchors.centerIn: parent
        width: 1280
        height: 720
        scale: Math.min(town.zoomToCover, town.maximumZoom)

        Picture { anchors.fill: parent; name: "scenery/town" }

        // From back to front.
        TownBuilding { kind: 7; text: "Research"; plot: Qt.point(640, 190) }
        TownBuilding { kind: 0; text: "Mine"; plot: Qt.point(330, 215) }
        TownBuilding { kind: 1; text: "Sawmill"; plot: Qt.point(950, 215) }
        TownBuilding { kind: 3; text: "City hall"; plot: Qt.point(640, 350) }
        TownBuilding { kind: 2; text: "Farm"; plot: Qt.point(250, 385) }
        TownBuilding { kind: 4; text: "Warehouse"; plot: Qt.point(1030, 385) }
        TownBuilding { kind: 6; text: "Housing"; plot: Qt.point(410, 515) }
        TownBuilding { kind: 5; text: "Barracks"; plot: Qt.point(870, 515) }
        TownBuilding { kind: 8; text: "Wall"; plot: Qt.point(640, 545) }
    }
}
