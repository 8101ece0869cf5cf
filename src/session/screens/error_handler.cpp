#include "session/screens/error_handler.h"

#include "services/failures.h"
#include "session/cloud_api.h"

namespace orvanta {
namespace {

/// The code of a refusal, or the status of an answer that was no success; none for any other failure.
int answeredCode(const std::exception_ptr& failure) {
    if (!failure) return 0;
    try {
        std::rethrow_exception(failure);
    } catch (const FunctionError& refusal) {
        return refusal.code;
    } catch (const RequestFailure& unanswered) {
        return unanswered.status;
    } catch (...) {
        return 0;
    }
}

} // namespace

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
    // What a back end answered keeps its own code; any other failure is an unexplained exception.
    if (const int code = answeredCode(line.failure); code != 0) return Open("API Response", line.text, code);
    Open("Exception", line.text, CloudApi::Http::UnprocessableEntity);
}

} // namespace orvanta
