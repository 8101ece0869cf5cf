/*
 * Checks the season, tavern and team event boards, from the scores on the back end to the text of
 * the drawn rows. The fixture puts three players in one world: scores are set behind the game's
 * back, a board is opened from the menu, and `rowsOf` and `ownRowOf` flatten what it shows into
 * strings. A board reads its scores when it is opened, so they have to be arranged first. The
 * remaining tests cover the season score at sign-in and the level arithmetic on their own.
 */
#include "missions/cf_events.h"
#include "session/player.h"
#include "session/resources.h"
#include "support/test_game.h"
#include "tavern/leader_board.h"
#include "tavern/screens/cf_leaderboard.h"
#include "tavern/screens/prizes.h"
#include "tavern/screens/tavern_leaderboard.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::ElementsAre;

// The request for the player's own season entry, which is held back or cut off separately from the
// one for the page of scores.
const std::string ownEntry = "/v1/leaderboards/GlobalRank_1/own";

TEST(SeasonRanking, ANewcomerGetsOnePointAndTheTotalCountsEveryonesSeasonScore) {
    TestWorld world;
    TestGame veteran{world};
    TestGame newcomer{world};
    veteran.signInAsGuest();
    newcomer.signInAsGuest();
    // Signing in has already given each player 1 point, so the veteran comes to 1250 and the total
    // to 1250 + 1 = 1251. The 77 on the tavern's board must stay out of it.
    veteran.inspect([](Call& call) {
        call.addScore(seasonBoardId, 1249);
        call.addScore(tavernBoardId, 77);
    });

    // The score was changed on the back end alone, so the game has to sign in again to read it.
    // The second sign-in adds no further point.
    veteran.restart();
    veteran.signInAsGuest();
    auto& board = veteran.get<LeaderBoard>();
    board.GetPlayerScore();
    veteran.frame();

    EXPECT_EQ(board.totalHonor, 1251);
    EXPECT_EQ(board.currentScoreData->playerId, veteran.playerId());
    // Ranks count from 0 here, while the rows on the boards start at 1.
    EXPECT_EQ(board.currentScoreData->rank, 0);
    EXPECT_EQ(veteran.get<Player>().GamePlayerData.TotalHonor, 1250);
}

TEST(SeasonRanking, TheLoadNeitherWaitsForItNorStopsWhenItFails) {
    TestGame game;
    game.network.delay("/v1/leaderboards/GlobalRank_1/scores", 5s);
    game.network.delay(ownEntry, 5s);
    game.network.disconnect(ownEntry);

    // Returns with both requests still on their way, so the failure appears only after the five
    // seconds below.
    game.signInAsGuest();
    EXPECT_EQ(game.errorPanel(), "");

    game.advance(5s);
    EXPECT_TRUE(game.errorPanel().starts_with("Exception: "));
    EXPECT_FALSE(game.get<LeaderBoard>().currentScoreData);
}

