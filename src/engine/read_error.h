#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvanta {

/// A text from outside is absent or not in the form its reader expects.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value, or a ReadError that says what was expected: `required(parseInt(reply), "a number")`.
template <class T>
T required(std::optional<T> value, std::string_view what = "a record") {
    if (!value) throw ReadError("Expected " + std::string(what) + " in the reply.");
    return std::move(*value);
}

} // namespace orvanta
