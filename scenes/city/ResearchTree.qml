pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Orvanta
import "../kit"

// The tiers as bands, the researches on them, and a line from each prerequisite. It scrolls downwards.
Flickable {
    id: tree

    required property SceneNode view
    readonly property SceneNode lastTier: view.node("tiers").at(view.node("tiers").count - 1)
    readonly property real gutter: 104
    readonly property real bandWidth: width - scrollBar.width - 2
    readonly property real laneWidth: (bandWidth - gutter - Theme.tight) / lastTier.width
    readonly property real rowHeight: 132
    readonly property real entryHeight: 90
    // How far down the player has scrolled.
    property real deepest: 0

    function centreOf(lane: real): real {
        return gutter + (lane + 0.5) * laneWidth;
    }

    function topOf(row: real): real {
        return row * rowHeight + (rowHeight - entryHeight) / 2;
    }

    component Band: Rectangle {
        id: band

        required property SceneNode row

        y: row.offsetY * tree.rowHeight + 4
        width: tree.bandWidth
        height: row.height * tree.rowHeight - 8
        radius: Theme.radius
        color: row.selected ? Qt.alpha(Theme.raised, 0.6) : Qt.alpha(Theme.night, 0.35)

        Column {
            x: 16
            y: 22
            spacing: 2

            Heading { node: band.row; size: Theme.largeSize; color: band.row.selected ? Theme.gold : Theme.muted }
            Chip {
                picture: band.row.selected ? "ui/check" : "ui/lock"
                node: band.row.node("requirement")
                size: Theme.smallSize
                spacing: 3
                color: Theme.muted
            }
        }
    }

    // Down, across and down again. Both ends lean towards each other, so that no two lines share a stretch.
    component Link: Item {
        id: link

        required property SceneNode row
        readonly property real lean: Math.sign(row.width) * 36
        readonly property real fromX: tree.centreOf(row.offsetX) + lean
        readonly property real toX: tree.centreOf(row.offsetX + row.width) - lean
        readonly property real thickness: 4
        readonly property color color: row.selected ? Theme.gold : Qt.lighter(Theme.line, 1.3)

        y: tree.topOf(row.offsetY) + tree.entryHeight
        height: tree.topOf(row.offsetY + row.height) - y

        Rectangle { x: link.fromX; width: link.thickness; height: link.height / 2; color: link.color }
        Rectangle { x: link.toX; y: height; width: link.thickness; height: link.height / 2; color: link.color }
        Rectangle {
            x: Math.min(link.fromX, link.toX)
            y: (link.height - height) / 2
            width: Math.abs(link.toX - link.fromX) + link.thickness
            height: link.thickness
            radius: height / 2
            color: link.color
        }
    }

    contentHeight: (lastTier.offsetY + lastTier.height) * rowHeight
    onContentYChanged: deepest = Math.max(deepest, contentY)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: GameScrollBar { id: scrollBar }

    Repeater { model: tree.view.node("tiers").rows; Band {} }
    Repeater { model: tree.view.node("links").rows; Link {} }
    Repeater {
        model: tree.view.node("entries").rows

        // An entry is made when it is first scrolled into sight.
        Loader {
            required property SceneNode row
            required property int index

            x: tree.centreOf(row.offsetX) - width / 2
            y: tree.topOf(row.offsetY)
            width: tree.laneWidth - Theme.gap
            height: tree.entryHeight
            active: y < tree.deepest + tree.height
            Component.onCompleted: setSource("ResearchEntry.qml", { row, index })
        }
    }
}
