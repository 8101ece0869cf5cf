/*
 * Checks the referral program from both sides: one player enters another's code, and the code's
 * owner then claims a share of what that player spends. Tests with two players put both games into
 * one world, so they share a back end and a clock, and a skip in either game moves time for both.
 * Entering a code, earning from it and claiming each have their own time limit, which is why many
 * steps are skips to just before or just after a boundary. Direct requests check that the back end
 * enforces the rules without help from the screens.
 */
#include "backend/economy/referrals.h"
#include "economy/referral_program.h"
#include "economy/screens/referal_board.h"
#include "missions/rules.h"
#include "session/resources.h"
#include "session/screens/session_pop_up.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(Referrals, EveryPlayerKeepsACodeOfTheirOwn) {
    TestWorld world;
    TestGame ana{world};
    TestGame ben{world};
    ana.signInAsGuest();
    ben.signInAsGuest();
    const std::string code = ana.get<ReferralProgram>().userReferralCode;
    EXPECT_NE(code, ben.get<ReferralProgram>().userReferralCode);
    // The lookup runs in Ben's call but finds Ana's entry, since the code book is shared by all
    // players and keyed by the code.
    ben.inspect([&](Call& call) { EXPECT_EQ(call.shared<ReferralCodeBook>(code).owner, ana.playerId()); });

    // Three days away must change neither the code nor the registration date, which stays at the
    // moment of the first sign-in.
    ana.restart(72h);
    ana.signInAsGuest();

    EXPECT_EQ(ana.get<ReferralProgram>().dateRegisteredUser, SimulatedClock::epoch);
    EXPECT_EQ(ana.send("GetReferalCode"),
              R"({"code":"200","referral_code":")" + code +
                  R"(","date_register":"2026-01-05T09:00:00Z",)"
                  R"("referral_set":false,"referral_set_code":"","referred_users":null})");
}

TEST(Referrals, TheLoadSendsWhateverIsKnownOfTheAddress) {
    TestGame game;
    // Each start-up looks up the address anew, and the body of the referral request shows what was
    // known of it when the request went out.
    const auto sentAtStartUp = [&] {
        game.restart();
        game.signInAsGuest();
        return game.network.lastBody("GetReferalCode");
    };
    EXPECT_EQ(sentAtStartUp(), R"({"currentIp":"127.0.0.1"})");
    const auto lookup = std::ranges::find(game.network.sent, "/address", &FakeNetwork::Sent::route);
    EXPECT_EQ(lookup->request.url, "http://127.0.0.1:1/address?format=text");

    // A lookup that failed gives an empty string, while one that has not answered yet gives null.
    // Neither keeps the referral request from being sent or shows the player an error.
    game.network.refuse("/address", 500);
    EXPECT_EQ(sentAtStartUp(), R"({"currentIp":""})");

    game.network.delay("/address", 5s);
    EXPECT_EQ(sentAtStartUp(), R"({"currentIp":null})");
    EXPECT_EQ(game.errorPanel(), "");
}

TEST(Referrals, OnlyAReadableSuccessChangesTheState) {
    TestGame game;
    game.network.reply("GetReferalCode",
                       R"({"status":"OK","code":"200","referral_code":"MINE","referral_set":true,)"
                       R"("referral_set_code":"THEIRS","date_register":"2026-01-05T11:00:00+02:00"})");
    game.signInAsGuest();
    auto& referrals = game.get<ReferralProgram>();

    game.network.reply("GetReferalCode", R"({"code":"404","referral_code":"OTHER"})");
    game.await(referrals.GetReferralCode());
    // The code in this reply is readable and only the date is not. The whole reply has to be read
    // before anything is stored, or OTHER would replace MINE ahead of the exception.
    game.network.reply("GetReferalCode", R"({"code":"200","referral_code":"OTHER","date_register":"soon"})");
    EXPECT_THROW(game.await(referrals.GetReferralCode()), ReadError);

    EXPECT_EQ(referrals.userReferralCode, "MINE");
    EXPECT_EQ(referrals.userReferralSetCode, "THEIRS");
    EXPECT_TRUE(referrals.isReferralSet);
    EXPECT_EQ(referrals.dateRegisteredUser, SimulatedClock::epoch);
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
}

