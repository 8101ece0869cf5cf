#pragma once

#include "economy/rules.h"
#include "engine/component.h"

namespace orvanta {

/// The player's referral code, the friend's code they entered, and the players who entered theirs.
class ReferralProgram : public Component, public ReferralRules {
public:
    explicit ReferralProgram(Node& parent) : Component(parent, "ReferralProgram") {}

    Task<> GetReferralCode();
    /// Empty after any failure.
    Task<std::string> GetPublicIPAddress();

    bool isReferralSet = false;
    std::string userReferralCode;
    std::string userReferralSetCode;
    Instant dateRegisteredUser;
    std::optional<std::vector<ReferredUser>> referred_users;
    /// Absent while the lookup is under way. Nothing waits for it.
    std::optional<std::string> publicNetworkAddress;

private:
    void start() override;
    Task<> lookUpAddress();
};

} // namespace orvanta
