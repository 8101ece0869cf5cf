pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("MissionSelect")
    title: view.node("TitleMissionID").text
    picture: "menu/stage"
    panelHeight: 580
    onCloseRequested: {
        view.call("closeButton");
        closeMenu();
    }

    Repeater {
        model: 2

        MissionCard {
            x: index * (width + 16)
            width: (parent.width - 16) / 2
            height: parent.height
            view: page.view
        }
    }

    GoldOffer {
        node: page.view.node("spendGoldSkip")
        picture: "ui/skip"
        title: "Skip mission"
        message: "Another mission takes its place, with a new foe and new spoils."
        price: page.view.node("costGoldSkip")
        onConfirmed: page.view.call("skipMissionAction")
        onCloseRequested: page.view.call("closeSkipMission")
    }
}
