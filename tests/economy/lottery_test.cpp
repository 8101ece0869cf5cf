#include "backend/economy/lottery.h"
#include "economy/lottery.h"
#include "session/resources.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <set>

namespace orvanta {
namespace {

constexpr std::chrono::weeks week{1};

void giveTickets(TestGame& game, int count) {
    game.inspect([&](Call& call) {
        auto& sold = thisWeeksLottery(call).tickets;
        for (int given = 0; given < count; ++given)
            sold.push_back({static_cast<int>(sold.size()) + 1, call.player()});
    });
}

const Lottery& reload(TestGame& game, Duration away = {}) {
    game.restart(away);
    game.signInAsGuest();
    return game.get<Lottery>();
}

TEST(LotteryWeeks, FollowTheIsoCalendar) {
    for (const auto& [moment, expected] : {std::pair{"2026-01-04T23:59:59.999Z", "202601"},
                                           {"2026-01-05T00:00:00Z", "202602"},
                                           {"2025-12-29T00:00:00Z", "202601"},
                                           {"2027-01-03T12:00:00Z", "202653"},
                                           {"2027-01-04T12:00:00Z", "202701"}}) {
        EXPECT_EQ(lotteryWeek(parseIso(moment).value()), expected) << moment;
    }
}

TEST(LotteryPrizes, AreCutToWholeGoldAndCannotOverflow) {
    EXPECT_EQ(lotteryPot(10000), 8000);
    EXPECT_EQ(lotteryPot(1), 0);
    EXPECT_EQ(lotteryPot(2'000'000'000), 1'600'000'000);
    for (const auto& [place, prize] : {std::pair{0, 2000}, {9, 240}, {10, 0}, {-1, 0}}) {
        EXPECT_EQ(lotteryPrize(8000, place), prize) << place;
    }
}

TEST(LotteryDraw, ALoneTicketWinsTheFirstPlaceAndIsGoneAWeekLater) {
    TestGame game;
    game.signInAsGuest();
    giveTickets(game, 1);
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
    EXPECT_EQ(reload(ben).tickets->size(), 7);
    EXPECT_TRUE(ben.get<Lottery>().winners->empty());

    const Lottery& anas = reload(ana, week);
    const Lottery& bens = reload(ben);

    EXPECT_EQ(anas.quantityGoldLastWeek, 136);
    ASSERT_EQ(anas.winners->size(), 10);
    EXPECT_EQ(toJson(anas.winners), toJson(bens.winners));
    EXPECT_EQ(anas.lastTickets->size(), 10);
    std::set<int> places;
    for (const Lottery* lottery : {&anas, &bens}) {
        for (const LastTickets& ticket : *lottery->lastTickets) {
            if (!ticket.isWinner) continue;
            EXPECT_EQ(anas.winners->at(ticket.Position).LotteryID, ticket.LotteryID);
            places.insert(ticket.Position);
        }
    }
    EXPECT_EQ(places.size(), 10);
}

TEST(LotteryDraw, CanFallOnAnyTicket) {
    TestGame game;
    game.signInAsGuest();
    std::set<int> firstPlaces;
    for (int draws = 0; draws < 30; ++draws) {
        giveTickets(game, 3);
        game.clock.advance(week);
        game.inspect([&](Call& call) {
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
    game.await(lottery.GetAmountGoldLastWeek());
    game.network.disconnect("GetGoldLastWeek");
    game.await(lottery.GetAmountGoldLastWeek());
    game.network.disconnect("GetWeek");
    EXPECT_THROW(game.await(lottery.GetWeek()), RequestFailure);

    EXPECT_EQ(lottery.quantityGoldLastWeek, 8000);
    EXPECT_EQ(lottery.currentWeek, R"("202602")");
    EXPECT_FALSE(game.get<Resources>().loadingFlag);
}

} // namespace
} // namespace orvanta
