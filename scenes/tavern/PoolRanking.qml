import "../kit"

// A ranking that runs for the season and has a pool of tokens.
RankingSheet {
    id: page

    countdown: view.node("SeasonFinish")
    totals: [
        ValueRow { caption: "Total honor"; picture: "resource/honor"; node: page.view.node("totalHonorText"); size: 21 },
        ValueRow { caption: "OZMAR pool"; picture: "resource/ozmar"; node: page.view.node("totalOzmarText"); size: 21 }
    ]
}
