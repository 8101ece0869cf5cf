#include "backend/economy/referrals.h"

#include "backend/balance.h"
#include "backend/ledger.h"
#include "economy/economy_functions.h"
#include "economy/rules.h"
#include "engine/lookup.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "tavern/rules.h"

#include <algorithm>

namespace orvanta {
namespace {

/// Without the characters that are easily taken for one another.
constexpr std::string_view codeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int codeLength = 8;

/// The reasons of a charge that earn the referrer a share: gold spent on the game. A charge whose reason is
/// not here earns nothing, so that a new way of moving gold is no spending until it is listed. Gold that is
/// staked or withdrawn stays its owner's, and a bet on odd or even comes back in full on average, so a share
/// of either would let two players mint gold without end.
constexpr std::array<std::string_view, 28> spending{
    "research",
    "research speed-up",
    "building upgrade",
    "upgrade time reduction",
    "upgrade cost reduction",
    "card reroll",
    "militia offer",
    "wall donation",
    "building power-up",
    "lock reduction",
    "Power",
    "Item blend",
    "Blend",
    "advert skip",
    "Lottery ticket",
    "Chest",
    "Boost token",
    "Battle pass",
    "Premium feature",
    "name change",
    "name colour change",
    "avatar change",
    "daily quest",
    "daily quest time",
    "mission chance",
    "mission time",
    "mission skip",
    "wheel stake",
};

std::string randomCode(Random& random) {
    std::string code(codeLength, ' ');
    for (char& character : code) character = codeAlphabet[random.next() % codeAlphabet.size()];
    return code;
}

void registerPlayer(Call& call) {
    std::string code = randomCode(call.random());
    while (!call.shared<ReferralCodeBook>(code).owner.empty()) code = randomCode(call.random());
    call.shared<ReferralCodeBook>(code).owner = call.player();
    call.own<ReferralBook>() = {.code = code, .registered = call.now()};
}

/// The address that the game sends along is not kept: every player of a local back end has the same one.
ReferalData getReferralCode(Call& call) {
    const auto& book = call.own<ReferralBook>();
    return ReferalData{.code = std::string(ReferalData::success),
                       .referral_code = book.code,
                       .date_register = formatIso(book.registered),
                       .referral_set = !book.friendsCode.empty(),
                       .referral_set_code = book.friendsCode};
}

ReferalData addReferralCode(Call& call) {
    std::string code{trim(call.argument(remote::AddReferalCode::argument))};
    std::ranges::transform(code, code.begin(), asciiUpper);

    auto& book = call.own<ReferralBook>();
    require(book.friendsCode.empty(), "A referral code has been entered already.");
    require(call.now() <= book.registered + ReferralRules::entryPeriod,
            "The time to enter a referral code is over.");
    require(code != book.code, "This is your own referral code.");
    const PlayerId& referrer = call.shared<ReferralCodeBook>(code).owner;
    require(!referrer.empty(), "No player has this referral code.", Refusal::NotFound);

    auto& referred = call.of<ReferralBook>(referrer).referred;
    require(std::ssize(referred) < ReferralRules::maxReferred, "This referral code is used up.");
    referred.push_back({.player = call.player(), .since = call.now(), .lastClaim = call.now()});
    book.friendsCode = code;
    return getReferralCode(call);
}

/// The referrer's unclaimed share, in hundredths.
std::int64_t goldOwed(Call& call, const Referral& referral) {
    std::int64_t spent = 0;
    const Instant end = referral.since + ReferralRules::earningPeriod;
    for (const auto& [reason, amount] : chargesOf(call, referral.player, referral.since, end)) {
        if (indexOf(spending, reason) >= 0) spent += amount;
    }
    return spent * balance::economy::referralPercent / 100 - referral.paid;
}

ReferalData getUsersReferred(Call& call) {
    std::vector<ReferredUser> users;
    for (const Referral& referral : call.own<ReferralBook>().referred) {
        users.push_back(
            {.User_ID = referral.player,
             .Gold_Ref = formatNumber(static_cast<double>(goldOwed(call, referral)) / hundredths(1)),
             .Date_Ref = formatIso(referral.since),
             .LastClaimDate = formatIso(referral.lastClaim)});
    }
    return ReferalData{.code = std::string(ReferalData::success), .referred_users = users};
}

ReferalData claimGoldReferred(Call& call) {
    auto& referred = call.own<ReferralBook>().referred;
    const auto referral =
        std::ranges::find(referred, call.argument(remote::ClaimGoldReferred::argument), &Referral::player);
    require(referral != referred.end(), "You have not referred this player.", Refusal::NotFound);
    const int level = referredLevel(static_cast<double>(call.score(seasonBoardId, referral->player)));
    require(referralClaimable(level, referral->lastClaim, call.now()), "This gold cannot be claimed yet.");

    const std::int64_t owed = goldOwed(call, *referral);
    call.pay(owed, "referral");
    referral->paid += owed;
    referral->lastClaim = call.now();
    return getUsersReferred(call);
}

} // namespace

void addReferrals(Rulebook& rulebook) {
    rulebook.onNewPlayer.emplace_back(registerPlayer);
    rulebook.add<remote::GetReferalCode>(getReferralCode);
    rulebook.add<remote::AddReferalCode>(addReferralCode);
    rulebook.add<remote::GetUsersReferred>(getUsersReferred);
    rulebook.add<remote::ClaimGoldReferred>(claimGoldReferred);
}

} // namespace orvanta
