/*
 * Tours the wallet, adverts, referrals and staking, in that order, on an account signed in with a
 * wallet. Waiting times are passed by skipping the clock, and outside events such as a wallet's
 * approval or a friend's arrival are brought about from the test side. After a change made
 * directly in the back end, the matching client check is awaited so that the screens show it.
 */
#include "backend/economy/adverts.h"
#include "backend/economy/staking.h"
#include "economy/deposit_withdraw.h"
#include "economy/referral_program.h"
#include "economy/rewarded_ads_button.h"
#include "economy/stake.h"
#include "tavern/rules.h"
#include "tour/areas.h"

namespace orvanta {
namespace {

void arrangeLateGame(Call& call) {
    call.own<StakeBook>().stake.totalSaved = 123'456;
}

void visitWallet(Tour& tour) {
    tour.open("Wallet", "wallet");
    // Tapped before an amount is chosen, to show the refusal.
    tour.expectError("no-amount", [&] { tour.tap("Deposit"); });
    tour.tap("+100");
    tour.visit("Deposit", "confirm-deposit");
    tour.tap("Deposit");
    tour.tap("Confirm");
    // Stands in for the player's consent in the wallet; the deposit completes only afterwards.
    tour.game.web.approve();
    tour.waitFor("Deposit complete");
    tour.picture("deposit-done");
    tour.close("OK");

    tour.visit("Withdraw", "confirm-withdrawal");
    tour.tap("Withdraw");
    tour.close("Confirm");
    // Has the client ask for the waiting time now, so that the cool-down is there to picture.
    tour.game.await(tour.game.get<DepositWithdraw>().CheckTimeWithdraw());
    tour.advance(1s);
    tour.picture("cool-down");
    tour.close();
}

void visitStaking(Tour& tour) {
    tour.open("Staking", "staking");
    tour.open("Stake", "stake");
    tour.type("amount", "3000");
    tour.tap("Stake");
    tour.close();

    tour.tap("Unstake");
    // Takes back 100 of the 3000, so a stake remains to show under the earnings.
    tour.tap("+100");
    tour.tap("Unstake");
    tour.picture("unstake");
    // One second past seven days, so the amount taken out can be claimed.
    tour.game.skip(7 * 24h + 1s);
    tour.advance(2s);
    tour.tap("Claim");
    tour.close("Back");
    tour.picture("earnings");
    tour.tap("Claim rewards");
    tour.close();
}

/// Returns the friend's own code.
std::string inviteFriend(Tour& tour, int honor, int avatar) {
    // A second game on the same world, so the friend is another player of the same back end and
    // shows up in the tour's referrals.
    TestGame invited{tour.game.world};
    invited.signInAsGuest();
    invited.send("AddReferalCode", "referralCode", tour.game.get<ReferralProgram>().userReferralCode);
    invited.send("ChangeAvatar", "avatarID", avatar);
    invited.inspect([&](Call& call) {
        call.addScore(seasonBoardId, honor);
        // Spends a part of the gold, a third for avatar 3 and a twelfth for 12, so the friends'
        // purses differ. The avatar must not be 0, as it is the divisor.
        call.charge(call.gold() / avatar, "tour");
    });
    return invited.get<ReferralProgram>().userReferralCode;
}

void visitReferrals(Tour& tour) {
    tour.open("Referral", "referrals-empty");
    tour.type("friendsCode", "MISTYPED");
    tour.tap("Apply");
    tour.expectError("unknown-code", [&] { tour.tap("Confirm"); });
    // The friend has already used the player's code, and now the player enters the friend's, so
    // each has invited the other.
    tour.type("friendsCode", inviteFriend(tour, 123'456, 3));
    tour.visit("Apply", "confirm-code");
    tour.tap("Apply");
    tour.close("Confirm");
    tour.close();

    inviteFriend(tour, 700, 7);
    // Makes the first two friends 49 hours older than the third, so the list holds both old and
    // new ones.
    tour.game.skip(49h);
    inviteFriend(tour, 9000, 12);
    tour.open("Referral", "referrals");
    tour.tap("Claim");
    tour.close();
}

void climbTo(Tour& tour, int step) {
    // Moves the ladder in the back end only; CheckRewards then brings the step to the client.
    tour.game.inspect([&](Call& call) { call.own<AdvertBook>().step = step; });
    tour.game.await(tour.game.get<RewardedAdsButton>().CheckRewards());
    tour.settle();
}

void visitAdverts(Tour& tour) {
    tour.open("Videos", "ladder");
    tour.visit("Watch a video", "video");
    tour.tap("Watch a video");
    for (const char* slide : {"video-heroes", "video-gods"}) {
        tour.advance(3s);
        tour.picture(slide);
    }
    tour.waitFor("Collect");
    tour.picture("video-reward");
    tour.close("Collect");

    // Jumps up the ladder rather than watching a video for each step.
    climbTo(tour, 15);
    tour.visit("Skip for gold", "confirm-skip");
    tour.tap("Skip for gold");
    tour.tap("Skip");
    tour.waitFor("Collect");
    tour.close("Collect");
    tour.picture("ladder-over-banner");
    tour.close();
    tour.picture("town-over-banner");
    tour.tap("Hide advert");
}

void visit(Tour& tour) {
    tour.game.signInWithWallet();
    tour.waitForTown();
    // The late game was arranged for the device's guest, and this wallet account is another
    // player, so the stake has to be set again here.
    if (tour.lateGame()) {
        tour.game.inspect(arrangeLateGame);
        tour.game.await(tour.game.get<Stake>().UpdateStakedGold());
    }
    visitWallet(tour);
    visitAdverts(tour);
    visitReferrals(tour);
    visitStaking(tour);
}

} // namespace

Area economyArea() {
    // Begins at the title, because the visit signs in with a wallet and not as a guest.
    return {.name = "economy",
            .visit = visit,
            .arrangeLateGame = arrangeLateGame,
            .unbound = {{"BannerAds/debugText", "A status for developers, which the log has too."},
                        {"ReferalBoard.closeConfirmButton",
                         "The confirmation's two ways out both call CloseConfirm."}},
            .startsAtTitle = true};
}

} // namespace orvanta
