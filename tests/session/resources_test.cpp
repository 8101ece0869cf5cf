/*
 * Checks what the resource bar, the balance and the profile strip show in a game whose clock and
 * network the tests drive. The rule functions are checked alone with small tables of inputs.
 * Everything else goes through ResourcesTest, which signs a guest in and holds references into
 * that one game. A test first puts a snapshot, a balance or a prepared reply in place, then moves
 * the clock, draws a frame or awaits a call, and reads the texts and amounts last, since they
 * follow from that step.
 */
#include "backend/town.h"
#include "collection/inventory.h"
#include "session/player.h"
#include "session/resources.h"
#include "session/screens/session_pop_up.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

// The table matches value / (1 + bonus / 100) cut to a whole number: 3600 / 1.1 = 3272.7 gives
// 3272. Exact arithmetic would give 30 and 60 for 33 and 66, so 29 and 59 pin the rounding of
// float. 16777217 is 2^24 + 1, the first whole number that a float cannot hold, and a bonus of
// -100 makes the divisor zero.
TEST(SessionRules, ModifiedBonusKeepsItsSinglePrecisionResults) {
    // Also gives the lowest int as -most - 1, because most + 1 would overflow before the sign was
    // applied.
    constexpr int most = std::numeric_limits<int>::max();
    const int cases[][3] = {{3600, 10, 3272},
                            {33, 10, 29},
                            {66, 10, 59},
                            {100, 25, 80},
                            {86400, 15, 75130},
                            {1, 1, 0},
                            {10, -50, 20},
                            {1000, -150, -2000},
                            {most, 0, most},
                            {0, -100, 0},
                            {16777217, 0, 16777216},
                            {3600, -100, -most - 1}};
    for (const auto& [value, bonus, result] : cases)
        EXPECT_EQ(CalculateModifiedBonus(value, bonus), result) << value;
}

