import QtQuick
import Orvanta

// A picture by name, bare or on a plate, drawn at the resolution it is shown at.
Item {
    id: picture

    property SceneNode node
    property string name: node ? node.picture : ""
    property real size: Theme.touch
    property bool plate: false
    // Recolours the icon, or its plate. Transparent keeps the picture's own colour.
    property color tint: node && node.color ? node.color : "transparent"
    property alias fillMode: image.fillMode

    function address(): string {
        const colour = tint.a > 0 ? "=" + tint.toString().slice(-6) : "";
        return "image://pictures/" + name + (plate ? "?plate" + colour : colour ? "?tint" + colour : "");
    }

    implicitWidth: size
    implicitHeight: size
    visible: !node || node.active
    opacity: node ? node.opacity : 1

    Image {
        id: image

        readonly property size pixels: Qt.size(Math.round(width * Theme.pixelScale), Math.round(height * Theme.pixelScale))
        readonly property string address: picture.name && pixels.width > 0 && pixels.height > 0 ? picture.address() : ""

        // Loading and resizing pass through many sizes, some of them huge. Only the last is worth drawing.
        function draw() {
            if (!visible || (String(source) === address && sourceSize === pixels))
                return;
            source = "";
            sourceSize = pixels;
            source = address;
        }

        anchors.fill: parent
        fillMode: picture.plate ? Image.Stretch : Image.PreserveAspectFit
        onAddressChanged: Qt.callLater(draw) // qmllint disable type
        onPixelsChanged: Qt.callLater(draw) // qmllint disable type
        onVisibleChanged: Qt.callLater(draw) // qmllint disable type
    }
}
