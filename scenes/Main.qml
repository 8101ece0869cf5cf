import QtQuick
import Orvanta
import "kit"

Window {
    id: window

    readonly property SceneNode titleScreen: Scene.view("MainMenuHandler")

    width: 1280
    height: 720
    minimumWidth: 320
    minimumHeight: 320
    visible: true
    title: "Orvanta"
    color: Theme.night

    // From back to front. Only the menus inside the game view stack by when they were shown.
    Stage {
        designSize: Scene.portrait ? Qt.size(720, 1280) : Qt.size(1280, 720)

        LazyScreen { z: 0; node: window.titleScreen.node("MainMenu/0"); source: "session/TitleScreen.qml" }
        LazyScreen { z: 0; node: window.titleScreen.node("MainMenu/1"); source: "GameView.qml" }
        LazyScreen { z: 0; node: Scene.view("LoginManagement").node("panelWeb"); source: "session/WebPanel.qml" }
        LazyScreen { z: 0; name: "ErrorMenu"; source: "session/ErrorMenu.qml" }
        LazyScreen { z: 0; name: "SessionPopup"; source: "session/SessionPopup.qml" }
        LazyScreen { z: 0; node: Scene.view("Resources").node("loadingScreen"); source: "session/LoadingOverlay.qml" }
        LazyScreen { z: 0; node: Scene.view("ErrorHandler").node("errorMenu"); source: "session/ErrorHandler.qml" }
    }
}