// Hours may grow past two digits: 360000 / 3600 = 100. A time below zero shows as zero.
TEST(SessionRules, CountdownsAreNeitherCappedNorNegative) {
    const std::pair<int, const char*> cases[] = {
        {-5, "00:00:00"}, {9, "00:00:09"}, {3599, "00:59:59"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(convertToHHMMSS(seconds), text);
}

// The first result is cut to exactly the 500 of the limit. The second starts at 620, already above
// it, and must neither grow nor be cut down.
TEST(SessionRules, ProductionFillsTheWarehouseAndLeavesASurplusAlone) {
    EXPECT_EQ(produceOneSecond(499.5F, 18, 500), 500);
    EXPECT_EQ(produce(620, 18, 500, 60), 620);
}

struct ResourcesTest : testing::Test {
    ResourcesTest() { game.signInAsGuest(); }

    // The parts are spliced in after the first member, so a text that is not empty must begin with
    // a comma.
    void applySnapshot(const std::string& parts) {
        resources.updateAllData(fromJson<TotalPlayerDataJson>(R"({"TotalDataResearch":{})" + parts + "}"));
    }

    TestGame game;
    // Members are initialised in the order of their declaration, so game has to stand above the
    // references taken from it.
    Resources& resources = game.get<Resources>();
    Player& player = game.get<Player>();
};

TEST_F(ResourcesTest, TheBarFollowsWholeSeconds) {
    game.setGold(123456);
    applySnapshot(R"(,"Resources":{"ResourcesValue":[0,100,0,0],"TotalPoblation":45,"WarehouseSize":500},
        "Bonus":{"TotalBonus":[0,10]},"Building":{"Buildings":[{"BuildingLevel":5}]})");
    // Less than a second has gone by, so nothing is produced yet, but the 0.9 s still count
    // towards the next step.
    game.skip(900ms);
    EXPECT_EQ(resources.amount(Resource::IRON), 100);
    // 0.9 + 2.8 = 3.7 s, of which three whole seconds count: 3 * 30.8 / 60 = 1.54 on top of the
    // 100.
    game.skip(2800ms);
    EXPECT_EQ(resources.textValue[Resource::IRON].text(), "<color=#F8913F>101.54</color> / 500");
    EXPECT_EQ(resources.ratioValue[0].text(), "30.8 / min");
    EXPECT_EQ(resources.textValue[Resource::GOLD].text(), "1234.56");
    EXPECT_EQ(resources.textValue[4].text(), "<color=#F8913F>0</color> / 45");
    EXPECT_EQ(resources.amount(Resource::WOOD), 0) << "the snapshot has no sawmill";
    // The 0.7 s left over are not carried on: with them, 0.7 + 0.9 would make a further second and
    // about 102.05.
    game.skip(900ms);
    EXPECT_NEAR(resources.amount(Resource::IRON), 101.54, 0.01) << "the fraction was dropped";
}

TEST_F(ResourcesTest, AfterAClockPutBackTheBarAndTheBackEndProduceFromTheRealTime) {
    game.clock.advance(24h);
    // Lets the game run once at the later time, so that the calendar then falls behind a moment it
    // has seen.
    game.frame();
    game.arrange([](Call& call) { town(call).Resources.ResourcesValue = {0, 0, 0, 0}; });
    game.clock.putCalendarBack(24h);
    game.arrange([](Call&) {});
    // Ten minutes at 12 give 120. The tolerance of 0.5 leaves room for the one lost second, which
    // is worth 0.2.
    game.advance(10min);
    // 12 a minute from the real time, but for the second in which the clock went back.
    EXPECT_NEAR(resources.amount(Resource::IRON), 120, 0.5);
    game.arrange([](Call&) {});
    EXPECT_NEAR(resources.amount(Resource::IRON), 120, 0.01) << "the back end agrees";
    game.inspect([&](Call& call) { EXPECT_EQ(town(call).LastConnection, game.clock.now()); });
}

TEST_F(ResourcesTest, TheBarsGoldFollowsTheBalanceWithinTheSecond) {
    game.frame();
    resources.currentPlayerBalance.Balance = 98765;
    game.frame();
    EXPECT_EQ(resources.textValue[Resource::GOLD].text(), "987.65");
}

TEST_F(ResourcesTest, AnEmptySnapshotIsDrawnWithoutFailing) {
    applySnapshot("");
    // Three seconds let production run on the absent data as well, not just the first drawing.
    game.advance(3s);
    EXPECT_EQ(game.errorPanel(), "");
    EXPECT_EQ(player.expSlider.value(), 0);
}

// The balance is in hundredths and the price in whole gold: 1234 needs 123400 of the 123456, while
// 1235 would need 123500.
TEST_F(ResourcesTest, GoldChecksCannotOverflow) {
    game.setGold(123456);
    EXPECT_TRUE(resources.canAfford(1234));
    EXPECT_FALSE(resources.canAfford(1235));
    EXPECT_FALSE(resources.canAfford(42949673)) << "a hundred times this wraps to 4 in 32 bits";
}

TEST_F(ResourcesTest, TheInventoryIsRefreshedEveryTwoMinutesEvenAfterAPause) {
    game.network.sent.clear();
    game.skip(119s);
    EXPECT_EQ(game.network.count("UpdateInventoryData"), 0);
    // The refresh comes late, at 124 s, and the next two minutes run from there. So none is due at
    // 243 s, although 240 s have passed.
    game.skip(5s);
    game.skip(119s);
    EXPECT_EQ(game.network.count("UpdateInventoryData"), 1);
}

TEST_F(ResourcesTest, TheDirectBalanceOperationsSpeakTheirFormats) {
    // The balance is read from inside content, and the list among the headers must not disturb the
    // reading.
    game.network.reply("AnalizeData", R"({"content":{"balance":700},"headers":{"a":[1]}})");
    game.network.reply("LoadValuesPool", "ok");
    game.await(resources.increasePlayerBalance2(3));
    game.await(resources.LoadValuesPool(0.5F, 2, 30.8F));
    EXPECT_EQ(resources.currentPlayerBalance.Balance, 700);
    EXPECT_EQ(game.network.lastBody("AnalizeData"), R"({"foodValue":21})");
    EXPECT_EQ(game.network.lastBody("LoadValuesPool"), R"({"valuesPool":"0.5;2;30.8"})");
}

TEST_F(ResourcesTest, TheStripShowsTheProfileAndNothingForNumbersOutOfRange) {
    EXPECT_EQ(drawnName(player.PlayerText), player.WaxName);
    game.setGold(hundredths(100'000));
    game.await(player.ChangeNameColor("Falcon", 2));
    game.await(player.ChangeAvatar(28));
    EXPECT_EQ(game.network.lastBody("ChangeNameColor"), R"({"newName":"Falcon;2"})");
    EXPECT_EQ(drawnName(player.PlayerText), "<color=#FF0000>Falcon</color>");
    EXPECT_EQ(player.currentAvatar.picture(), "avatar/28");
    EXPECT_EQ(resources.currentPlayerBalance.Balance, game.gold());

    // Loaded straight into the player, so both numbers reach the drawing as they are: 31 leaves
    // the name without a colour tag and -1 gives no picture.
    player.loadProfileConfig({.Name = "Falcon", .Color = 31, .Avatar = -1});
    game.frame();
    EXPECT_EQ(drawnName(player.PlayerText), "Falcon");
    EXPECT_EQ(player.currentAvatar.picture(), "");
}

TEST_F(ResourcesTest, OnlyTheReplyZeroHoldsTheSessionAndAnyOtherSaysItIsInUse) {
    // The reply is compared as text: "00" and "+0" also read as the number zero, yet do not hold
    // the session.
    const std::pair<const char*, bool> cases[] = {{"0", true},     {"00", false}, {" 0", false},
                                                  {"+0", false},   {"0 ", false}, {"1", false},
                                                  {"taken", false}};
    for (const auto& [reply, held] : cases) {
        SCOPED_TRACE(reply);
        game.network.reply("VerifyID", reply);
        EXPECT_EQ(game.await(resources.holdsSession()), held);
        EXPECT_EQ(game.get<SessionPopUp>().active(), !held);
        EXPECT_EQ(game.errorPanel(), "");
        EXPECT_EQ(game.timesLogged(fmt::format("SESSION VERIFY: {}", reply)), 1);
        // One game serves all the cases, so a pop-up left open by "00" would pass for the one that
        // the next case must open.
        game.get<SessionPopUp>().hide();
        game.log.clear();
    }
}

TEST_F(ResourcesTest, BadProfileRepliesChangeNothingAndLowerTheOverlay) {
    // A lone brace is broken JSON, so the reading throws, and loadingFlag must come down on that
    // path too.
    game.network.reply("ChangeColor", "{");
    EXPECT_THROW(game.await(player.ChangeColor(3)), ReadError);
    EXPECT_FALSE(resources.loadingFlag);

    const Instant endSeason = player.endSeason;
    game.network.reply("GetEndOfSeasonCode", "2025-12-31 23:59:59");
    EXPECT_THROW(game.await(player.getEndDateSeason()), ReadError);
    EXPECT_EQ(player.endSeason, endSeason);

    // The single element is a mark to look for afterwards. Unlike the two replies above, this one
    // raises no error and must leave the list as it was.
    game.get<Inventory>().totalStickers.resize(1);
    game.network.reply("UpdateInventoryData", "0");
    game.await(player.getInventory());
    EXPECT_EQ(game.get<Inventory>().totalStickers.size(), 1);
}

} // namespace
} // namespace orvanta
