pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property SceneNode parities: view.node("selectButtons")

    component Parity: CardButton {
        id: parity

        required property SceneNode offer
        required property string faces

        Layout.fillWidth: true
        implicitHeight: 112
        selected: !offer.active

        Column {
            anchors.centerIn: parent

            Heading { anchors.horizontalCenter: parent.horizontalCenter; text: parity.text }
            GameLabel { anchors.horizontalCenter: parent.horizontalCenter; text: parity.faces; color: Theme.muted }
        }
    }

    component DigitField: GameField {
        Layout.fillWidth: true
        horizontalAlignment: TextInput.AlignHCenter
        font.pixelSize: Theme.headingSize
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]{0,9}/ }
    }

    view: Scene.view("Dices")
    title: parities.active ? "Odd or even" : "Exact number"
    picture: "menu/dice"
    headerExtras: Chip { picture: "resource/gold"; node: page.view.node("goldText") }
    onCloseRequested: view.call("closeDicesMenu")

    Rectangle {
        id: table
        width: 580
        height: parent.height
        radius: Theme.margin
        border { color: Qt.darker(Theme.goldDeep, 1.9); width: 10 }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(Theme.good, 1.7) }
            GradientStop { position: 1; color: Qt.darker(Theme.good, 3) }
        }

        Die {
            anchors.centerIn: parent
            size: 260
            face: page.view.node("diceNumber").text
            // Each face lies at an angle of its own, so that the die seems to tumble.
            rotation: face ? Number(face) * 23 % 40 - 20 : 0
        }
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: table.width + Theme.margin }
        spacing: Theme.gap

        GameLabel { text: "Your call"; color: Theme.muted }
        RowLayout {
            visible: page.parities.active
            spacing: Theme.gap

            Parity { text: "Odd"; faces: "1, 3 or 5"; offer: page.view.node("oddButton"); onClicked: page.view.call("selectOdd") }
            Parity { text: "Even"; faces: "2, 4 or 6"; offer: page.view.node("evenButton"); onClicked: page.view.call("selectEvent") }
        }
        DigitField {
            objectName: "number"
            visible: page.view.node("selectInputText").active
            implicitHeight: 112
            node: page.view.node("inputNumber")
        }

        GameLabel { text: "Your bet, in gold"; color: Theme.muted }
        DigitField { objectName: "bet"; implicitHeight: 72; node: page.view.node("inputBet") }
        Spacer {}
        ValueRow { caption: "Stake"; picture: "menu/spend-gold"; node: page.view.node("stakeText"); size: 21 }
        ValueRow { caption: "A win pays"; picture: "resource/gold"; node: page.view.node("prizeText"); size: 21; color: Theme.gold }
        Spacer {}
        GameButton {
            Layout.fillWidth: true
            implicitHeight: 64
            node: page.view.node("rollButton")
            text: "Roll"
            kind: GameButton.Primary
            size: Theme.largeSize
        }
    }
}
