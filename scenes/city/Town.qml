import QtQuick
import "../kit"

Item {
    id: town

    // Beyond this zoom the outer buildings would slide under the controls.
    readonly property real maximumZoom: 1.12
    readonly property real zoomToCover: Math.max(width / land.width, height / land.height)

    // A dim, larger copy of the land fills whatever a very wide or tall window leaves over.
    Picture {
        anchors.centerIn: parent
        width: land.width
        height: land.height
        scale: town.zoomToCover
        visible: town.zoomToCover > town.maximumZoom
        name: "scenery/town"
        opacity: 0.22
    }

    Item {
        id: land
        anchors.centerIn: parent
        width: Theme.land.width
        height: Theme.land.height
        scale: Math.min(town.zoomToCover, town.maximumZoom)

        Picture { anchors.fill: parent; name: "scenery/town" }

        // From back to front.
        TownBuilding { kind: 7; plot: Qt.point(640, 190) } // Research
        TownBuilding { kind: 0; plot: Qt.point(330, 215) } // Mine
        TownBuilding { kind: 1; plot: Qt.point(950, 215) } // Sawmill
        TownBuilding { kind: 3; plot: Qt.point(640, 350) } // City hall
        TownBuilding { kind: 2; plot: Qt.point(250, 385) } // Farm
        TownBuilding { kind: 4; plot: Qt.point(1030, 385) } // Warehouse
        TownBuilding { kind: 6; plot: Qt.point(410, 515) } // Housing
        TownBuilding { kind: 5; plot: Qt.point(870, 515) } // Barracks
        TownBuilding { kind: 8; plot: Qt.point(640, 545) } // Wall
    }
}