TEST(Referrals, TheMarkBlinksForTwoDaysAndTheEntryIsOpenForFive) {
    TestGame game;
    // Nine hours ahead of UTC, an age computed from local time would be wrong, and the limits
    // below would be missed.
    game.clock.offset = 9h;
    const Panel& mark = game.get<ReferralProgram>().notificationRef;
    const ReferalBoard& board = game.get<ReferalBoard>();
    EXPECT_FALSE(mark.active());
    game.signInAsGuest();
    game.tap("MenuActive", "ReferalProgram");

    // The waits add up. The mark is lit for the first half second and dark at 500 ms; after 47
    // more hours it is lit again. At 48 h and 500 ms the two days are over, and another half
    // second must not light it. The pair's type is spelled out because the waits come in different
    // units.
    for (const auto& [wait, shown] : {std::pair<Duration, bool>{0s, true},
                                      {499ms, true},
                                      {1ms, false},
                                      {47h, true},
                                      {1h, false},
                                      {500ms, false}}) {
        game.skip(wait);
        EXPECT_EQ(mark.active(), shown) << wait.count();
    }

    // So far 48 h and 1 s have passed, so this skip lands on exactly 120 h. The fifth day includes
    // its last moment, and one second later the entry is gone.
    game.skip(72h - 1s);
    EXPECT_TRUE(board.referalInputCode.active());
    game.skip(1s);
    EXPECT_FALSE(board.referalInputCode.active());
}

// Two signed-in players in one world. The world is declared before the games that refer to it, so
// it is built first and destroyed last.
struct TwoFriends : testing::Test {
    TwoFriends() {
        ana.signInAsGuest();
        ben.signInAsGuest();
    }

    static std::string codeOf(TestGame& game) { return game.get<ReferralProgram>().userReferralCode; }

    // Opens the board from the menu to bring its rows up to date and closes it again, so that
    // every call starts from the menu. The rows can still be read and their claim buttons tapped
    // afterwards.
    ReferalBoard& reopenBoard() {
        ana.tap("MenuActive", "ReferalProgram");
        ana.tap("ReferalBoard", "closeButton");
        return ana.get<ReferalBoard>();
    }

    /// A charge for a reason of the game's, or for one that the back end does not count as spending.
    void benSpends(int gold, std::string_view reason = "Chest") {
        ben.inspect([&](Call& call) { call.charge(hundredths(gold), reason); });
    }

    /// The least honour that the program counts as level 5.
    void benReachesLevelFive() {
        ben.inspect([](Call& call) {
            // Scores can only be added to here, so the step is the target less what Ben already
            // has. The extra 1 is needed because a score equal to a threshold does not pass it.
            call.addScore(seasonBoardId,
                          levelTables().honorToPass(2) + 1 - call.score(seasonBoardId, call.player()));
        });
    }

    TestWorld world;
    TestGame ana{world};
    TestGame ben{world};
};

