import QtQuick
import QtQuick.Layouts
import Orvanta
import "../kit"

Item {
    id: page

    readonly property SceneNode view: Scene.view("MainMenuHandler")
    readonly property SceneNode login: Scene.view("LoginManagement")
    // In a window wider than tall the temple fills the middle, so the title and what is below it stand in one
    // column to its left. Otherwise the title stands in the sky and the buttons below the town.
    readonly property bool wide: width > height
    readonly property real columnCentre: wide ? Math.max(width * 0.18, 290) : width / 2
    readonly property real columnGap: 64

    component SignInButton: GameButton {
        Layout.fillWidth: true
        implicitHeight: 88
        radius: 18
        size: 30
    }

    Picture {
        anchors.fill: parent
        name: "scenery/title"
        fillMode: Image.PreserveAspectCrop
    }

    // The town's land takes longer to draw than any other picture, and longer than the load. It is drawn,
    // unseen, while the title is up, and the town finds it ready.
    Picture {
        width: Theme.land.width
        height: Theme.land.height
        opacity: 0
        name: "scenery/town"
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: !page.wide
        height: 560
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0.92) }
        }
    }

    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        visible: page.wide
        width: page.columnCentre * 2.4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.9) }
            GradientStop { position: 0.6; color: Qt.alpha(Theme.night, 0.7) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
        }
    }

    Column {
        id: header
        x: page.columnCentre - width / 2
        y: page.wide ? (page.height - height - page.columnGap - actions.height) / 2 : page.height * 0.08

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "ui/emblem"
            size: 130
        }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "ORVANTA"
            size: 108
            style: Text.Raised
            styleColor: Theme.night
        }
        Divider { width: parent.width }
        GameLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 16
            text: "Raise a city. Lead its heroes."
            size: 30
            style: Text.Raised
            styleColor: Theme.night
        }
    }

    IconButton {
        anchors { top: parent.top; right: parent.right; margins: Theme.margin }
        text: "Settings"
        picture: "ui/settings"
        size: 76
        onClicked: page.login.call("openSettings")
    }

    ColumnLayout {
        id: actions
        x: page.columnCentre - width / 2
        y: page.wide ? header.y + header.height + page.columnGap : page.height - height - 90
        width: 540
        spacing: 20

        SignInButton {
            visible: page.view.node("AsDeviceButton").active
            text: "Play on this device"
            picture: "ui/device"
            kind: GameButton.Primary
            onClicked: page.login.call("PlayAsDevice")
        }
        SignInButton {
            visible: page.view.node("WaxButton").active
            text: "WAX Cloud Wallet"
            picture: "ui/cloud"
            onClicked: page.login.call("CloudWalletLogin")
        }
        SignInButton {
            visible: page.view.node("AnchorButton").active
            text: "Anchor Wallet"
            picture: "ui/anchor"
            onClicked: page.login.call("AnchorWalletLogin")
        }
        SignInButton {
            visible: page.view.node("GoogleButton").active
            text: "Google"
            onClicked: page.login.call("LogginAsGoogle")
        }

        Picture {
            Layout.alignment: Qt.AlignHCenter
            visible: page.view.node("basicImageSlider").active
            name: "building/3"
            size: 220
        }
        GameLabel {
            Layout.alignment: Qt.AlignHCenter
            node: page.view.node("busyText")
            visible: node.active
            size: 22
        }
        ColumnLayout {
            visible: page.view.node("loadingBar").active
            spacing: Theme.gap

            Bar {
                Layout.fillWidth: true
                implicitHeight: 36
                node: page.view.node("sliderLoading")
                fill: Theme.legendary
            }
            GameLabel {
                Layout.alignment: Qt.AlignHCenter
                node: page.view.node("loadingText")
                size: 30
                font.bold: true
            }
        }
    }

    LazyScreen { node: page.login.node("settingsPanel"); source: "TitleSettings.qml" }

    GamePopup {
        node: page.login.node("enableLoginPanel")
        closable: false
        panelWidth: 480
        panelScale: 1.3
        picture: "ui/lock"
        title: "The gates are closed"
        message: "Signing in is switched off for now. Please come back later."
    }

    GamePopup {
        node: page.login.node("differentVersionPanel")
        closable: false
        panelWidth: 480
        panelScale: 1.3
        picture: "ui/refresh"
        title: "New version needed"
        message: "This version of Orvanta is out of date. Please update the game to play on."
    }
}
