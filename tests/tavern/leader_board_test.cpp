#include "session/player.h"
#include "session/resources.h"
#include "support/test_game.h"
#include "tavern/leader_board.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

const std::string ownEntry = "/v1/leaderboards/GlobalRank_1/own";

TEST(SeasonRanking, ANewcomerGetsOnePointAndTheTotalCountsEveryonesSeasonScore) {
    TestWorld world;
    TestGame veteran{world};
    TestGame newcomer{world};
    veteran.signInAsGuest();
    newcomer.signInAsGuest();
    veteran.inspect([](Call& call) {
        call.addScore(seasonBoardId, 1249);
        call.addScore(tavernBoardId, 77);
    });

    veteran.restart();
    veteran.signInAsGuest();
    auto& board = veteran.get<LeaderBoard>();
    board.GetPlayerScore();
    veteran.frame();

    EXPECT_EQ(board.totalHonor, 1251);
    EXPECT_EQ(board.currentScoreData->playerId, veteran.playerId());
    EXPECT_EQ(board.currentScoreData->rank, 0);
    EXPECT_EQ(veteran.get<Player>().GamePlayerData.TotalHonor, 1250);
}

TEST(SeasonRanking, TheLoadNeitherWaitsForItNorStopsWhenItFails) {
    TestGame game;
    game.network.delay("/v1/leaderboards/GlobalRank_1/scores", 5s);
    game.network.delay(ownEntry, 5s);
    game.network.disconnect(ownEntry);

    game.signInAsGuest();
    EXPECT_EQ(game.errorPanel(), "");

    game.advance(5s);
    EXPECT_TRUE(game.errorPanel().starts_with("Exception: "));
    EXPECT_FALSE(game.get<LeaderBoard>().currentScoreData);
}

TEST(SeasonRanking, TheTotalHasSixtyFourBitsAndOutlivesAnUnreadableReply) {
    TestGame game;
    game.network.reply("GetTotalHonor", "5000000000");
    game.signInAsGuest();

    game.network.reply("GetTotalHonor", "plenty");
    EXPECT_THROW(game.await(game.get<LeaderBoard>().getTotalHonor()), ReadError);

    EXPECT_EQ(game.get<LeaderBoard>().totalHonor, 5'000'000'000);
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
}

} // namespace
} // namespace orvanta
