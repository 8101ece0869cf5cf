#pragma once

#include "engine/component.h"

namespace orvanta {

/// The wallet link's own panels: request, loading, success and failure. It shows one panel at a time, which
/// may also be one of the screen that uses it.
class LinkTransport : public Component {
public:
    explicit LinkTransport(Node& parent);

    /// Hides the current panel and shows this one, if any.
    void SwitchToNewPanel(Panel* panel);
    Panel* currentPanel() const { return currentPanel_; }

    // Each of these fails when the player refuses, or when a newer request takes its place.
    Task<std::string> askForAccount();
    Task<> askForApproval(std::string summary);

    void showFailure(std::string_view reason);

    /// Active while one of the four panels is.
    Panel window{this, "window", hidden};
    Panel requestPanel{this, "requestPanel", hidden};
    Label requestText{this, "requestText"};
    Input accountField{this, "accountField"};
    Panel loadingPanel{this, "loadingPanel", hidden};
    Panel successPanel{this, "successPanel", hidden};
    Button CloseSuccessPanelButton{this, "CloseSuccessPanelButton"};
    Panel failurePanel{this, "failurePanel", hidden};
    Label failureText{this, "failureText"};
    Button CloseFailurePanelButton{this, "CloseFailurePanelButton"};

private:
    Task<> ask(std::string request, bool forAccount);

    Panel* currentPanel_ = nullptr;
    Completion<bool> approved_;
};

} // namespace orvanta