TEST_F(TwoFriends, OneEntersTheCodeAndTheOtherClaimsAShareOfWhatTheySpend) {
    ben.tap("MenuActive", "ReferalProgram");
    auto& entry = ben.get<ReferalBoard>();
    EXPECT_FALSE(entry.applyReferalButton.active());
    entry.input.setText(codeOf(ben));
    ben.tap("ReferalBoard", "ApplyReferralCode");
    // The player's own code is caught before the confirmation opens. An unknown code can only be
    // refused by the back end, so that error appears after confirming.
    EXPECT_EQ(ben.errorMenu(), "Referral Code: The referral code can't be the same than your referral code");
    EXPECT_FALSE(entry.confirmMenu.active());

    entry.input.setText("MISTYPED");
    ben.tap("ReferalBoard", "ApplyReferralCode");
    ben.tap("ReferalBoard", "ConfirmReferralCode");
    EXPECT_EQ(ben.errorMenu(), "Referral Code: No player has this referral code.");
    EXPECT_EQ(ben.errorPanel(), "");
    EXPECT_FALSE(entry.confirmMenu.active());

    // Spent before the code is entered, so it must not count. The second that follows separates
    // this charge from the moment of entry.
    benSpends(100);
    ben.skip(1s);
    entry.input.setText(codeOf(ana));
    ben.tap("ReferalBoard", "ApplyReferralCode");
    ben.tap("ReferalBoard", "ConfirmReferralCode");
    EXPECT_EQ(entry.referalAlreadySetCode.text(), codeOf(ana));
    EXPECT_FALSE(entry.referalInputCode.active() || entry.confirmMenu.active());

    // Only this charge earns a share: 2 percent of 525 is 10.5 gold. Neither the unlisted
    // transfer, the gold moved to the stake nor the dice bet paid from it may raise that figure.
    benSpends(525);
    benSpends(1000, "a transfer that no rule lists");
    ben.send("AddGoldStake", "quantityGold", 1000);
    ben.send("RollDice_OddEven", "inputRollDice", fmt::format("{};1000", int{DiceRules::ODD}));
    benReachesLevelFive();
    // Far from UTC, where a claim time that was read as local time would be hours off.
    world.clock.offset = -7h;
    // A first claim opens 48 h after the code was entered, so one hour is left.
    ana.skip(47h);
    const ReferalBoard::Row& waiting = reopenBoard().rankingObj[0];
    EXPECT_EQ(waiting.gold.text(), "Gold: 10.5");
    EXPECT_EQ(waiting.countdown.text(), "01:00:00");
    // The code was entered on 5 January at 09:00:01 UTC. A hundred days later is 15 April at the
    // same time, which a clock seven hours behind shows as 02:00:01.
    EXPECT_EQ(waiting.until.text(), "Until: 15/04/2026 02:00:01");
    EXPECT_FALSE(waiting.claim.active());
    EXPECT_EQ(ana.refusalOf("ClaimGoldReferred", "referredID", ben.playerId()), Refusal::Conflict);

    ana.skip(1h + 1s);
    ReferalBoard& board = reopenBoard();
    ana.tap(board.rankingObj[0].claim);
    // The balance is in hundredths of gold, so the share of 10.5 adds 1050. The claim also empties
    // the row and starts a new wait of 48 h.
    EXPECT_EQ(ana.get<Resources>().currentPlayerBalance.Balance, hundredths(5000) + 1050);
    EXPECT_EQ(board.quantityUsers.text(), "Referred Users: 1 / 50");
    EXPECT_EQ(board.rankingObj[0].gold.text(), "Gold: 0");
    EXPECT_EQ(board.rankingObj[0].countdown.text(), "48:00:00");
}

TEST_F(TwoFriends, AClaimNeedsLevelFiveAndTheSessionAndCoversOnlyThePeriod) {
    ben.send("AddReferalCode", "referralCode", codeOf(ana));
    benSpends(100);
    // The period is over at this very moment, so the 1000 spent next earns nothing.
    ana.skip(ReferralRules::earningPeriod);
    benSpends(1000);
    EXPECT_EQ(reopenBoard().rankingObj[0].countdown.text(), "At level 5");
    // The wait is long over, so the missing level alone causes this conflict. Ana's own id is not
    // among the players she referred and is not found.
    EXPECT_EQ(ana.refusalOf("ClaimGoldReferred", "referredID", ben.playerId()), Refusal::Conflict);
    EXPECT_EQ(ana.refusalOf("ClaimGoldReferred", "referredID", ana.playerId()), Refusal::NotFound);

    benReachesLevelFive();
    // This reply makes the session check fail, so the tap must open the pop-up and pay nothing.
    ana.network.reply("VerifyID", "1");
    ana.tap(reopenBoard().rankingObj[0].claim);
    EXPECT_TRUE(ana.get<SessionPopUp>().active());
    EXPECT_EQ(ana.gold(), hundredths(5000));

    // Sent directly, the claim succeeds even though the period has ended, and pays 2 percent of
    // the first 100: 2 gold.
    ana.send("ClaimGoldReferred", "referredID", ben.playerId());
    EXPECT_EQ(ana.gold(), hundredths(5002));
}

