pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

Sheet {
    id: page

    view: Scene.view("MissionInfo")
    title: "Mission reports"
    picture: "menu/mission-list"
    panelWidth: 1200
    onCloseRequested: {
        view.call("closeMissionInfo");
        closeMenu();
    }

    headerExtras: GameButton {
        implicitHeight: Theme.touch
        visible: page.view.node("claimAllButton").active
        text: "Claim all"
        picture: "ui/gift"
        kind: GameButton.Primary
        onClicked: page.view.call("ClaimAllButton")
    }

    ReportList {
        id: list
        anchors.fill: parent
        node: page.view.node("list")
        emblem: "menu/missions"
        emptyText: "No army is out. Missions and daily quests wait here until you claim their rewards. Lost ones go to the history."

        delegate: MissionRow {
            id: card

            readonly property bool won: row.node("claimButton").active

            width: list.rowWidth
            trim: won ? Theme.good : "transparent"
            trailing: [
                Chip { picture: "resource/time"; node: card.row.node("time"); size: 21 },
                Chip { visible: card.won; picture: "ui/check"; text: "Won"; color: Theme.good; size: 21 },
                Spacer {},
                GameButton { implicitWidth: 170; node: card.row.node("payButton"); text: "Finish now"; picture: "resource/gold" },
                GameButton { objectName: "claim"; implicitWidth: 170; node: card.row.node("claimButton"); text: "Claim"; picture: "ui/gift" }
            ]
        }
    }

    GoldOffer {
        node: page.view.node("spendGold")
        picture: "resource/time"
        title: "Finish now"
        message: "The battle is decided at once. Its chance of success stays the same."
        price: page.view.node("goldDecrementText")
        onConfirmed: page.view.call("ReduceTime")
        onCloseRequested: page.view.call("closeButton")
    }
}
