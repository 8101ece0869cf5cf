/*
 * Checks the weekly lottery from its calendar and prize arithmetic up to the screen where a prize
 * is claimed. To reach a draw, a test puts tickets into the back end or buys them in the shop,
 * then moves the simulated clock on by a week. The client sees the result after the next sign-in,
 * which loads the lottery state that the assertions read. Canned network replies replace the back
 * end where a test needs failures or odd data.
 */
#include "backend/economy/lottery.h"
#include "economy/lottery.h"
#include "economy/screens/lottery_table.h"
#include "session/resources.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <set>

namespace orvanta {
namespace {

constexpr std::chrono::weeks week{1};

// Writes tickets straight into this week's back-end record, so no gold is charged and no purchase
// limit applies. Numbers continue from the tickets already sold to anyone: after 10 for one
// player, the next player's 7 are numbered 11 to 17.
void giveTickets(TestGame& game, int count) {
    game.inspect([&](Call& call) {
        auto& sold = thisWeeksLottery(call).tickets;
        for (int given = 0; given < count; ++given)
            sold.push_back({static_cast<int>(sold.size()) + 1, call.player()});
    });
}

// Restarts the game after the given time away and signs in again. The lottery is fetched last, so
// the caller reads what that sign-in loaded.
const Lottery& reload(TestGame& game, Duration away = {}) {
    game.restart(away);
    game.signInAsGuest();
    return game.get<Lottery>();
}

LotteryTable& openTable(TestGame& game) {
    game.tap("MenuActive", "Tavern");
    game.tap("Tavern", "selectLottery");
    return game.get<LotteryTable>();
}

// ISO weeks begin on Monday and belong to the year that holds their Thursday. Monday 29 December
// 2025 is therefore in week 1 of 2026, and Sunday 3 January 2027 still in week 53 of 2026.
TEST(LotteryWeeks, FollowTheIsoCalendar) {
    for (const auto& [moment, expected] : {std::pair{"2026-01-04T23:59:59.999Z", "202601"},
                                           {"2026-01-05T00:00:00Z", "202602"},
                                           {"2025-12-29T00:00:00Z", "202601"},
                                           {"2027-01-03T12:00:00Z", "202653"},
                                           {"2027-01-04T12:00:00Z", "202701"}}) {
        EXPECT_EQ(lotteryWeek(parseIso(moment).value()), expected) << moment;
    }
}

// The pot is 80 percent of the gold taken, rounded down, so 1 gold leaves 0. With two billion,
// multiplying by 80 before dividing would not fit in 32 bits.
TEST(LotteryPrizes, AreCutToWholeGoldAndCannotOverflow) {
    EXPECT_EQ(lotteryPot(10000), 8000);
    EXPECT_EQ(lotteryPot(1), 0);
    EXPECT_EQ(lotteryPot(2'000'000'000), 1'600'000'000);
    // Of a pot of 8000, place 0 takes 25 percent (2000) and place 9 takes 3 percent (240). Places
    // outside 0 to 9 win nothing rather than fail.
    for (const auto& [place, prize] : {std::pair{0, 2000}, {9, 240}, {10, 0}, {-1, 0}}) {
        EXPECT_EQ(lotteryPrize(8000, place), prize) << place;
    }
}

TEST(LotteryDraw, ALoneTicketWinsTheFirstPlaceAndIsGoneAWeekLater) {
    TestGame game;
    game.signInAsGuest();
    giveTickets(game, 1);
    // The week is kept as the raw JSON reply, quotation marks included.
    EXPECT_EQ(game.get<Lottery>().currentWeek, R"("202602")");
    EXPECT_EQ(game.send("GetTicketsCurrentWeek"),
              R"({"code":200,"quantity":0,"totalGold":0,"tickets":[{"LotteryID":1,"YearWeek":"202602"}],)"
              R"("lastTickets":null,"winners":null})");

    EXPECT_TRUE(reload(game, week).tickets->empty());
    EXPECT_EQ(game.send("GetTicketsLastWeek"),
              R"({"code":200,"quantity":0,"totalGold":0,"tickets":null,"lastTickets":[{"LotteryID":1,)"
              R"("YearWeek":"202602","isWinner":true,"Position":0,"Claimed":false}],"winners":null})");
    EXPECT_EQ(game.send("GetWinners"), R"({"code":200,"quantity":0,"totalGold":0,"tickets":null,)"
                                       R"("lastTickets":null,"winners":[{"LotteryID":1,"Position":0}]})");

    // A second week without sales pushes the drawn lottery out of reach: last week is now an empty
    // one, and the old winner must not linger in the client.
    const Lottery& later = reload(game, week);
    EXPECT_TRUE(later.lastTickets->empty());
    EXPECT_TRUE(later.winners->empty());
    EXPECT_EQ(later.quantityGoldLastWeek, 0);
}

TEST(LotteryDraw, IsMadeOnceWhenTheWeekIsOverAndIsTheSameForEveryone) {
    TestWorld world;
    TestGame ana{world};
    TestGame ben{world};
    ana.signInAsGuest();
    ben.signInAsGuest();
    giveTickets(ana, 10);
    giveTickets(ben, 7);
    // A reload within the same week must not trigger the draw, so the tickets are still current
    // and nobody has won.
    EXPECT_EQ(reload(ben).tickets->size(), 7);
    EXPECT_TRUE(ben.get<Lottery>().winners->empty());

    // Both games share the world's clock, so only the first reload moves it by a week. Ben's
    // reload then has to find the draw already made instead of making a second one.
    const Lottery& anas = reload(ana, week);
    const Lottery& bens = reload(ben);

    // 17 tickets at 10 gold bring in 170, and 80 percent of that is 136.
    EXPECT_EQ(anas.quantityGoldLastWeek, 136);
    ASSERT_EQ(anas.winners->size(), 10);
    EXPECT_EQ(toJson(anas.winners), toJson(bens.winners));
    EXPECT_EQ(anas.lastTickets->size(), 10);
    std::set<int> places;
    for (const Lottery* lottery : {&anas, &bens}) {
        for (const LastTickets& ticket : *lottery->lastTickets) {
            // Seventeen tickets compete for ten places, so seven of them have no place to look up
            // among the winners.
            if (!ticket.isWinner) continue;
            EXPECT_EQ(anas.winners->at(ticket.Position).LotteryID, ticket.LotteryID);
            places.insert(ticket.Position);
        }
    }
    // How the places are split between the two players is left to chance; together their tickets
    // must fill all ten, each exactly once.
    EXPECT_EQ(places.size(), 10);
}

TEST(LotteryDraw, CanFallOnAnyTicket) {
    TestGame game;
    game.signInAsGuest();
    std::set<int> firstPlaces;
    // If each of three tickets is equally likely to come first, the chance that one of them never
    // does in 30 draws is about 3 * (2/3)^30, or 1 in 60,000.
    for (int draws = 0; draws < 30; ++draws) {
        giveTickets(game, 3);
        game.clock.advance(week);
        game.inspect([&](Call& call) {
            // No sign-in happens between the rounds, so the places must be settled by the time the
            // back end hands out last week's lottery.
            for (const SoldTicket& ticket : lastWeeksLottery(call).tickets) {
                if (ticket.place == 0) firstPlaces.insert(ticket.number);
            }
        });
    }
    EXPECT_EQ(firstPlaces, (std::set{1, 2, 3}));
}

TEST(LotteryState, OutlivesCallsThatFail) {
    TestGame game;
    game.network.reply("GetGoldLastWeek", R"({"status":"OK","code":200,"totalGold":10000,"position":0})");
    game.signInAsGuest();
    auto& lottery = game.get<Lottery>();

    game.network.reply("GetGoldLastWeek", R"({"code":404,"totalGold":50})");
    // A reply with a code other than 200 and a lost connection are both absorbed by this call,
    // whereas GetWeek passes the failure on to its caller. In all three cases the earlier values
    // stay and the loading overlay is lifted.
    game.await(lottery.GetAmountGoldLastWeek());
    game.network.disconnect("GetGoldLastWeek");
    game.await(lottery.GetAmountGoldLastWeek());
    game.network.disconnect("GetWeek");
    EXPECT_THROW(game.await(lottery.GetWeek()), RequestFailure);

    EXPECT_EQ(lottery.quantityGoldLastWeek, 8000);
    EXPECT_EQ(lottery.currentWeek, R"("202602")");
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
}

TEST(LotteryScreen, LeadsFromBoughtTicketsToAPrizeThatIsPaidOnce) {
    TestGame game;
    game.signInAsGuest();
    game.tap("MenuActive", "Shop");
    for (int bought = 0; bought < 5; ++bought) game.tap("SpecialShop", "buyTickets");
    game.tap("SpecialShop", "close");
    EXPECT_EQ(openTable(game).totalObjectTickets[4].text(), "#5");
    // A ticket of the running week cannot be claimed yet, even by its owner.
    EXPECT_EQ(game.refusalOf("ClaimTicket", "lotteryID", "1"), Refusal::NotFound);

    const int first = reload(game, week).winners->at(0).LotteryID;
    LotteryTable& table = openTable(game);
    EXPECT_EQ(table.currentWeek.text(), "Current Week: <color=#DDC6AB>2026+03</color>");
    game.tap("LotteryTable", "selectPanel", 2);
    // Five tickets at 10 gold make 50, which leaves a pot of 40 and a first prize of 10.
    EXPECT_EQ(table.totalQuantity.text(), "Total Quantity Last Week: <color=#DDC6AB> 40 gold </color>");
    EXPECT_EQ(table.ticketWinners[0].text(), fmt::format("#{}", first));
    EXPECT_EQ(table.ticketWinners[5].text(), "None");
    game.tap("LotteryTable", "selectPanel", 1);
    ASSERT_EQ(table.totalObjectTickets2.size(), 5);
    // The player bought all five tickets, so number n stands in row n - 1.
    EXPECT_EQ(table.totalObjectTickets2[first - 1].claim.text(), "Claim 10");

    game.tap(table.totalObjectTickets2[first - 1].claim);
    EXPECT_EQ(game.network.lastBody("ClaimTicket"), fmt::format(R"({{"lotteryID":"{}"}})", first));
    EXPECT_TRUE(table.totalObjectTickets2[first - 1].claimed.active());
    EXPECT_FALSE(table.totalObjectTickets2[first - 1].claim.active());
    EXPECT_EQ(game.get<Resources>().currentPlayerBalance.Balance, hundredths(5000 - 50 + 10));
    // The repeated claim goes past the hidden button directly to the back end, which must not pay
    // a second time.
    game.send("ClaimTicket", "lotteryID", std::to_string(first));
    EXPECT_EQ(game.gold(), hundredths(5000 - 50 + 10));
}

TEST(LotteryClaims, AreForTheOwnerOfAWinningTicketAlone) {
    TestGame game;
    game.signInAsGuest();
    game.inspect([](Call& call) {
        // With drawn already set, the back end keeps these places instead of drawing its own:
        // ticket 1 has lost, and ticket 2 has won for somebody else.
        thisWeeksLottery(call) = {.tickets = {{1, call.player()}, {2, "another player", 0}}, .drawn = true};
    });
    reload(game, week);

    EXPECT_TRUE(openTable(game).totalObjectTickets2[0].noWin.active());
    EXPECT_EQ(game.refusalOf("ClaimTicket", "lotteryID", "1"), Refusal::Conflict);
    EXPECT_EQ(game.refusalOf("ClaimTicket", "lotteryID", "2"), Refusal::NotFound);
    EXPECT_EQ(game.gold(), hundredths(5000));
}

TEST(LotteryScreen, LeavesBlankWhatMakesNoSenseAndKeepsARefusedClaimOpen) {
    TestGame game;
    // The replies must be in place before the sign-in that loads them. This week lacks its
    // quotation marks, which leaves the label blank.
    game.network.reply("GetWeek", "202602");
    game.network.reply("GetTicketsLastWeek",
                       R"({"code":200,"lastTickets":[{"LotteryID":17,"isWinner":true,"Position":10}]})");
    game.network.reply("GetWinners", R"({"code":200,"winners":[{"LotteryID":17,"Position":10},)"
                                     R"({"LotteryID":4,"Position":1},{"LotteryID":9,"Position":-1}]})");
    game.network.reply("ClaimTicket", R"({"code":409,"lastTickets":[]})");
    game.signInAsGuest();
    LotteryTable& table = openTable(game);

    EXPECT_EQ(table.currentWeek.text(), "Current Week: <color=#DDC6AB></color>");
    // Position 10 has no prize, so the button names no amount. After the refusal with code 409 the
    // button must stay, so that the player can try again.
    game.tap(table.totalObjectTickets2[0].claim);
    EXPECT_TRUE(table.totalObjectTickets2[0].claim.active());
    EXPECT_EQ(table.totalObjectTickets2[0].claim.text(), "Claim");
    game.tap("LotteryTable", "selectPanel", 2);
    // Positions 10 and -1 fit no row and are passed over without an error, while the valid entry
    // between them still appears in its place.
    EXPECT_EQ(table.ticketWinners[1].text(), "#4");
    EXPECT_EQ(game.errorPanel(), "");

    game.tap("LotteryTable", "close");
    // The table was closed on panel 2 but opens on the player's own tickets again.
    EXPECT_TRUE(openTable(game).yourTickets.active());
}

} // namespace
} // namespace orvanta
