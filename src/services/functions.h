#pragma once

#include "engine/task.h"
#include "services/failures.h"
#include "services/function_protocol.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace orvanta {

class Authentication;
class Entropy;

using FunctionArguments = std::map<std::string, FunctionValue>;

/// The request's body: `{"upgradeJson":"3"}`, or `{}` for none.
std::string argumentObject(const FunctionArguments& arguments);

/// The hosted server functions of the module "Resources". Each call is one try, with no overlay and no
/// error panel. It fails with a FunctionError when the function refuses, else with a RequestFailure, and
/// with a ReadError when the reply does not have the declared form.
class Functions {
public:
    Functions(Authentication& session, Entropy& entropy) : session_(session), entropy_(entropy) {}

    /// Sends `{}`.
    template <ServerFunction F>
        requires(!TakesArgument<F>)
    Task<typename F::Reply> call() {
        co_return readReply<F>(co_await call(std::string(F::name), FunctionArguments{}));
    }

    template <ServerFunction F, class T = std::remove_cvref_t<decltype(F::argument)>>
        requires TakesArgument<F>
    Task<typename F::Reply> call(ArgumentValue<typename T::Type> value) {
        co_return co_await call<F>(F::argument, std::move(value));
    }

    /// For a function that takes one of several arguments.
    template <ServerFunction F, class T>
    Task<typename F::Reply> call(Parameter<T> argument, ArgumentValue<T> value) {
        const std::string reply =
            co_await call(std::string(F::name), std::string(argument.name), encodeArgument<T>(value));
        co_return readReply<F>(reply);
    }

    /// The call layer's way in: the name and the argument come from a declaration.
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
