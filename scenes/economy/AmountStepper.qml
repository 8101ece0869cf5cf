pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

// An `AmountInput`: its field over the eight steps, which are handlers of `view`.
ColumnLayout {
    id: stepper

    required property SceneNode view
    required property SceneNode node
    property bool decimals: false

    component Step: GameButton {
        repeats: true
        Layout.fillWidth: true
        implicitWidth: 80
        implicitHeight: Theme.touch
    }

    spacing: Theme.gap

    GameField {
        objectName: "amount"
        Layout.fillWidth: true
        implicitHeight: Theme.buttonHeight
        node: stepper.node
        font.pixelSize: Theme.headingSize
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        validator: RegularExpressionValidator { regularExpression: stepper.decimals ? /-?\d{0,10}(\.\d{0,6})?/ : /-?\d{0,10}/ }
    }

    GridLayout {
        columns: 4
        columnSpacing: 8
        rowSpacing: 8

        Step { text: "+1"; onClicked: stepper.view.call("add1") }
        Step { text: "+10"; onClicked: stepper.view.call("add10") }
        Step { text: "+100"; onClicked: stepper.view.call("add100") }
        Step { text: "+1000"; onClicked: stepper.view.call("add1000") }
        Step { text: "−1"; onClicked: stepper.view.call("reduce1") }
        Step { text: "−10"; onClicked: stepper.view.call("reduce10") }
        Step { text: "−100"; onClicked: stepper.view.call("reduce100") }
        Step { text: "−1000"; onClicked: stepper.view.call("reduce1000") }
    }
}
