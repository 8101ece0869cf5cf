import QtQuick
import Orvanta

// One place for each season's sticker, to be laid out in a row.
Repeater {
    required property SceneNode seasons

    model: seasons.rows

    Keepsake {
        required property int index
        required property SceneNode row

        slot: row
        title: "Season " + (index + 1)
        picture: "sticker/" + (index + 1)
    }
}
