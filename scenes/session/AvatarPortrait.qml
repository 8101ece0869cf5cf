import QtQuick
import Orvanta
import "../kit"

// A large avatar on its plate, or the helmet, on a grey one, of a player who has none.
Picture {
    property SceneNode avatar

    name: avatar.picture || "menu/profile"
    tint: avatar.picture ? "transparent" : Theme.line
    plate: true
    size: 200
}
