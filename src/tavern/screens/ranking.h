#pragma once

#include "tavern/screens/score_board.h"

namespace orvanta {

/// Selected when it is the player's own.
struct RankingRow : Panel {
    using Panel::Panel;

    Label position{this, "position"};
    Image avatar{this, "avatar"};
    Label userName{this, "userName"};
    Label honor{this, "honor"};
};

/// What the season's, the tavern's and the team event's rankings have in common: a list of places, the
/// player's own place, a countdown and the way to the prize list.
class Ranking : public ScoreBoard {
public:
    void closeButton() override;
    void openPrizes();
    void closePrizes();

    Label actualPosition{this, "actualPosition"};
    Image currentAvatar{this, "currentAvatar"};
    Label actualUserName{this, "actualUserName"};
    Label actualHonor{this, "actualHonor"};
    List<RankingRow> rankingObj{this, "rankingObj"};
    Panel prizesPanel{this, "prizesPanel", hidden};

protected:
    struct Place {
        /// From 0.
        int rank = 0;
        std::string honor;
    };

    static constexpr std::string_view scoreColor = "BC8252";

    /// `prizes` is the list that the prize button picks; with none it shows the one picked last.
    Ranking(Node& parent, std::string name, BoardSource source, std::optional<int> prizes);

    virtual Place ownPlace(const CurrentPlayer& entry) const = 0;
    void update() override;
    void addRow(std::string_view playerId, const PlayerLook& look, const Place& place);
    /// "Season Ends: …" or "Season has finished", for the subject "Season".
    std::string countdown(std::string_view subject, Instant end) const;

private:
    std::optional<int> prizes_;
};

} // namespace orvanta
