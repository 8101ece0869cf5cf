#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// The general number format: at most seven significant digits, and no point for whole values.
std::string formatNumber(float value);

/// The general number format of a double: at most fifteen significant digits.
std::string formatNumber(double value);

/// Rounds to a number of decimals, with ties to even.
double roundHalfEven(double value, int decimals = 0);

/// Cuts toward zero. A value beyond an int gives the nearest end of the range, and NaN gives 0.
int saturate(double value);

constexpr int saturate(std::signed_integral auto value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// Digits with an optional sign and blanks around them; anything else, or too large, is no number.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);

/// A finite decimal number written with a full stop.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// "true" or "false" in any letter case, with blanks around allowed.
std::optional<bool> parseBool(std::string_view text);

/// The power function as the library computes it. Given a constant base, the optimiser would swap in
/// an exponential that rounds differently, and the level tables would change with the build type.
float power(float base, float exponent);

} // namespace orvanta
