/*
 * Turns numbers into text and text into numbers, and rounds or clamps values. The numeric parsers
 * share one template that trims blanks and then wants std::from_chars to use up all the remaining
 * text, so bad input gives an empty optional rather than an exception. Both formatNumber overloads
 * share one formatter and differ only in the digits they keep.
 */
#include "engine/numbers.h"

#include "engine/text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace orvanta {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const last = std::to_address(text.end());
    const auto [end, error] = std::from_chars(std::to_address(text.begin()), last, value);
    // from_chars also reads "inf" and "nan", hence the finite test.
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string general(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too, so it gives "0" and not "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

} // namespace

std::string formatNumber(float value) {
    return general(value, 7);
}

std::string formatNumber(double value) {
    return general(value, 15);
}

double roundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5
    // gives 4.
    return std::nearbyint(value * scale) / scale;
}

int saturate(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a value beyond the range to int is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

std::optional<bool> parseBool(std::string_view text) {
    if (equalsIgnoringCase(trim(text), "true")) return true;
    if (equalsIgnoringCase(trim(text), "false")) return false;
    return std::nullopt;
}

float power(float base, float exponent) {
    const volatile float opaqueBase = base;
    return std::pow(opaqueBase, exponent);
}

} // namespace orvanta
