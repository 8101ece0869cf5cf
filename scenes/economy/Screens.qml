import "../kit"

ScreenGroup {
}
