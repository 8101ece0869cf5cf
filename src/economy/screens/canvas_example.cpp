/*
 * Runs a wallet session and sends token transfers through it, moving between an actions panel and
 * a transfer form. StartSession creates the link and Login fills the session; DidLogin then fills
 * in the sender, unlocks the buttons and schedules the move to the form. Both ways of sending end
 * in Transfer, which acts under the session's permission. A link must exist before login, restore
 * or logout, and a session before a transfer, or link() and permissionLevel() throw.
 */
#include "economy/screens/canvas_example.h"

#include "services/link_transport.h"
#include "services/settings.h"

namespace orvanta {
namespace {

constexpr Duration switchDelay = 1500ms;
constexpr const char* noSession = "No wallet is linked.";

// A field that is missing and one that is not an Input both give an empty text, because the cast
// yields null for either.
std::string textOf(const Panel& form, std::string_view field) {
    const auto* input = dynamic_cast<const Input*>(form.find(field));
    return input ? input->text() : "";
}

} // namespace

CanvasExample::CanvasExample(Node& parent) : Component(parent, "CanvasExample", hidden) {
    expose("StartSession", &CanvasExample::StartSession);
    expose("RestoreASession", &CanvasExample::RestoreSession);
    expose("DoLogout", &CanvasExample::Logout);
    expose("showActions", [this] { ShowTargetPanel(CustomActionsPanel); });
    expose("showTransferForm", [this] { ShowTargetPanel(CustomTransferPanel); });
    expose("TryTransferTokens", [this] { run(TryTransferTokens(CustomTransferPanel)); });
    expose("selectField", &CanvasExample::selectField);
    expose("close", &CanvasExample::close);
}

void CanvasExample::start() {
    ShowTargetPanel(CustomActionsPanel);
    auto& Transport = get<LinkTransport>();
    Transport.CloseFailurePanelButton.onClick = [this] { ShowTargetPanel(CustomActionsPanel); };
    Transport.CloseSuccessPanelButton.onClick = [this] {
        // Transfer may have left a delayed switch running. Without the reset it would still fire
        // after this tap and bring the form up again, over whatever was opened since.
        pendingSwitch.reset();
        ShowTargetPanel(CustomTransferPanel);
    };
    enableSessionButtons();
}

// The buttons do not watch _session, so this has to run again after the session is set or dropped,
// as DidLogin and Logout do.
void CanvasExample::enableSessionButtons() {
    for (Button* button : {&RestoreSessionButton, &TransferButton, &LogoutButton}) {
        button->setRefusal(_session ? "" : "Log in first");
    }
}

WalletLink& CanvasExample::link() const {
    if (!_link) throw std::runtime_error(noSession);
    return *_link;
}

const PermissionLevel& CanvasExample::permissionLevel() const {
    if (!_session) throw std::runtime_error(noSession);
    return _session->auth;
}

Task<> CanvasExample::StartSession() {
    // Only a pointer to the link is kept; this class does not own it. It has to be set before
    // Login, which reaches it through link().
    _link = &get<WalletPackages>().createLink(
        {get<LinkTransport>(), std::string(waxMainChainId), get<Settings>().chainApiAddress});
    co_await Login();
}

Task<> CanvasExample::Login() {
    _session = co_await link().login(Identifier);
    sessionAnchorLogged = _session->auth.actor;
    anchorLoggedIn = true;
    DidLogin();
}

// Needs the link that StartSession sets. The wallet may have no session to give back; the result
// is then empty and the login steps are skipped.
Task<> CanvasExample::RestoreSession() {
    _session = co_await link().restoreSession(Identifier);
    if (_session) DidLogin();
}

Task<> CanvasExample::Logout() {
    // The session is dropped here only once the wallet has removed it; if that throws, _session
    // and the buttons stay as they were. The link is kept.
    co_await link().removeSession(Identifier);
    _session.reset();
    enableSessionButtons();
}

// Call it with _session filled, since permissionLevel() throws otherwise.
void CanvasExample::DidLogin() {
    log().info("{} logged-in", permissionLevel().actor);
    pendingSwitch = SwitchPanels(&CustomActionsPanel, &CustomTransferPanel, switchDelay);
    _fromAccountField.setText(permissionLevel().actor);
    enableSessionButtons();
}

// fromPanel may be null and is then skipped, but toPanel is dereferenced unchecked. Both are used
// after the delay, so they must outlive it.
Task<> CanvasExample::SwitchPanels(Panel* fromPanel, Panel* toPanel, Duration SecondsToWait) {
    log().info("Start counter");
    co_await delay(SecondsToWait);
    if (fromPanel) fromPanel->hide();
    ShowTargetPanel(*toPanel);
}

void CanvasExample::ShowTargetPanel(Panel& targetPanel) {
    get<LinkTransport>().SwitchToNewPanel(&targetPanel);
}

Task<> CanvasExample::TryTransferTokens(const Panel& TransferDetailsPanel) {
    const Panel& form = TransferDetailsPanel;
    std::string quantity = textOf(form, "quantity") + " WAX";
    // Turns a decimal comma into a point: "1,5" becomes "1.5 WAX". The form is read before
    // Transfer is called, so later edits do not change what is sent.
    std::ranges::replace(quantity, ',', '.');
    return Transfer(textOf(form, "from"), textOf(form, "to"), quantity, textOf(form, "memo"));
}

Task<> CanvasExample::NewTransferTokens() {
    // The whole number gets six written decimals: 5 gives "5.000000 OZMAR".
    co_await Transfer(permissionLevel().actor, std::string(gameAccount),
                      fmt::format("{}.000000 OZMAR", anchorQuantityFinished), std::string(depositMemo));
}

// The texts are taken by value so that the coroutine owns them across its awaits. If transact
// throws, nothing below it runs: the form keeps its entries and the finished flag is not set.
Task<> CanvasExample::Transfer(std::string frmAcc, std::string toAcc, std::string qnty, std::string memo) {
    const std::vector actions{transferOf(gameAccount, {frmAcc, toAcc, qnty, memo}, {permissionLevel()})};
    const SignedTransaction result = co_await link().transact(actions);
    log().info("Transaction broadcast! {}", toJson(result.processed));
    log().info("Transaction ID: {}", result.transaction_id);

    anchorTransactionId = result.transaction_id;
    // Replaces a switch that is still waiting. The panel to hide is the one showing now, not the
    // one showing when the delay ends.
    pendingSwitch = SwitchPanels(get<LinkTransport>().currentPanel(), &CustomTransferPanel, switchDelay);
    anchorTransactionFinished = true;
    _memoField.setText("");
    _toAccountField.setText("");
    _tokenAmountField.setText("0.00000000");
}

void CanvasExample::OnBrowserClipboardPaste(const std::string& pastedText) {
    // A paste is dropped when the selected name leads to no Input on the transfer panel.
    if (auto* input = dynamic_cast<Input*>(CustomTransferPanel.find(selectedField_)))
        input->setText(pastedText);
}

} // namespace orvanta
