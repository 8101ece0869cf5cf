import QtQuick
import QtQuick.Layouts
import Orvanta

// A number between a minus and a plus button. The game does the counting.
RowLayout {
    id: amount

    property SceneNode node
    property string name: "amount"
    property bool decimals: false
    property alias text: field.text
    property alias readOnly: field.readOnly

    signal decreased
    signal increased
    signal edited
    signal editingFinished

    visible: !node || node.active
    spacing: 8

    IconButton {
        objectName: amount.name + "Minus"
        picture: "ui/minus"
        repeats: true
        onClicked: amount.decreased()
    }
    GameField {
        id: field
        objectName: amount.name
        Layout.fillWidth: true
        implicitWidth: 130
        node: amount.node
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        validator: RegularExpressionValidator { regularExpression: amount.decimals ? /\d{0,9}(\.\d{0,6})?/ : /\d{0,9}/ }
        onTextEdited: amount.edited()
        onEditingFinished: amount.editingFinished()
    }
    IconButton {
        objectName: amount.name + "Plus"
        picture: "ui/plus"
        repeats: true
        onClicked: amount.increased()
    }
}
