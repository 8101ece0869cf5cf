import Orvanta

SettingsPanel {
    volume: Scene.view("Setting").node("MusicSliderIn")
    panelWidth: 640
    onCloseRequested: Scene.view("MenuActive").call("Close")
}
