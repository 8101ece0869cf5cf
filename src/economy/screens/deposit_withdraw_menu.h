#pragma once

#include "economy/screens/amount_input.h"
#include "engine/component.h"

namespace orvanta {

/// Where the player asks for deposits and withdrawals. `DepositWithdraw` serves the requests.
class DepositWithdrawMenu : public Component {
public:
    explicit DepositWithdrawMenu(Node& parent);

    void startDeposit();
    void depositTokens();
    void closeDeposit() { confirmDeposit.hide(); }

    void startWithdraw();
    Task<> withdrawLaunch();
    void closeWithdraw() { confirmWithdraw.hide(); }

    void closeAll() { loadGUI = true; }

    /// A withdrawal is allowed from this moment on.
    Instant nextTimeWithdraw;
    /// The tokens that the deposit page is asked to send.
    float currentDepositQuanity = 0;
    /// The wallet's balance is to be read again.
    bool loadGUI = true;

    Label WalletBalance{this, "WalletBalance"};
    Label GameBalance{this, "GameBalance"};
    Label withdrawalTerms{this, "withdrawalTerms"};
    AmountInput input{this, "input"};

    Panel confirmDeposit{this, "confirmDeposit", hidden};
    Label depositAmount{this, "depositAmount"};
    Panel confirmWithdraw{this, "confirmWithdraw", hidden};
    Label withdrawAmount{this, "withdrawAmount"};

    Button withdrawButton{this, "withdrawButton"};
    Panel timeButton{this, "timeButton", hidden};
    Label timeText{this, "timeText"};

private:
    void update() override;
    std::string_view withdrawalRefusal() const;

    /// The amount as it was checked; the field may have changed since.
    std::string tokensToWithdraw_;
};

} // namespace orvanta