TEST_F(TwoFriends, TheBackEndTakesOneValidCodeInTime) {
    const auto enter = [](TestGame& game, const std::string& code) {
        return game.refusalOf("AddReferalCode", "referralCode", code);
    };
    EXPECT_EQ(enter(ben, "NOBODY"), Refusal::NotFound);
    EXPECT_EQ(enter(ben, codeOf(ben)), Refusal::Conflict);

    // Blank entries are enough to fill Ana's list to its limit. They are cleared again so that the
    // next attempt can succeed.
    ana.inspect([](Call& call) { call.own<ReferralBook>().referred.resize(ReferralRules::maxReferred); });
    EXPECT_EQ(enter(ben, codeOf(ana)), Refusal::Conflict);
    ana.inspect([](Call& call) { call.own<ReferralBook>().referred.clear(); });
    // Zero means that nothing was refused: the space before the code is ignored. The same code
    // fails on the next line because Ben now has one.
    EXPECT_EQ(enter(ben, " " + codeOf(ana)), 0);
    EXPECT_EQ(enter(ben, codeOf(ana)), Refusal::Conflict);

    ana.skip(ReferralRules::entryPeriod + 1s);
    EXPECT_EQ(enter(ana, codeOf(ben)), Refusal::Conflict);
    EXPECT_EQ(ana.refusalOf("TestAddGoldReferal", "gold", "100"), Refusal::NotFound);
}

// The limit is inclusive, and the client and the back end must agree on that, or the entry would
// be offered and then refused.
TEST_F(TwoFriends, ACodeMayStillBeEnteredAtTheEndOfTheFifthDay) {
    ben.skip(ReferralRules::entryPeriod);
    EXPECT_TRUE(ben.get<ReferralProgram>().lacksCodeWithin(ReferralRules::entryPeriod));
    EXPECT_EQ(ben.refusalOf("AddReferalCode", "referralCode", codeOf(ana)), 0);
}

TEST(ReferralList, HoldsFiftyOfTheReferredPlayersWhoHaveAScore) {
    TestGame game;
    game.signInAsGuest();
    const double fourthThreshold = levelTables().honorToPass(3);
    // The stranger was not referred and player 0 has no score, so both must be left out despite
    // being on the page. Players 1 to 51 remain, one more than the list holds.
    RootScore page{.results = {{"stranger", "eve#1", 0, 9e6},
                               {"0", "idle#1", 1, 0},
                               {"1", "ana#1234", 2, fourthThreshold + 1},
                               {"2", "ben#1", 3, fourthThreshold}}};
    for (int id = 3; id <= 51; ++id) page.results.push_back({std::to_string(id), "more#1", id, 1});
    std::vector<ReferredUser> users;
    for (int id = 0; id <= 51; ++id) users.push_back({std::to_string(id), "1", "soon", "lately"});
    // Player 1 is listed twice, and the later entry counts: the row shows 7 gold, not 1.
    users.push_back({"1", "7", "soon", "lately"});
    game.network.reply("/v1/leaderboards/GlobalRank_1/scores", toJson(page));
    game.network.reply("GetUsersReferred", toJson(ReferalData{.code = "200", .referred_users = users}));

    game.tap("MenuActive", "ReferalProgram");

    const auto& board = game.get<ReferalBoard>();
    EXPECT_EQ(board.quantityUsers.text(), "Referred Users: 50 / 50");
    const ReferalBoard::Row& first = board.rankingObj[0];
    EXPECT_EQ(drawnName(first.playerName), "ana");
    EXPECT_EQ(first.gold.text(), "Gold: 7");
    // Dates that cannot be read leave both time labels empty and hide the claim button instead of
    // failing the whole list.
    EXPECT_EQ(first.until.text() + first.countdown.text(), "");
    EXPECT_FALSE(first.claim.active());
    // The first score is one above the threshold and reaches level 6; the second equals it and
    // stays at level 5.
    EXPECT_TRUE(first.honor.text().starts_with("Lvl 6 "));
    EXPECT_TRUE(board.rankingObj[1].honor.text().starts_with("Lvl 5 "));
    EXPECT_EQ(board.rankingObj[2].honor.text(), "Lvl 1 <color=#BC8252> 1</color>");
}

} // namespace
} // namespace orvanta
