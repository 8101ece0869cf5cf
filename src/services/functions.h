#pragma once

#include "engine/task.h"
#include "services/failures.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace orvanta {

class Authentication;
class Entropy;

/// A record travels as its JSON text.
using FunctionValue = std::variant<std::monostate, std::int64_t, std::string>;
using FunctionArguments = std::map<std::string, FunctionValue>;

/// The hosted server functions of the module "Resources". Each call is one try, with no overlay and no
/// error panel. It fails with a FunctionError when the function refuses, else with a RequestFailure.
class Functions {
public:
    Functions(Authentication& session, Entropy& entropy) : session_(session), entropy_(entropy) {}

    Task<std::string> call(std::string endpoint, FunctionArguments arguments = {}) {
        return tryCall(newCallKey(), std::move(endpoint), std::move(arguments));
    }

    Task<std::string> call(std::string endpoint, std::string name, FunctionValue value) {
        return call(std::move(endpoint), FunctionArguments{{std::move(name), std::move(value)}});
    }

    /// Names one call, 128 random bits in hex. Every try of the call carries it, so that the back end lets
    /// it take effect once however often it is tried.
    std::string newCallKey();
    /// One try of the call that the key names.
    Task<std::string> tryCall(std::string key, std::string endpoint, FunctionArguments arguments);

private:
    Authentication& session_;
    Entropy& entropy_;
};

} // namespace orvanta
