import QtQuick
import Orvanta

// A line in the title font, which shrinks to fit its width. That font's digits are old-style, so that
// "Stage 1" would read as "Stage I"; they are set in the body font, which takes rich text.
Item {
    id: heading

    property SceneNode node
    property string text: node ? node.text : ""
    property alias size: label.size
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    property alias fontSizeMode: label.fontSizeMode
    property alias style: label.style
    property alias styleColor: label.styleColor

    readonly property string markup: node ? node.markup : text.replace(/&/g, "&amp;").replace(/</g, "&lt;")
    readonly property string withPlainDigits: markup.replace(/<[^>]*>|\d+/g, piece =>
        piece.startsWith("<") ? piece : `<span style="font-family: ${Theme.bodyFont}">${piece}</span>`)
    readonly property bool hasDigits: withPlainDigits !== markup

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    baselineOffset: label.baselineOffset
    visible: !node || node.active
    opacity: node ? node.opacity : 1

    GameLabel {
        id: label

        // Rich text does not fit itself, so it is scaled.
        width: heading.hasDigits ? Math.max(heading.width, implicitWidth) : heading.width
        height: heading.height
        scale: width > 0 ? heading.width / width : 1
        transformOrigin: Item.Left
        text: heading.withPlainDigits
        textFormat: heading.hasDigits ? Text.RichText : Text.StyledText
        size: Theme.headingSize
        color: heading.node && heading.node.color ? heading.node.color : Theme.gold
        font.family: Theme.titleFont
        font.bold: true
        fontSizeMode: Text.HorizontalFit
    }
}
