import QtQuick

Tappable {
    id: button

    enum Kind { Secondary, Primary, Danger }

    property int kind: GameButton.Secondary
    property string picture
    property int size: 20
    readonly property bool golden: kind === GameButton.Primary && live
    readonly property color ink: golden ? Theme.ink : live ? Theme.text : Theme.muted

    implicitWidth: Math.max(120, captionRow.implicitWidth + 2 * 20)
    implicitHeight: Theme.buttonHeight

    ButtonFace {
        control: button
        upper: [Theme.raised, Theme.goldBright, Theme.danger][button.kind]
        lower: button.golden ? Theme.goldDeep : Qt.darker(upper, 1.3)
        rim: button.golden ? Theme.gold : Qt.lighter(upper, 1.35)

        Column {
            anchors.centerIn: parent

            Row {
                id: captionRow
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: button.picture !== ""
                    name: button.picture
                    size: button.size * 1.4
                    tint: button.golden || !button.live ? button.ink : Theme.gold
                }
                GameLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    size: button.size
                    color: button.ink
                    font.bold: true
                }
            }

            // A reason too long for the face is still shown on hover and on a tap.
            GameLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !button.live && text !== "" && implicitWidth < button.width - Theme.gap
                text: button.hint
                size: Theme.smallSize
                color: Theme.warning
            }
        }
    }
}
