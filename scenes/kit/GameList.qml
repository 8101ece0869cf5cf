import QtQuick
import QtQuick.Templates as T
import Orvanta

// A scrolling list that makes only the rows in sight. Delegates are `rowWidth` wide.
ListView {
    id: list

    property SceneNode node
    property string emptyText
    readonly property real rowWidth: width - (scrollBar.visible ? scrollBar.width + 2 : 0)

    visible: !node || node.active
    model: node ? node.rows : null
    spacing: 8
    cacheBuffer: 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // Rows that move under the pointer must not take the second click of a double click.
    onCountChanged: Scene.noteChange()
    T.ScrollBar.vertical: GameScrollBar { id: scrollBar }

    EmptyNote {
        parent: list
        visible: list.count === 0
        text: list.emptyText
    }
}
