/*
 * Shows one panel at a time and lets a coroutine wait for the player. ask() opens the request
 * panel and suspends until "approve" or "refuse" resolves approved_; after approval the loading
 * panel stays until the caller switches to another.
 */
#include "services/link_transport.h"

#include "engine/text.h"
#include "services/failures.h"

namespace orvanta {

LinkTransport::LinkTransport(Node& parent) : Component(parent, "LinkTransport") {
    expose("approve", [this] { approved_.resolve(true); });
    expose("refuse", [this] { approved_.resolve(false); });
    CloseSuccessPanelButton.onClick = CloseFailurePanelButton.onClick = [this] { SwitchToNewPanel(nullptr); };
}

void LinkTransport::SwitchToNewPanel(Panel* panel) {
    if (currentPanel_) currentPanel_->hide();
    currentPanel_ = panel;
    if (panel) panel->show();
    // A panel that belongs to another screen becomes the current one with the window off.
    window.setActive(panel && panel->parent() == this);
}

Task<std::string> LinkTransport::askForAccount() {
    co_await ask("Which account would you like to link?", true);
    co_return std::string(trim(accountField.text()));
}

Task<> LinkTransport::askForApproval(std::string summary) {
    return ask(std::move(summary), false);
}

Task<> LinkTransport::ask(std::string request, bool forAccount) {
    // A request that is still waiting ends as refused, and the new one gets a completion of its
    // own that the old answer cannot resolve.
    std::exchange(approved_, {}).resolve(false);
    requestText.setText(request);
    accountField.setActive(forAccount);
    SwitchToNewPanel(&requestPanel);

    const bool approved = co_await approved_.task();
    if (!approved) throw RequestFailure("The request was refused.");
    SwitchToNewPanel(&loadingPanel);
}

void LinkTransport::showFailure(std::string_view reason) {
    failureText.setText(reason);
    SwitchToNewPanel(&failurePanel);
}

} // namespace orvanta
