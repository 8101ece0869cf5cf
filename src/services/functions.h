#pragma once

#include "engine/task.h"
#include "services/failures.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace orvanta {

class Authentication;

/// A record travels as its JSON text.
using FunctionValue = std::variant<std::monostate, std::int64_t, std::string>;
using FunctionArguments = std::map<std::string, FunctionValue>;

/// The hosted server functions of the module "Resources". Each call is one try, with no overlay and no
/// error panel. It fails with a FunctionError when the function refuses, else with a RequestFailure.
class Functions {
public:
    explicit Functions(Authentication& session) : session_(session) {}

    Task<std::string> call(std::string endpoint, FunctionArguments arguments = {});

    Task<std::string> call(std::string endpoint, std::string name, FunctionValue value) {
        return call(std::move(endpoint), FunctionArguments{{std::move(name), std::move(value)}});
    }

private:
    Authentication& session_;
};

} // namespace orvanta
