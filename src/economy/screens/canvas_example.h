#pragma once

#include "engine/component.h"
#include "services/wallets.h"

namespace orvanta {

/// Talks to a wallet app directly: opens, restores and ends a session, and sends transfers. No button of the
/// game opens it; deposits in play go through the wallet pages.
class CanvasExample : public Component {
public:
    static constexpr const char* Identifier = "example";

    explicit CanvasExample(Node& parent);

    Task<> StartSession();
    Task<> Login();
    Task<> RestoreSession();
    Task<> Logout();
    void ShowTargetPanel(Panel& targetPanel);
    void close() { hide(); }

    /// A field that the panel lacks counts as empty.
    Task<> TryTransferTokens(const Panel& TransferDetailsPanel);
    /// Deposits `anchorQuantityFinished` whole tokens.
    Task<> NewTransferTokens();
    Task<> Transfer(std::string frmAcc, std::string toAcc, std::string qnty, std::string memo);

    /// The scene names the field that has the keyboard, or none.
    void selectField(const std::string& field) { selectedField_ = field; }
    void OnBrowserClipboardPaste(const std::string& pastedText);

    std::string sessionAnchorLogged;
    bool anchorLoggedIn = false;
    bool anchorTransactionFinished = false;
    int anchorQuantityFinished = 0;
    std::string anchorTransactionId;

    Panel CustomActionsPanel{this, "CustomActionsPanel"};
    Button LoginButton{this, "LoginButton"};
    Button RestoreSessionButton{this, "RestoreSessionButton"};
    Button TransferButton{this, "TransferButton"};
    Button LogoutButton{this, "LogoutButton"};

    Panel CustomTransferPanel{this, "CustomTransferPanel", hidden};
    Input _fromAccountField{&CustomTransferPanel, "from"};
    Input _toAccountField{&CustomTransferPanel, "to"};
    Input _tokenAmountField{&CustomTransferPanel, "quantity"};
    Input _memoField{&CustomTransferPanel, "memo"};

private:
    void start() override;
    void DidLogin();
    Task<> SwitchPanels(Panel* fromPanel, Panel* toPanel, Duration SecondsToWait);
    void enableSessionButtons();
    // Both fail until a session has been started.
    WalletLink& link() const;
    const PermissionLevel& permissionLevel() const;

    WalletLink* _link = nullptr;
    std::optional<LinkSession> _session;
    /// Letting go of it stops the switch.
    std::optional<Task<>> pendingSwitch;
    std::string selectedField_;
};

} // namespace orvanta
