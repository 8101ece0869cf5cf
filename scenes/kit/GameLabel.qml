import QtQuick
import Orvanta

// Fixed text is plain; a node's text arrives escaped, with only its colours turned into markup.
Text {
    property SceneNode node
    property int size: Theme.bodySize

    visible: !node || node.active
    text: node ? node.markup : ""
    textFormat: node ? Text.StyledText : Text.PlainText
    color: node && node.color ? node.color : Theme.text
    opacity: node ? node.opacity : 1
    font.family: Theme.bodyFont
    font.pixelSize: Math.max(size, Theme.smallSize)
    font.hintingPreference: Font.PreferNoHinting
    minimumPixelSize: Theme.smallSize
    lineHeight: wrapMode === Text.NoWrap ? 1 : 1.15
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
