#pragma once

#include "collection/blend_rules.h"
#include "engine/component.h"

namespace orvanta {

/// Turns three collectibles into one of the next rarity: the wallet page burns them, the back end verifies
/// it.
class Blend : public Component, public BlendCode {
public:
    static constexpr const char* noPick = "0";

    explicit Blend(Node& parent) : Component(parent, "Blend") {}

    /// Has the back end settle the burns that an earlier run left unverified.
    Task<> VerifyPendingBlend();

    /// The wallet page has been sent the picks.
    bool startedBurningAction = false;
    /// It has answered with `transactionID`.
    bool finishedBurningAction = false;
    std::string transactionID;
    /// Asset ids.
    std::array<std::string, blendSize> blendIDSelected{noPick, noPick, noPick};
    /// Positions in the list of experience items.
    std::vector<int> blendExpIDSelected;
};

} // namespace orvanta
