import QtQuick
import QtQuick.Layouts
import "../kit"

// A panel about one research. Its children go below the picture and the description.
GamePopup {
    id: popup

    title: view.node("Maindescription").text
    panelWidth: 600

    RowLayout {
        Layout.preferredWidth: popup.panelWidth - 2 * Theme.margin
        spacing: 20

        Picture { node: popup.view.node("mainImage"); size: 96; plate: true }
        GameLabel { Layout.fillWidth: true; node: popup.view.node("description"); size: 21; wrapMode: Text.Wrap }
    }
}
