#include "session/screens/error_handler.h"

#include "session/cloud_api.h"

namespace orvanta {

ErrorHandler::ErrorHandler(Node& parent) : Component(parent, "ErrorHandler") {
    expose("Close", &ErrorHandler::Close);
    log().listen([this](const LogLine& line) { HandleException(line); });
}

void ErrorHandler::Open(std::string_view header, std::string_view message, int errorCode) {
    errorMenu.show();
    headerLabel.setText(header);
    messageLabel.setText(message);
    errorCodeLabel.setText(fmt::format("Error Code: {}", errorCode));
}

void ErrorHandler::OpenByCode(std::string_view title, int errorCode) {
    Open(title, CloudApi::GetError(errorCode), errorCode);
}

void ErrorHandler::HandleException(const LogLine& line) {
    if (line.kind != LogKind::Exception) return;
    log().info("Exception Handler: {}", line.trace);
    log().info("Exception Handler: {}", line.text);
    // A failure that says what it was keeps its own title and code; any other is an unexplained exception.
    if (line.code != 0) return Open(line.title, line.text, line.code);
    Open("Exception", line.text, CloudApi::Http::UnprocessableEntity);
}

} // namespace orvanta
