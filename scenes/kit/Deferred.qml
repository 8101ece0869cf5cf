import QtQuick

// Makes its one child when `when` first holds, and keeps it: for a page or pop-up that is costly and often
// stays hidden. Unlike a Loader, it works in a file whose components are bound.
Item {
    id: place

    required property bool when
    default property Component content
    property QtObject made

    function make() {
        if (when && !made)
            made = content.createObject(place);
    }

    anchors.fill: parent
    onWhenChanged: Qt.callLater(make) // qmllint disable type
    Component.onCompleted: make()
}
