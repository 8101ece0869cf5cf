import QtQuick
import Orvanta
import "../city"
import "../kit"
import "../missions"

// Everything around the edge of the town: who the player is, what they own, and the ways into the menus.
Item {
    component Entry: MenuTile {
        required property string opens

        onClicked: Scene.view("MenuActive").call(opens)
    }

    component SideEntry: MenuMedallion {
        required property string opens

        onClicked: Scene.view("MenuActive").call(opens)
    }

    PlayerStrip {
        id: player
        x: 10
        y: 8
    }

    ResourceBar {
        anchors { right: settings.left; rightMargin: 8; verticalCenter: settings.verticalCenter }
        width: Math.min(settings.x - player.x - player.width - 16, 1040)
    }

    IconButton {
        id: settings
        anchors { top: parent.top; right: parent.right; margins: 10 }
        text: "Settings"
        picture: "ui/settings"
        color: Theme.panelTop
        size: 52
        onClicked: Scene.view("MenuActive").call("Settings")
    }

    EventBanner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 62
    }

    Column {
        x: 6
        y: 96
        spacing: 10

        SideEntry { text: "Reports"; picture: "menu/mission-list"; opens: "Mission" }
        SideEntry { text: "Quest I"; picture: "menu/daily-quest"; opens: "DailyMission" }
        SideEntry { text: "Quest II"; picture: "menu/daily-quest-2"; opens: "DailyMission_2" }
        SideEntry { text: "History"; picture: "menu/history"; opens: "Mission_History" }
        SideEntry { text: "Pass"; picture: "menu/battle-pass"; opens: "Mission_BattlePass" }
        SideEntry { text: "Defense"; picture: "menu/defense"; opens: "Defense" }
    }

    Column {
        anchors { right: parent.right; rightMargin: 6 }
        y: 96
        spacing: 10

        SideEntry { text: "Daily"; picture: "menu/daily-rewards"; opens: "DailyRewards"; countdown: Scene.view("DailyRewards").node("mainPanelTime").text }
        SideEntry { text: "Videos"; picture: "menu/adverts"; opens: "Rewards"; countdown: Scene.view("RewardedAdsButton").node("mainPanelTime").text }
        SideEntry { text: "Wallet"; picture: "menu/deposit"; opens: "Deposit_Withdraw" }
        SideEntry { text: "Staking"; picture: "menu/staking"; opens: "Staking" }
        SideEntry { text: "Referral"; picture: "menu/referral"; opens: "ReferalProgram"; marked: Scene.view("ReferralProgram").node("notificationRef").active }
        SideEntry { text: "News"; picture: "menu/news"; opens: "News" }
    }

    HelpDropdown {
        anchors { top: settings.bottom; right: settings.left; topMargin: 14; rightMargin: 124 }
    }

    BuildingStrip {
        anchors { left: parent.left; bottom: parent.bottom; margins: 10 }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        spacing: Theme.tight

        Entry { text: "Missions"; picture: "menu/missions"; opens: "Stage" }
        Entry { text: "Ozmars"; picture: "menu/ozmars"; opens: "Ozmars" }
        Entry { text: "My NFTs"; picture: "menu/inventory"; opens: "Inventory" }
        Entry { text: "Items"; picture: "menu/items"; opens: "Consumables" }
        Entry { text: "Spell book"; picture: "menu/spell-book"; opens: "SpellBook" }
        Entry { text: "Tavern"; picture: "menu/tavern"; opens: "Tavern" }
        Entry { text: "Shop"; picture: "menu/shop"; opens: "Shop" }
        Entry { text: "Ranking"; picture: "menu/ranking"; opens: "Ranking" }
    }
}
