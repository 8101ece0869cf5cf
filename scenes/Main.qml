import QtQuick
import Orvanta
import "kit"

Window {
    id: window

    readonly property SceneNode layout: Scene.view("Layout")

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
        onDismiss: Scene.view("Dropdown").call("tapOnLand")

        LazyScreen { z: 0; node: window.layout.node("titleView"); source: "session/TitleScreen.qml" }
        LazyScreen {
            z: 0
            node: window.layout.node("gameView")
            source: "GameView.qml"
            // The town comes next, so it is made while the player's data loads.
            prepare: Scene.view("MainMenuHandler").node("loadingBar").active
        }
        LazyScreen { z: 0; name: "WebPanel"; source: "session/WebPanel.qml" }
        LazyScreen { z: 0; node: Scene.view("LinkTransport").node("window"); source: "session/LinkTransport.qml" }
        LazyScreen { z: 0; name: "ErrorMenu"; source: "session/ErrorMenu.qml" }
        LazyScreen { z: 0; name: "SessionPopUp"; source: "session/SessionPopUp.qml" }
        LazyScreen { z: 0; node: Scene.view("Resources").node("loadingScreen"); source: "session/LoadingOverlay.qml" }
        LazyScreen { z: 0; node: Scene.view("ErrorHandler").node("errorMenu"); source: "session/ErrorHandler.qml" }
    }
}
