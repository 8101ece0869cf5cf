/*
 * Adds to a score board what its rankings share: the rows, the player's own line, the prizes panel
 * and a countdown. A derived class supplies ownPlace() for the own line and calls addRow() for the
 * list, while update() redraws the own line from the current score data.
 */
#include "tavern/screens/ranking.h"

#include "engine/text.h"
#include "services/authentication.h"
#include "session/player.h"
#include "tavern/screens/prizes.h"

namespace orvanta {

Ranking::Ranking(Node& parent, std::string name, BoardSource source, std::optional<int> prizes)
    : ScoreBoard(parent, std::move(name), source), prizes_(prizes) {
    expose("openPrizes", &Ranking::openPrizes);
    expose("closePrizes", &Ranking::closePrizes);
}

void Ranking::closeButton() {
    rankingObj.clear();
    ScoreBoard::closeButton();
}

void Ranking::openPrizes() {
    if (prizes_) get<Prizes>().typePrizes = *prizes_;
    prizesPanel.show();
    get<Prizes>().show();
}

void Ranking::closePrizes() {
    // Prizes is shared between the rankings, so the type goes back to the default. Otherwise a
    // ranking that sets no type of its own would show this one's prizes.
    if (prizes_) get<Prizes>().typePrizes = Prizes::SEASON_REWARDS;
    prizesPanel.hide();
    get<Prizes>().hide();
}

void Ranking::update() {
    ScoreBoard::update();
    const auto& player = get<Player>();
    currentAvatar.setPicture(Player::avatarPicture(player.avatarNumber));
    if (!currentScoreData) return;

    // A name the player has just chosen takes precedence over the one on the board's entry.
    const std::string ownName =
        player.newUserName.empty() ? accountName(currentScoreData->playerName) : player.newUserName;
    const Place place = ownPlace(*currentScoreData);
    actualUserName.setTypedText(ownName, Player::nameColor(player.colorName));
    // Ranks count from 0 and are shown from 1. Widening before the addition keeps the largest int
    // from overflowing.
    actualPosition.setNumber(std::int64_t{place.rank} + 1);
    actualHonor.setText(place.honor);
}

void Ranking::addRow(std::string_view playerId, const PlayerLook& look, const Place& place) {
    RankingRow& row = rankingObj.add();
    row.setSelected(playerId == get<Authentication>().playerId());
    row.position.setNumber(std::int64_t{place.rank} + 1);
    row.avatar.setPicture(look.avatar);
    row.userName.setTypedText(look.name, look.color);
    row.honor.setText(place.honor);
}

std::string Ranking::countdown(std::string_view subject, Instant end) const {
    const int seconds = secondsBetween(now(), end);
    if (seconds <= 0) return fmt::format("{} has finished", subject);
    return fmt::format("{} Ends: {}", subject, colored("DDC6AB", ' ' + convertToHHMMSS(seconds) + ' '));
}

} // namespace orvanta
