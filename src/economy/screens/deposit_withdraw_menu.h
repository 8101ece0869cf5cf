#pragma once

#include "engine/component.h"

namespace orvanta {

/// Where the player asks for deposits and withdrawals.
class DepositWithdrawMenu : public Component {
public:
    explicit DepositWithdrawMenu(Node& parent) : Component(parent, "DepositWithdrawMenu") {}

    /// A withdrawal is allowed from this moment on.
    Instant nextTimeWithdraw;
    /// The tokens that the deposit page is asked to send.
    float currentDepositQuanity = 0;
    /// The wallet's balance is to be read again.
    bool loadGUI = true;
};

} // namespace orvanta
