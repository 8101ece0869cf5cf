import QtQuick
import QtQuick.Templates as T
import Orvanta

// A scrolling grid that makes only the cells in sight. Delegates are `itemWidth` by `itemHeight`.
GridView {
    id: grid

    property SceneNode node
    property string emptyText
    property int columns: 4
    property real itemHeight: 200
    readonly property real itemWidth: cellWidth - Theme.gap

    visible: !node || node.active
    model: node ? node.rows : null
    // The last column's gap is where the scroll bar runs.
    cellWidth: Math.max(1, Math.floor(width / columns))
    cellHeight: itemHeight + Theme.gap
    cacheBuffer: 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // Rows that move under the pointer must not take the second click of a double click.
    onCountChanged: Scene.noteChange()
    T.ScrollBar.vertical: GameScrollBar {}

    EmptyNote {
        parent: grid
        visible: grid.count === 0
        text: grid.emptyText
    }
}
