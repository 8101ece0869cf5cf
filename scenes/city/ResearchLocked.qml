import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

ResearchPopup {
    id: page

    component Requirement: Card {
        id: requirement

        required property SceneNode hint

        Layout.fillWidth: true
        implicitHeight: 56
        visible: hint.text !== ""

        Chip {
            anchors.verticalCenter: parent.verticalCenter
            picture: "ui/lock"
            node: requirement.hint
            size: Theme.bodySize
            color: Theme.warning
        }
    }

    view: Scene.view("ResearchLocked")
    onCloseRequested: Scene.view("MenuActive").call("Close")

    GameLabel {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        text: "A research opens with its tier, once every line that leads to it is lit."
        color: Theme.muted
        size: Theme.smallSize
    }
    Requirement { hint: page.view.node("locked_1") }
    Requirement { hint: page.view.node("locked_2") }
}
