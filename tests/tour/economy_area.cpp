#include "backend/economy/staking.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

void visitWallet(Tour& tour) {
    tour.open("Wallet", "wallet-of-a-guest");
    tour.expectError("no-amount", [&] { tour.tap("Deposit"); });
    tour.tap("+100");
    tour.visit("Deposit", "confirm-deposit");
    tour.tap("Deposit");
    tour.open("Confirm", "deposit-needs-a-wallet");
    tour.close("Back");
    tour.close();
}

void visitStaking(Tour& tour) {
    tour.open("Staking", "staking");
    tour.open("Stake", "stake");
    tour.type("amount", "3000");
    tour.tap("Stake");
    tour.close();

    tour.tap("Unstake");
    tour.tap("+100");
    tour.tap("Unstake");
    tour.picture("unstake");
    tour.game.skip(7 * 24h + 1s);
    tour.advance(2s);
    tour.tap("Claim");
    tour.close("Back");
    tour.picture("earnings");
    tour.tap("Claim rewards");
    tour.close();
}

void visit(Tour& tour) {
    visitWallet(tour);
    visitStaking(tour);
}

void arrangeLateGame(Call& call) {
    call.own<StakeBook>().stake.totalSaved = 123'456;
}

} // namespace

Area economyArea() {
    return {.name = "economy", .visit = visit, .arrangeLateGame = arrangeLateGame, .unbound = {}};
}

} // namespace orvanta
