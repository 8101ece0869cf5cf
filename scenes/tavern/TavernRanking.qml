import Orvanta

PoolRanking {
    view: Scene.view("TavernLeaderboard")
    title: "Tavern ranking"
    emblem: "menu/tavern"
    emptyText: "Nobody has played yet. A spin of the wheel or a roll of the dice takes the first place."
    onCloseRequested: {
        view.call("closeButton");
        Scene.view("Tavern").call("closeRanking");
    }
}
