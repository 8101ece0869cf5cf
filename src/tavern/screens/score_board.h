#pragma once

#include "engine/component.h"
#include "session/snapshot_records.h"
#include "tavern/rules.h"

namespace orvanta {

struct BoardSource {
    std::string_view leaderboardId = seasonBoardId;
    int startPage = 0;
    /// How many entries are read.
    int totalPage = 100;
    /// Where the player's own score is copied to.
    int PlayerData::* ownScore = &PlayerData::TotalHonor;
    /// Makes sure that the player is on the season's board, with at least one point.
    bool entersSeason = true;
};

/// How a player appears in a list.
struct PlayerLook {
    std::string name;
    /// The profile's colour, or empty for none.
    std::string color;
    /// Empty for a player who chose none.
    std::string avatar;
};

/// A screen built on a hosted leaderboard. Once each opening it reads a page and the player's own entry,
/// and when the page has arrived it has its rows drawn.
class ScoreBoard : public Component {
public:
    Task<> GetPaginatedScores();
    /// Runs on by itself, and a failure goes to the log.
    void GetPlayerScore();
    /// Discards the rows. The next frame in which the screen is shown loads them again.
    virtual void closeButton() { firstLoad = true; }

    /// A hosted name without its '#' and suffix.
    static std::string accountName(std::string_view playerName);
    /// The first profile with that id may replace the name, and give it a colour and an avatar.
    static PlayerLook lookOf(std::string_view playerId, std::string name,
                             std::span<const ProfileConfigData> profiles);

    RootScore scoreData;
    std::optional<CurrentPlayer> currentScoreData;
    bool firstLoad = true;
    /// A page has arrived and waits to be drawn.
    bool reloaded = false;

protected:
    ScoreBoard(Node& parent, std::string name, BoardSource source);

    /// Builds the rows from `scoreData`.
    virtual Task<> loadConfig() = 0;
    void update() override;

private:
    Task<> readOwnEntry();

    BoardSource source_;
};

} // namespace orvanta
