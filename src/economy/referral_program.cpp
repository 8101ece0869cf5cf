#include "economy/referral_program.h"

#include "services/settings.h"
#include "services/transport.h"
#include "session/resources.h"

namespace orvanta {
namespace {

constexpr Duration lookupTimeout = 30s;

} // namespace

void ReferralProgram::start() {
    drop(lookUpAddress());
}

Task<> ReferralProgram::lookUpAddress() {
    publicNetworkAddress = co_await GetPublicIPAddress();
}

Task<std::string> ReferralProgram::GetPublicIPAddress() {
    const std::string link = get<Settings>().addressEchoLink;
    if (link.empty()) co_return "";
    const char separator = link.find('?') == std::string::npos ? '?' : '&';
    const HttpResponse response = co_await sendSafely(
        &get<HttpClient>(),
        {.method = "GET", .url = link + separator + "format=text", .timeout = lookupTimeout});
    co_return response.ok() ? response.body : "";
}

Task<> ReferralProgram::GetReferralCode() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    FunctionValue address;
    if (publicNetworkAddress) address = *publicNetworkAddress;
    const std::string reply = co_await get<Functions>().call("GetReferalCode", "currentIp", address);
    log().debug("Get Referral Code: {}", reply);

    const auto referral = fromJson<ReferalData>(reply);
    if (referral.code != ReferalData::success) co_return;
    dateRegisteredUser = required(parseIso(referral.date_register), "a date");
    isReferralSet = referral.referral_set;
    userReferralCode = referral.referral_code;
    userReferralSetCode = referral.referral_set_code;
}

} // namespace orvanta
