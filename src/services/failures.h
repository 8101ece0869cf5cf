#pragma once

#include <stdexcept>
#include <string>

namespace orvanta {

/// A hosted service could not be reached, timed out, or turned a request down.
class RequestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// The server answered, but not with success.
    RequestFailure(const std::string& message, int answeredStatus)
        : std::runtime_error(message), status(answeredStatus) {}

    /// The status with which the server answered; 0 when no answer came.
    int status = 0;
};

class AuthenticationError : public RequestFailure {
public:
    using RequestFailure::RequestFailure;
};

/// A server function ran and refused the call.
class FunctionError : public RequestFailure {
public:
    FunctionError(int errorCode, const std::string& message) : RequestFailure(message), code(errorCode) {}

    int code;
};

} // namespace orvanta
