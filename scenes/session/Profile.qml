pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property SceneNode barText: Scene.view("SliderExp")

    component Figure: Card {
        id: figure

        required property string picture
        required property string caption
        required property SceneNode value

        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: 20

        RowLayout {
            anchors.fill: parent
            spacing: 18

            Picture { name: figure.picture; size: 64; tint: Theme.gold }
            Column {
                Layout.fillWidth: true

                GameLabel { text: figure.caption; color: Theme.muted }
                GameLabel { node: figure.value; size: 34; font.bold: true }
            }
        }
    }

    component Entry: MenuTile {
        Layout.fillWidth: true
        implicitHeight: 140
    }

    view: Scene.view("Profile")
    title: "Profile"
    picture: "menu/profile"
    panelHeight: 570
    onCloseRequested: {
        view.call("close");
        closeMenu();
    }

    Card {
        id: identity
        width: 380
        height: parent.height
        padding: 20

        ColumnLayout {
            anchors.fill: parent
            spacing: 8

            AvatarPortrait { Layout.alignment: Qt.AlignHCenter; avatar: page.view.node("currentAvatar") }
            Heading {
                Layout.fillWidth: true
                node: page.view.node("UserName")
                size: 30
                horizontalAlignment: Text.AlignHCenter
            }
            GameLabel { Layout.alignment: Qt.AlignHCenter; node: page.view.node("CurrentLevel"); font.bold: true }
            Bar {
                objectName: "levelBar"
                Layout.fillWidth: true
                implicitHeight: 28
                node: page.view.node("levelBar")
                labelNode: page.barText.node("valueText")
                fill: Theme.legendary

                MouseArea {
                    anchors { fill: parent; margins: -10 }
                    hoverEnabled: true
                    onEntered: page.barText.call("ShowRealValue")
                    onExited: page.barText.call("HideRealValue")
                }
            }
            RowLayout {
                Layout.topMargin: Theme.gap
                spacing: Theme.gap

                GameButton {
                    Layout.fillWidth: true
                    text: "Avatar"
                    picture: "ui/palette"
                    onClicked: page.view.call("changeAvatarPanel")
                }
                GameButton {
                    Layout.fillWidth: true
                    text: "Name"
                    picture: "ui/edit"
                    onClicked: page.view.call("changeNamePanel")
                }
            }
        }
    }

    ColumnLayout {
        anchors { fill: parent; leftMargin: identity.width + 20 }
        spacing: 20

        GridLayout {
            columns: 2
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Figure { picture: "resource/honor"; caption: "Season honor"; value: page.view.node("Honor") }
            Figure { picture: "menu/ranking"; caption: "Ranking"; value: page.view.node("Ranking") }
            Figure { picture: "resource/gold"; caption: "Mission gold bonus"; value: page.view.node("GoldBonus") }
            Figure { picture: "resource/ozmar"; caption: "Share of the pool"; value: page.view.node("PoolShare") }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            Entry { text: "Overview"; picture: "menu/bonuses"; onClicked: page.view.call("generalButton") }
            Entry { text: "Powers"; picture: "menu/powers"; onClicked: page.view.call("powersButton") }
            Entry { text: "Token"; picture: "menu/tokens"; onClicked: page.view.call("tokenButton") }
            Entry { text: "Collection"; picture: "menu/collection"; onClicked: page.view.call("collectionButton") }
            Entry { text: "Badges"; picture: "menu/stickers"; onClicked: page.view.call("badgeButton") }
        }
    }
}
