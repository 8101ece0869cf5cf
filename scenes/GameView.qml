import QtQuick
import "city" as City
import "collection" as Collection
import "economy" as Economy
import "missions" as Missions
import "session" as Session
import "tavern" as Tavern

// The town with its controls, and every menu over it.
Item {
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

    Missions.Toasts { anchors.fill: parent }
}
