pragma ComponentBehavior: Bound
import QtQuick
import Orvanta
import "../kit"

Sheet {
    id: page

    readonly property list<SceneNode> pages: [Scene.view("Stage_1"), Scene.view("Stage_2"), Scene.view("Stage_3")]
    readonly property int pageIndex: pages[2].active ? 2 : pages[1].active ? 1 : 0

    view: Scene.view("StageMap")
    title: "Missions"
    picture: "menu/missions"
    panelWidth: 1200
    panelHeight: 622
    onCloseRequested: {
        pages[pageIndex].call("close");
        closeMenu();
    }

    headerExtras: [
        GameLabel { text: "Every level you gain opens a stage."; size: Theme.smallSize; color: Theme.muted; rightPadding: Theme.margin },
        IconButton {
            text: "Previous page"
            picture: "ui/back"
            usable: page.pageIndex > 0
            onClicked: page.pages[page.pageIndex].call("prevStage")
        },
        GameLabel { text: page.pages[page.pageIndex].node("caption").text; size: Theme.largeSize; font.bold: true },
        IconButton {
            text: "Next page"
            picture: "ui/next"
            usable: page.pageIndex < page.pages.length - 1
            onClicked: page.pages[page.pageIndex].call("nextStage")
        },
        Item { implicitWidth: Theme.margin }
    ]

    // Always drawn at one size, so that the town can have it drawn before the map is first opened.
    Picture {
        id: map
        width: Theme.map.width
        height: Theme.map.height
        transform: Scale {
            xScale: map.parent.width / Theme.map.width
            yScale: map.parent.height / Theme.map.height
        }
        name: "scenery/map"
        fillMode: Image.Stretch
    }

    StagePage {
        anchors.fill: parent
        view: page.pages[page.pageIndex]
    }

    Rectangle {
        anchors { fill: parent; margins: -2 }
        color: "transparent"
        radius: 6
        border { color: Theme.trim; width: 3 }
    }
}
