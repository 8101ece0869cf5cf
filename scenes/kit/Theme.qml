pragma Singleton
import QtQuick

// Every colour, font and measure of the game. Sizes are in stage units.
QtObject {
    readonly property color night: "#0B101B"
    readonly property color scrim: "#B3060912"
    readonly property color panelTop: "#2A3A5A"
    readonly property color panelBottom: "#182136"
    readonly property color well: "#111827"
    readonly property color raised: "#31446A"
    readonly property color line: "#3E5078"
    readonly property color glass: "#EB161F33"

    readonly property color gold: "#F0D28A"
    readonly property color goldBright: "#FBDC85"
    readonly property color goldDeep: "#CF9530"
    readonly property color trim: "#C4A25C"

    readonly property color text: "#F6EFDC"
    readonly property color muted: "#A9B5CC"
    readonly property color ink: "#2A1C06"
    readonly property color caption: "#D39E6C"
    readonly property color good: "#55B060"
    readonly property color warning: "#F8913F"
    readonly property color danger: "#C4473F"

    readonly property color common: "#A39478"
    readonly property color uncommon: "#4FAE5C"
    readonly property color rare: "#22A0E8"
    readonly property color epic: "#B04AD6"
    readonly property color legendary: "#E6B030"

    readonly property string bodyFont: "Lato"
    readonly property string titleFont: "Vollkorn"
    readonly property int smallSize: 16
    readonly property int bodySize: 19
    readonly property int largeSize: 23
    readonly property int headingSize: 27
    readonly property int titleSize: 36

    readonly property int tight: 6
    readonly property int gap: 12
    readonly property int margin: 24
    readonly property int radius: 12
    readonly property int touch: 48
    readonly property int buttonHeight: 56
    readonly property int quick: 110

    // The town's land, in stage units.
    readonly property size land: Qt.size(1280, 720)
    // The missions' map, drawn at the size of the missions sheet's body and stretched to fit a smaller one.
    readonly property size map: Qt.size(1152, 502)

    // Device pixels per stage unit, kept up to date by the Stage so that pictures stay crisp.
    property real pixelScale: 1

    // The colour of a rarity by its name in any case; unknown names are common.
    function rarity(name: string): color {
        return ({ uncommon, rare, epic, legendary })[name.trim().toLowerCase()] ?? common;
    }

    // The radius that rounds the ends of a pill of that height. The software renderer draws a rounded
    // rectangle from its corner pieces, and where half the height makes two of them meet, some scales leave a
    // line between them: the ends stay a little short of round.
    function roundEnd(height: real): real {
        return Math.max(0, height / 2 - 1);
    }
}
