/*
 * Shows failures in a panel with a header, a message and a code. Callers open it directly or by a
 * code whose text CloudApi supplies, while exceptions arrive through the log, which the
 * constructor listens to.
 */
#pragma once

#include "engine/component.h"

namespace orvanta {

/// The panel for back-end failures, and for every exception that reaches the log.
class ErrorHandler : public Component {
public:
    explicit ErrorHandler(Node& parent);

    void Open(std::string_view header = "General Error", std::string_view message = "Uknown",
              int errorCode = 400);
    void OpenByCode(std::string_view title, int errorCode);
    void Close() { errorMenu.hide(); }

    void Show(std::string_view header, std::string_view message, int errorCode = 400) {
        Open(header, message, errorCode);
    }
    void ShowByCode(std::string_view title, int errorCode) { OpenByCode(title, errorCode); }

    Panel errorMenu{this, "errorMenu", hidden};
    Label headerLabel{this, "headerLabel"};
    Label messageLabel{this, "messageLabel"};
    Label errorCodeLabel{this, "errorCodeLabel"};

private:
    // It writes info lines to the log itself; passing over every kind but Exception keeps those
    // from opening the panel.
    void HandleException(const LogLine& line);
};

} // namespace orvanta
