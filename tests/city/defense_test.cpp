/*
 * Checks how the game loads, keeps and refreshes the defense week, against a scripted network and
 * a clock that the tests move. The fixture signs in as a guest first; a test then asks for the
 * week with GetCurrentAttack, or lets the clock reach the weekly attack, and reads the outcome
 * from Defense. The timing tests start 39 hours before that attack.
 */
#include "backend/chain.h"
#include "backend/collection/assets.h"
#include "city/defense.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DefenseTest : public testing::Test {
protected:
    DefenseTest() { game.signInAsGuest(); }

    // The canned troops add up to 10 + 5 = 15, the figure that the tests subtract from the hero's
    // size.
    void loadWeekLedBy(const std::string& heroId) {
        game.network.reply("GetCurrentAttack", R"({"DefenseData":{"HeroeSet":true,"HeroeID":")" + heroId +
                                                   R"(","QuantityTypeTroops":[10,0,0,0,0,0,0,0,0,5]}})");
        game.await(defense.GetCurrentAttack());
    }

    TestGame game;
    Defense& defense = game.get<Defense>();
};

TEST_F(DefenseTest, EachWeekBringsItsOwnAttack) {
    const std::string reply = game.send("GetCurrentAttack");
    EXPECT_THAT(
        reply,
        StartsWith(R"({"DefenseData":{"CurrentWeek":"2025-12-31","CurrentLevel":1,"CostNeeded":300,)"
                   R"("Difficult":12,"QuantityRessSaved":0,"HonorReduced":30,"CurrentSuccess":0,)"
                   R"("IsIncreasedChance":false,"QuantityTypeTroops":[0,0,0,0,0,0,0,0,0,0],)"
                   R"("HeroeID":"","HeroeSet":false},"HistoryWall":{"HistoryWall":[{"CurrentWeek":"",)"));
    EXPECT_THAT(reply, HasSubstr(R"("LevelReached":[0,0,0,0,0,0,0,0,0,0],"BuildingsReduced":[[99,99,99],)"));

    game.skip(48h);
    game.await(defense.GetCurrentAttack());
    EXPECT_EQ(defense.GameDefenseData.value().DefenseData.CurrentWeek, "2026-01-07");
}

TEST_F(DefenseTest, TheCommittedHeroHasRoomForTheRestOfItsArmy) {
    std::string hero;
    game.arrange([&](Call& call) {
        hero =
            mintAsset(call,
                      {.kind = AssetKind::Hero, .name = "Keops", .rarity = "Rare", .owner = accountOf(call)})
                .id;
        grantExperience(call, hero, 33'000);
    });
    loadWeekLedBy(hero);
    EXPECT_EQ(defense.currentHeroeLevelSelected, 5);
    EXPECT_EQ(defense.currentHeroeSizeSelected, 42 - 15);

    // An id that matches no hero leaves the earlier selection in place.
    loadWeekLedBy("nobody");
    EXPECT_EQ(defense.currentHeroeNameSelected, "Keops");

    // Id 0 selects the General, whose ten places minus fifteen troops give -5: the size is not
    // held at zero.
    loadWeekLedBy("0");
    EXPECT_EQ(defense.currentHeroeNameSelected, "General");
    EXPECT_EQ(defense.currentHeroeSizeSelected, 10 - 15);
}

TEST_F(DefenseTest, ACallWithoutAReplyKeepsTheWeek) {
    game.network.refuse("GetCurrentAttack", 500);
    game.network.reply("SaveRessources", "");
    game.network.reply("AddTroops", "");
    game.await(defense.GetCurrentAttack());
    game.await(defense.SaveRessources({1, 0, 0, 0}));
    game.await(defense.AddTroops(std::vector<int>(10), "0"));
    EXPECT_EQ(defense.GameDefenseData.value().DefenseData.CostNeeded, 300);
}

TEST_F(DefenseTest, AnOpenGameLoadsTheNewWeekOnceInARun) {
    game.network.sent.clear();
    // This stops 1.5 seconds before the attack, too early for a request; one second later the new
    // week is already loaded.
    game.skip(39h - 1500ms);
    EXPECT_EQ(game.network.count("GetCurrentAttack"), 0);
    game.skip(1s);
    EXPECT_EQ(defense.week()->CurrentWeek, "2026-01-07");
    game.skip(1s);
    // A week on, the clock stands just past the next attack, yet the count stays at one.
    game.skip(7 * 24h);
    EXPECT_EQ(game.network.count("GetCurrentAttack"), 1);
    game.await(defense.GetCurrentAttack());
    EXPECT_EQ(defense.GameDefenseData->HistoryWall.HistoryWall[2].CurrentWeek, "")
        << "Two attacks have come.";
}

TEST_F(DefenseTest, TheRefreshComesOnlyWithinASecondOfTheAttack) {
    game.network.sent.clear();
    game.skip(39h + 1s);
    EXPECT_EQ(game.network.count("GetCurrentAttack"), 0);
    // The jump above overshot the first attack by a second and missed it; this one lands half a
    // second after the next.
    game.skip(7 * 24h - 500ms);
    EXPECT_EQ(game.network.count("GetCurrentAttack"), 1);
}

} // namespace
} // namespace orvanta
