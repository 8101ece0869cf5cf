#pragma once

#include "economy/rules.h"
#include "engine/component.h"
#include "services/functions.h"

namespace orvanta {

/// The player's referral code, the friend's code they entered, and the players who entered theirs.
class ReferralProgram : public Component, public ReferralRules {
public:
    explicit ReferralProgram(Node& parent) : Component(parent, "ReferralProgram") {}

    Task<> GetReferralCode();
    Task<> GetUsersReferred();
    Task<> AddReferralCode(std::string referralCode);
    Task<> ClaimGoldReferred(std::string id);
    Task<> TestAddGoldReferal(std::string gold);
    /// Empty after any failure.
    Task<std::string> GetPublicIPAddress();

    /// Whether the player registered no longer ago than that, and has entered no friend's code.
    bool lacksCodeWithin(Duration period) const;

    bool isReferralSet = false;
    std::string userReferralCode;
    std::string userReferralSetCode;
    Instant dateRegisteredUser;
    std::optional<std::vector<ReferredUser>> referred_users;
    /// Absent while the lookup is under way. Nothing waits for it.
    std::optional<std::string> publicNetworkAddress;

    /// Blinks in the first days, until a code is entered.
    Panel notificationRef{this, "notificationRef", hidden};
    bool finishedDate = false;

private:
    void start() override;
    void update() override;
    Task<> lookUpAddress();
    Task<> blink();
    /// One try under the overlay, with its reply logged after the label.
    template <ServerFunction F, class... Value>
    Task<typename F::Reply> ask(std::string logLabel, Value... value);

    bool blinkStarted_ = false;
};

} // namespace orvanta
