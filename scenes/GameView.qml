import QtQuick
import Orvanta
import "city" as City
import "collection" as Collection
import "economy" as Economy
import "missions" as Missions
import "session" as Session
import "tavern" as Tavern
import "kit"

// The town with its controls, and every menu over it.
Item {
    // Shrinks to make room for the banner, so that every screen keeps the height it was designed for.
    Item {
        width: parent.width / scale
        height: parent.height
        scale: banner.visible ? 1 - banner.height / height : 1
        transformOrigin: Item.TopLeft
        // Every control moves under the pointer: the second half of a double click must not land on one.
        onScaleChanged: Scene.noteChange()

        // Behind everything, so it gets only the taps that no control takes.
        MouseArea {
            anchors.fill: parent
            onPressed: Scene.view("Dropdown").call("tapOnLand")
        }
        City.Town { anchors.fill: parent }
        Session.TownControls { anchors.fill: parent }

        Item {
            anchors.fill: parent

            Session.Screens {}
            City.Screens {}
            Missions.Screens {}
            Collection.Screens {}
            Economy.Screens {}
            Tavern.Screens {}
        }
    }

    Economy.HouseBanner {
        id: banner
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }

    Missions.Toasts { anchors.fill: parent }

    // The missions' map takes longer to draw than any menu's picture. The town has it drawn, unseen, so that the
    // map opens at once.
    Picture {
        width: Theme.map.width
        height: Theme.map.height
        opacity: 0
        name: "scenery/map"
        // As the map has it: Qt keeps a picture for each way of filling.
        fillMode: Image.Stretch
    }
}
