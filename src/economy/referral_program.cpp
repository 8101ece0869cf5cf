/*
 * Loads and changes the player's referral state through the back end, and blinks a reminder while
 * a new player has no friend's code. The requests share ask(), which raises the overlay and logs
 * the reply. GetReferralCode() supplies the date and flag that update() tests, and update() in
 * turn ends the blink() loop through finishedDate.
 */
#include "economy/referral_program.h"

#include "economy/economy_functions.h"
#include "services/settings.h"
#include "services/transport.h"
#include "session/resources.h"

namespace orvanta {
namespace {

constexpr Duration lookupTimeout = 30s;
constexpr Duration interval = 500ms;

} // namespace

void ReferralProgram::start() {
    drop(lookUpAddress());
}

void ReferralProgram::update() {
    // Until GetReferralCode() succeeds, the registration date is the epoch, so the period counts
    // as over and nothing blinks.
    finishedDate = !lacksCodeWithin(reminderPeriod);
    if (finishedDate) return notificationRef.hide();
    // The exchange lets one loop start; without it every update would add another.
    if (!std::exchange(blinkStarted_, true)) run(blink());
}

bool ReferralProgram::lacksCodeWithin(Duration period) const {
    return !isReferralSet && dateRegisteredUser + period >= now();
}

Task<> ReferralProgram::blink() {
    while (!finishedDate) {
        // finishedDate is tested after each delay and before this toggle, so a loop that wakes
        // late does not show the hidden panel again.
        notificationRef.setActive(!notificationRef.active());
        co_await delay(interval);
    }
}

Task<> ReferralProgram::lookUpAddress() {
    publicNetworkAddress = co_await GetPublicIPAddress();
}

Task<std::string> ReferralProgram::GetPublicIPAddress() {
    const std::string link = get<Settings>().addressEchoLink;
    if (link.empty()) co_return "";
    // A link that already has a query gets "&format=text", any other "?format=text".
    const char separator = link.find('?') == std::string::npos ? '?' : '&';
    const HttpResponse response = co_await sendSafely(
        &get<HttpClient>(),
        {.method = "GET", .url = link + separator + "format=text", .timeout = lookupTimeout});
    co_return response.ok() ? response.body : "";
}

// Takes its arguments by value because a coroutine may outlive the caller's temporaries.
template <ServerFunction F, class... Value>
Task<typename F::Reply> ReferralProgram::ask(std::string logLabel, Value... value) {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    auto reply = co_await get<Functions>().call<F>(std::move(value)...);
    log().debug("{}: {}", logLabel, writeReply<F>(reply));
    co_return reply;
}

Task<> ReferralProgram::GetReferralCode() {
    // The address may still be absent here, and is sent as it stands.
    const auto referral = co_await ask<remote::GetReferalCode>("Get Referral Code", publicNetworkAddress);
    if (referral.code != ReferalData::success) co_return;
    dateRegisteredUser = required(parseIso(referral.date_register), "a date");
    isReferralSet = referral.referral_set;
    userReferralCode = referral.referral_code;
    userReferralSetCode = referral.referral_set_code;
}

Task<> ReferralProgram::GetUsersReferred() {
    auto referral = co_await ask<remote::GetUsersReferred>("Get Users Referred");
    if (referral.code == ReferalData::success) referred_users = std::move(referral.referred_users);
}

Task<> ReferralProgram::AddReferralCode(std::string referralCode) {
    co_await ask<remote::AddReferalCode>("Add Referral Code", referralCode);
    // The stored state comes from this reload, not from the reply above.
    co_await GetReferralCode();
}

Task<> ReferralProgram::ClaimGoldReferred(std::string id) {
    co_await ask<remote::ClaimGoldReferred>("Claim Gold Referral Code", id);
    co_await GetUsersReferred();
    // The overlay of each ask() ends with its own call, so the balance needs another.
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    co_await get<Resources>().getPlayerBalance();
}

Task<> ReferralProgram::TestAddGoldReferal(std::string gold) {
    co_await ask<remote::TestAddGoldReferal>("TestAddGoldReferal Code", gold);
}

} // namespace orvanta
