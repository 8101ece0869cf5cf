pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

// The toasts that tell how missions ended. They pile up from the bottom, and let taps through.
Item {
    Column {
        id: pile
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 }
        spacing: 8
        transform: Scale { yScale: -1; origin.y: pile.height / 2 }

        Repeater {
            model: Scene.view("Notifications").node("toasts").rows

            Card {
                id: toast

                required property SceneNode row

                width: 400
                height: 56
                opacity: row.opacity
                trim: row.node("success").active ? Theme.good : Theme.danger
                transform: Scale { yScale: Math.cos(toast.row.rotation * Math.PI / 180); origin.y: toast.height / 2 }

                GameLabel { height: parent.height; node: toast.row.node("text"); font.bold: true }
                Chip { anchors.right: parent.right; visible: toast.row.node("success").active; picture: "ui/check"; text: "Success"; color: Theme.good; size: 21 }
                Chip { anchors.right: parent.right; visible: toast.row.node("failed").active; picture: "ui/close"; text: "Failed"; color: Theme.warning; size: 21 }
            }
        }
    }
}
