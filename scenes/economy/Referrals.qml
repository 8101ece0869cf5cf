pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"
import "../tavern"

Sheet {
    id: page

    readonly property bool entryOpen: view.node("referalInputCode").active

    component Note: GameLabel {
        Layout.fillWidth: true
        size: 17
        color: Theme.muted
        wrapMode: Text.Wrap
    }

    view: Scene.view("ReferalBoard")
    title: "Referrals"
    picture: "menu/referral"
    onCloseRequested: {
        view.call("closeButton");
        closeMenu();
    }

    ColumnLayout {
        id: codes
        width: 330
        height: parent.height
        spacing: Theme.gap

        Card {
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: 16
            trim: Theme.legendary

            ColumnLayout {
                anchors.fill: parent
                spacing: 8

                Heading { text: "Your code" }
                RowLayout {
                    spacing: 8

                    GameField {
                        id: ownCode
                        objectName: "ownCode"
                        Layout.fillWidth: true
                        implicitWidth: 200
                        node: page.view.node("userCode")
                        readOnly: true
                        horizontalAlignment: TextInput.AlignHCenter
                        font { pixelSize: Theme.largeSize; bold: true; letterSpacing: 2 }
                    }
                    IconButton {
                        text: "Copy"
                        picture: "ui/copy"
                        onClicked: {
                            ownCode.selectAll();
                            ownCode.copy();
                        }
                    }
                }
                Note { node: page.view.node("earningTerms") }
                Note { node: page.view.node("claimTerms") }
            }
        }

        Card {
            Layout.fillWidth: true
            implicitHeight: 240
            padding: 16

            ColumnLayout {
                width: parent.width
                spacing: 8

                Heading { text: "A friend's code" }
                Note { node: page.view.node("entryNote") }
                GameField {
                    objectName: "friendsCode"
                    Layout.fillWidth: true
                    visible: page.entryOpen
                    node: page.view.node("input")
                    maximumLength: 32
                    horizontalAlignment: TextInput.AlignHCenter
                }
                GameButton {
                    Layout.fillWidth: true
                    visible: page.view.node("applyReferalButton").active
                    text: "Apply"
                    kind: GameButton.Primary
                    onClicked: page.view.call("ApplyReferralCode")
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 28
                    visible: !page.entryOpen
                    spacing: Theme.gap

                    Picture { name: friendsCode.text ? "ui/check" : "ui/lock"; tint: friendsCode.text ? Theme.good : Theme.line }
                    GameLabel {
                        id: friendsCode
                        height: Theme.touch
                        node: page.view.node("referalAlreadySetCode")
                        size: Theme.headingSize
                        font { bold: true; letterSpacing: 2 }
                    }
                }
            }
        }
    }

    Chip {
        id: count
        x: codes.width + 20
        picture: "resource/population"
        node: page.view.node("quantityUsers")
        size: 21
    }

    Card {
        anchors.fill: friends
        visible: friends.count === 0

        Picture { anchors { centerIn: parent; verticalCenterOffset: -100 } name: "menu/referral"; size: 120; tint: Theme.line }
    }

    GameList {
        id: friends
        anchors { fill: parent; leftMargin: count.x; topMargin: count.height + Theme.gap }
        node: page.view.node("rankingObj")
        emptyText: "The friends who enter your code will be listed here, with the gold they have earned you."

        delegate: Card {
            id: friend

            required property SceneNode row

            width: friends.rowWidth
            height: 80

            RowLayout {
                anchors.fill: parent
                spacing: Theme.gap

                Avatar { node: friend.row.node("avatar"); size: 56 }
                ColumnLayout {
                    spacing: 4

                    GameLabel { Layout.fillWidth: true; node: friend.row.node("playerName"); size: 21; font.bold: true }
                    GameLabel { Layout.fillWidth: true; node: friend.row.node("honor"); size: 17 }
                }
                ColumnLayout {
                    spacing: 4

                    Chip { picture: "resource/gold"; node: friend.row.node("gold"); size: Theme.bodySize }
                    GameLabel { Layout.preferredWidth: 210; node: friend.row.node("until"); size: Theme.smallSize; color: Theme.muted }
                }
                GameButton { implicitWidth: 160; node: friend.row.node("claim"); text: "Claim"; picture: "ui/gift" }
                WaitPlate { implicitWidth: 160; time: friend.row.node("countdown"); visible: time.active }
            }
        }
    }

    Confirmation {
        node: page.view.node("confirmMenu")
        picture: "menu/referral"
        title: "Use this code?"
        message: "You can enter only one friend's code, and it cannot be changed later."
        onConfirmed: page.view.call("ConfirmReferralCode")
        onCloseRequested: page.view.call("CloseConfirm")
    }
}
