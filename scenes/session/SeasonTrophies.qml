import QtQuick
import Orvanta

// One place for each season's ranking trophy, to be laid out in a row.
Repeater {
    required property SceneNode seasons

    model: seasons.rows

    Keepsake {
        required property int index
        required property SceneNode row

        slot: row
        title: "Season " + (index + 1)
        picture: row.node("letteringImage").picture || "trophy/3"
        rank: row.node("textTopTrophie").text
        bonus: row.node("textBonusTrophie").text
    }
}
