#pragma once

#include <stdexcept>
#include <string>

namespace orvanta {

/// A hosted service could not be reached, timed out, or turned a request down.
class RequestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