TEST(SeasonRanking, TheTotalHasSixtyFourBitsAndOutlivesAnUnreadableReply) {
    TestGame game;
    // More than 32 bits can hold, the limit being 4294967295.
    game.network.reply("GetTotalHonor", "5000000000");
    game.signInAsGuest();

    game.network.reply("GetTotalHonor", "plenty");
    // The failed read must leave the earlier total in place and still release the loading flag.
    EXPECT_THROW(game.await(game.get<LeaderBoard>().getTotalHonor()), ReadError);

    EXPECT_EQ(game.get<LeaderBoard>().totalHonor, 5'000'000'000);
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
}

// The counted level is 1 plus the thresholds passed: 1700 passes 500 and 1680 and gives 3. The
// stepped level goes from 1 straight to 3 at the first threshold, so 1700 gives 4. A score equal
// to a threshold counts for the own row alone, which is why 500 is level 2 in the own row and
// level 1 in the season's list.
TEST(RankingLevels, TheBoardsCountDifferentlyAndOnlyTheOwnRowCountsAnEqualScore) {
    constexpr std::array thresholds{500, 1680, 3000};
    const struct {
        double score;
        int seasonOwn, seasonRow, tavernOwn, tavernRow;
    } cases[]{
        {499, 1, 1, 1, 1}, {500, 2, 1, 3, 1}, {501, 2, 2, 3, 3}, {1700, 3, 3, 4, 4}, {3000, 4, 3, 5, 4}};
    for (const auto& test : cases) {
        EXPECT_EQ(countedLevel(test.score, thresholds, Reach::AtThreshold), test.seasonOwn) << test.score;
        EXPECT_EQ(countedLevel(test.score, thresholds, Reach::AboveThreshold), test.seasonRow) << test.score;
        EXPECT_EQ(steppedLevel(test.score, thresholds, Reach::AtThreshold), test.tavernOwn) << test.score;
        EXPECT_EQ(steppedLevel(test.score, thresholds, Reach::AboveThreshold), test.tavernRow) << test.score;
    }
}

/// Alice looks at the boards. Bob has a profile, and Carol has none.
class Rankings : public testing::Test {
protected:
    Rankings() {
        game.signInWithWallet("alice.wam");
        bob.signInWithWallet("bob.wam");
        carol.signInWithWallet("carol.wam");
        // The number after the semicolon picks the colour, and 5 is drawn as #FF7F50 in the rows
        // below.
        bob.send("ChangeNameColor", "newName", "Bob the Bold;5");
        bob.send("ChangeAvatar", "avatarID", 7);
        bob.setGold(hundredths(5000));
    }

    static void setScore(TestGame& player, std::string_view board, int score) {
        // Scores can only be added to here, so the difference is added: a player with 1 point gets
        // 499 to reach 500, or -1 to reach 0.
        player.inspect([&](Call& call) { call.addScore(board, score - call.score(board, call.player())); });
    }

    static std::vector<std::string> rowsOf(const Ranking& board) {
        std::vector<std::string> rows;
        // Gives position, avatar, name and honour, with an empty part where the row shows nothing.
        for (const RankingRow& row : board.rankingObj) {
            rows.push_back(fmt::format("{}|{}|{}|{}", row.position.text(), row.avatar.picture(),
                                       drawnName(row.userName), row.honor.text()));
        }
        return rows;
    }

    static std::string ownRowOf(const Ranking& board) {
        return fmt::format("{}|{}|{}", board.actualPosition.text(), drawnName(board.actualUserName),
                           board.actualHonor.text());
    }

    TestWorld world;
    TestGame game{world};
    TestGame bob{world};
    TestGame carol{world};
    LeaderBoard& season = game.get<LeaderBoard>();
    TavernLeaderboard& tavern = game.get<TavernLeaderboard>();
    CF_Leaderboard& teams = game.get<CF_Leaderboard>();
    CF_Events& event = game.get<CF_Events>();
};

TEST_F(Rankings, TheSeasonListsThoseWithHonourOnceAndAnewAtEachOpening) {
    setScore(game, seasonBoardId, 500);
    setScore(bob, seasonBoardId, 1700);
    // Takes away the point from signing in, since a score of 0 keeps a player off the list.
    setScore(carol, seasonBoardId, 0);
    game.tap("MenuActive", "Ranking");

    EXPECT_THAT(
        rowsOf(season),
        ElementsAre("1|avatar/7|<color=#FF7F50>Bob the Bold</color>|Lvl 3: <color=#BC8252> 1700</color>",
                    "2||alice.wam|Lvl 1: <color=#BC8252> 500</color>"));
    // The same 500 is level 1 in the list above and level 2 here, as only the own row counts a
    // score equal to the threshold.
    EXPECT_EQ(ownRowOf(season), "2|alice.wam|Lvl 2: <color=#BC8252> 500</color>");
    EXPECT_EQ(season.totalHonorText.text(), "2200");
    EXPECT_EQ(season.totalOzmarText.text(), "10220");

    // A change while the board is open must not reach it. Closing clears the rows, and the next
    // opening reads all three players.
    setScore(carol, seasonBoardId, 9000);
    game.advance(3s);
    EXPECT_EQ(season.rankingObj.size(), 2);
    season.closeButton();
    game.tap("MenuActive", "Close");
    EXPECT_TRUE(season.rankingObj.empty());
    game.tap("MenuActive", "Ranking");
    // Ends the test on a wrong size, since the next line reads the first row.
    ASSERT_EQ(season.rankingObj.size(), 3);
    EXPECT_EQ(drawnName(season.rankingObj[0].userName), "carol.wam");
}

TEST_F(Rankings, TheTavernRanksByGoldStakedAndEntersAnIdlePlayerInTheSeason) {
    // The stakes count, whether won or lost: 1000 + 700 = 1700 for Bob and 500 for Carol.
    bob.send("RollRoulette_1000", "initialAngle", "0");
    bob.send("RollDice_OddEven", "inputRollDice", "1;700");
    carol.send("RollRoulette_500", "initialAngle", "0");
    setScore(game, seasonBoardId, 0);
    // A leftover value that the opening must replace with Alice's tavern score of 0.
    game.get<Player>().GamePlayerData.CurrentHonor = 40;
    game.tap("MenuActive", "Tavern");
    game.tap("Tavern", "showRanking");

    EXPECT_THAT(
        rowsOf(tavern),
        ElementsAre("1|avatar/7|<color=#FF7F50>Bob the Bold</color>|Lvl 4: <color=#BC8252> 1700</color>",
                    "2||carol.wam|Lvl 1: <color=#BC8252> 500</color>"));
    // Alice has staked nothing and is not listed, so her place is the one after the two rows.
    EXPECT_EQ(ownRowOf(tavern), "3|alice.wam|Lvl 1: <color=#BC8252> 0</color>");
    EXPECT_EQ(tavern.totalOzmarText.text(), "1110");
    EXPECT_EQ(game.get<Player>().GamePlayerData.CurrentHonor, 0);
    // Opening the tavern's board has given her the season's first point, up from the 0 set above.
    game.inspect([](Call& call) { EXPECT_EQ(call.score(seasonBoardId, call.player()), 1); });
}

TEST_F(Rankings, TheOwnRowIsDrawnWhenItsEntryArrivesAfterThePage) {
    setScore(game, tavernBoardId, 500);
    // Holds back the own entry alone, so the list is drawn while the own row is still blank.
    game.network.delay("/v1/leaderboards/Tavern_827/own", 3s);
    game.tap("MenuActive", "Tavern");
    game.tap("Tavern", "showRanking");
    EXPECT_EQ(tavern.rankingObj.size(), 1);
    EXPECT_EQ(ownRowOf(tavern), "||");

    game.advance(3s);
    EXPECT_EQ(ownRowOf(tavern), "1|alice.wam|Lvl 3: <color=#BC8252> 500</color>");
}

TEST_F(Rankings, ThePoolIsTheWholePartOfAQuotedNumberAndWithoutOneNoRowsAreDrawn) {
    // The body is a JSON string that holds a quoted number. The fraction is dropped, and the whole
    // part needs more than 32 bits.
    game.network.reply("GetPool", R"({"statusCode":200,"body":"\"5000000000.56\""})");
    game.await(season.getPool());
    EXPECT_EQ(season.totalOZMAR, 5'000'000'000);

    // Without the inner quotes the pool cannot be read, and the opening stops before it draws
    // rows.
    game.network.reply("GetPool", R"({"statusCode":200,"body":"12"})");
    game.tap("MenuActive", "Ranking");
    EXPECT_TRUE(game.errorPanel().starts_with("Exception: "));
    EXPECT_TRUE(season.rankingObj.empty());
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
}

TEST_F(Rankings, TheSeasonCountsDownToItsEnd) {
    // Hours run past 24 without turning into days, and the half second is dropped: 100h and 1.5s
    // show as 100:00:01.
    game.get<Player>().endSeason = game.clock.now() + 100h + 1500ms;
    game.tap("MenuActive", "Ranking");
    EXPECT_EQ(season.SeasonFinish.text(), "Season Ends: <color=#DDC6AB> 100:00:01 </color>");

    // Less than a whole second counts as the end.
    game.get<Player>().endSeason = game.clock.now() + 999ms;
    game.frame();
    EXPECT_EQ(season.SeasonFinish.text(), "Season has finished");
}

TEST_F(Rankings, TheTeamEventListsItsPlayersAndTheWindowsThatEachTeamWon) {
    // Carol's -1 keeps her off the list but still uses up place 2, so Alice is drawn as 3. The
    // last id belongs to no known player, and its row has neither name nor avatar.
    event.teams.Players = {{bob.playerId(), "A", 90},
                           {carol.playerId(), "B", -1},
                           {game.playerId(), "B", 40},
                           {"stranger", "A", 0}};
    // Windows won are counted, not points: A wins 5:1 and 2:1, B wins 0:3, and the 4:4 counts for
    // neither. That makes 2 to 1 and a bar at 2/3.
    for (const auto& [a, b] : {std::pair{5, 1}, {2, 1}, {0, 3}, {4, 4}}) {
        event.missions.Missions.push_back({.EndsAtUtc = game.clock.now() - 1h, .PointsA = a, .PointsB = b});
    }
    game.tap("MenuActive", "Ranking");
    game.tap("LeaderBoard", "openEventLeaderboard");

    EXPECT_FALSE(season.active());
    EXPECT_THAT(
        rowsOf(teams),
        ElementsAre("1|avatar/7|<color=#FF7F50>Bob the Bold</color>|Team A: <color=#BC8252>90</color>",
                    "3||alice.wam|Team B: <color=#BC8252>40</color>",
                    "4|||Team A: <color=#BC8252>0</color>"));
    EXPECT_EQ(ownRowOf(teams), "3|alice.wam|Team B: <color=#BC8252>40</color>");
    EXPECT_EQ(teams.teamScores.pointsAText.text(), "Team A: 2");
    EXPECT_EQ(teams.teamScores.pointsBText.text(), "Team B: 1");
    EXPECT_FLOAT_EQ(teams.teamScores.targetFraction.value(), 2.0F / 3);

    // Going back and forth between the boards must use what is already loaded, and must not add
    // the three rows a second time.
    game.network.sent.clear();
    game.tap("CF_Leaderboard", "openSeasonLeaderboard");
    game.tap("LeaderBoard", "openEventLeaderboard");
    EXPECT_TRUE(game.network.sent.empty());
    EXPECT_EQ(teams.rankingObj.size(), 3);
}

TEST_F(Rankings, WithNoTeamEventItsBoardIsEmptyAndEven) {
    game.tap("MenuActive", "Ranking");
    game.tap("LeaderBoard", "openEventLeaderboard");

    EXPECT_TRUE(teams.rankingObj.empty());
    // Without an event there is no team letter to show, and the bar rests in the middle.
    EXPECT_EQ(ownRowOf(teams), "1|alice.wam|Team : <color=#BC8252>0</color>");
    EXPECT_EQ(teams.EventFinish.text(), "Event has finished");
    EXPECT_EQ(teams.teamScores.targetFraction.value(), 0.5F);
}

TEST_F(Rankings, ThePrizeListNamesTheSeasonsOzmarOrTheRunningEventsHero) {
    const auto prizesOf = [&](const char* board) {
        game.tap(board, "openPrizes");
        const auto& lines = game.get<Prizes>().textPrizes;
        // The first and the fifth line stand for the whole list, from Legendary to Common.
        const std::string ends = lines[0].text() + '|' + lines[4].text();
        game.tap(board, "closePrizes");
        return ends;
    };
    const auto named = [](const char* name) {
        return fmt::format("<color=#D2C537>Legendary</color> {0}|<color=#AB8732>Common</color> {0}", name);
    };
    // The skips add up, so the checks fall on days 0, 4, 17 and 22 after the start.
    const auto skipDays = [&](int days) { game.skip(days * 24h); };

    // No event is running yet, so the lines are blank.
    EXPECT_EQ(prizesOf("CF_Leaderboard"), "|");
    skipDays(4);
    EXPECT_EQ(prizesOf("CF_Leaderboard"), named("Harald"));
    EXPECT_EQ(prizesOf("TavernLeaderboard"), named("Isis"));
    skipDays(13);
    EXPECT_EQ(prizesOf("CF_Leaderboard"), named("Ragnar"));
    EXPECT_EQ(prizesOf("LeaderBoard"), named("Isis"));
    skipDays(5);
    EXPECT_EQ(prizesOf("CF_Leaderboard"), named("Isis"));
}

} // namespace
} // namespace orvanta
