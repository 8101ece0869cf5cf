import QtQuick

// Says what would fill an empty list.
GameLabel {
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Theme.margin, 560)
    size: 21
    color: Theme.muted
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font.italic: true
}
