import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

RowLayout {
    id: bar

    readonly property SceneNode view: Scene.view("Resources")

    component Stock: Rectangle {
        id: stock

        required property string picture
        required property SceneNode amount
        property SceneNode rate

        Layout.fillWidth: true
        implicitWidth: rate ? 198 : 150
        implicitHeight: 52
        radius: Theme.roundEnd(height)
        color: Theme.glass
        border { color: Theme.line; width: 1.5 }

        Picture {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            name: stock.picture
            size: 30
        }
        Column {
            anchors { left: parent.left; leftMargin: 46; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            spacing: -1

            GameLabel {
                width: parent.width
                node: stock.amount
                font.bold: true
                fontSizeMode: Text.HorizontalFit
            }
            GameLabel {
                visible: stock.rate !== null
                node: stock.rate
                size: Theme.smallSize
                color: Theme.muted
            }
        }
    }

    spacing: 8

    Stock { picture: "resource/gold"; amount: bar.view.node("textValue/0") }
    Stock { picture: "resource/iron"; amount: bar.view.node("textValue/1"); rate: bar.view.node("ratioValue/0") }
    Stock { picture: "resource/wood"; amount: bar.view.node("textValue/2"); rate: bar.view.node("ratioValue/1") }
    Stock { picture: "resource/food"; amount: bar.view.node("textValue/3"); rate: bar.view.node("ratioValue/2") }
    Stock { picture: "resource/troops"; amount: bar.view.node("textValue/4"); implicitWidth: 164 }
}
