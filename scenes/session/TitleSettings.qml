import Orvanta

SettingsPanel {
    volume: Scene.view("Setting").node("MusicSliderOut")
    panelWidth: 480
    panelScale: 1.3
    onCloseRequested: Scene.view("LoginManagement").call("closeSettings")
}
