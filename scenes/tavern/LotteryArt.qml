import QtQuick
import "../kit"

// Two tickets behind the balls of a draw.
Item {
    component Ticket: Rectangle {
        width: 200
        height: 100
        radius: 10
        antialiasing: true
        border { color: Theme.trim; width: 3 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.text }
            GradientStop { position: 1; color: Theme.gold }
        }

        Picture { x: 12; anchors.verticalCenter: parent.verticalCenter; name: "resource/gold"; size: 42; tint: Theme.goldDeep }
        Rectangle { x: 62; y: 10; width: 2; height: 80; color: Theme.trim; antialiasing: true }
        Heading { x: 76; y: 16; text: "Lottery"; color: Theme.danger }
        Rectangle { x: 78; y: 60; width: 100; height: 5; radius: 2; color: Theme.trim; antialiasing: true }
        Rectangle { x: 78; y: 73; width: 66; height: 5; radius: 2; color: Theme.trim; antialiasing: true }
    }

    component Ball: Rectangle {
        id: ball

        required property color paint
        required property string number

        width: 96
        height: width
        radius: width / 2
        border { color: Qt.darker(paint, 2.2); width: 2 }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(ball.paint, 1.35) }
            GradientStop { position: 1; color: Qt.darker(ball.paint, 1.6) }
        }

        Rectangle {
            anchors.centerIn: parent
            width: ball.width * 0.58
            height: width
            radius: width / 2
            color: Theme.text

            GameLabel { anchors.centerIn: parent; text: ball.number; size: 32; color: Theme.ink; font.bold: true }
        }
    }

    implicitWidth: 280
    implicitHeight: 260

    Ticket { x: 22; y: 26; rotation: -14 }
    Ticket { x: 66; y: 62; rotation: 8 }
    Ball { x: 4; y: 146; paint: Theme.rare; number: "12"; rotation: -16 }
    Ball { x: 182; y: 154; paint: Theme.danger; number: "35"; rotation: 14 }
    Ball { x: 86; y: 152; width: 112; paint: Theme.legendary; number: "7" }
}
