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
        TownBuilding { kind: 7; text: "Research"; plot: "640,190" }
        TownBuilding { kind: 0; text: "Mine"; plot: "330,215" }
        TownBuilding { kind: 1; text: "Sawmill"; plot: "950,215" }
        TownBuilding { kind: 3; text: "City hall"; plot: "640,350" }
        TownBuilding { kind: 2; text: "Farm"; plot: "250,385" }
        TownBuilding { kind: 4; text: "Warehouse"; plot: "1030,385" }
        TownBuilding { kind: 6; text: "Housing"; plot: "410,515" }
        TownBuilding { kind: 5; text: "Barracks"; plot: "870,515" }
        TownBuilding { kind: 8; text: "Wall"; plot: "640,545" }
    }
}
