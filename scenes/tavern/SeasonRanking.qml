PoolRanking {
    view: tabs.season
    title: "Season ranking"
    emblem: "trophy/1"
    emptyText: "Those who earn honor are listed here."
    headerExtras: RankingTabs { id: tabs }
    onCloseRequested: tabs.closeBoth()
}
