import Orvanta

SettingsPanel {
    volume: Scene.view("Setting").node("MusicSliderIn")
    panelWidth: 860
    onCloseRequested: Scene.view("MenuActive").call("Close")
}
