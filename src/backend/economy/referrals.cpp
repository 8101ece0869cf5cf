#include "backend/economy/referrals.h"

#include "economy/records.h"

namespace orvanta {
namespace {

/// Without the characters that are easily taken for one another.
constexpr std::string_view codeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int codeLength = 8;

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
std::string getReferralCode(Call& call) {
    const auto& book = call.own<ReferralBook>();
    return toJson(ReferalData{.code = std::string(ReferalData::success),
                              .referral_code = book.code,
                              .date_register = formatIso(book.registered),
                              .referral_set = !book.friendsCode.empty(),
                              .referral_set_code = book.friendsCode});
}

} // namespace

void addReferrals(Rulebook& rulebook) {
    rulebook.onNewPlayer.emplace_back(registerPlayer);
    rulebook.endpoints["GetReferalCode"] = getReferralCode;
}

} // namespace orvanta
