/*
 * Spoils a text with values drawn from fixed lists, either by cutting it, by swapping one value or
 * by pushing numbers and dates to extremes. All choices come from the Random passed in.
 */
#include "simulation/garble.h"

#include "engine/time.h"
#include "simulation/moves.h"

namespace orvanta {
namespace {

constexpr std::array anyValues{"", "null", "-1", "[]", "{}", "99", "2147483647", "1e30", "\"\"", "\"x\""};
constexpr std::array wholeExtremes{"0", "-1", "-100", "99", "1000000", "2147483647", "-2147483648"};
constexpr std::array fractionalExtremes{"0", "-1", "1e-30", "3e38", "-3e38"};
constexpr std::array dateExtremes{"0000-01-01T00:00:00Z", "1970-01-01T00:00:00Z", "9999-12-31T23:59:59Z"};

std::string withOneValueSwapped(std::string text, Random& random) {
    // The search starts at a random place. Without a separator after it, the whole text becomes
    // the odd value.
    const auto from = text.find_first_of(":[,", random.between(0, static_cast<int>(text.size())));
    if (from == text.npos) return pick(random, anyValues);
    // In {"a":1,"b":2}, a hit on the first colon replaces the 1 up to the comma.
    return text.replace(from + 1, text.find_first_of(",]}", from + 1) - from - 1, pick(random, anyValues));
}

/// Another value of the same type, or the same token if it is neither a number nor a date.
std::string_view extremeFor(std::string_view token, Random& random) {
    // Whole numbers are tried first, since they would parse as fractions too.
    if (parseInt64(token)) return pick(random, wholeExtremes);
    if (parseDouble(token)) return pick(random, fractionalExtremes);
    return parseIso(token) ? pick(random, dateExtremes) : token;
}

} // namespace

std::string withExtremes(std::string_view text, Random& random) {
    const double share = pick(random, std::array{3, 20, 100});
    std::string result;
    while (!text.empty()) {
        // Inside a string, colons do not end the token, so a date with a time stays in one piece.
        const bool quoted = result.ends_with('"') && text.front() != ':';
        const auto end = std::min(text.find_first_of(quoted ? "\\\",]};" : "\\\":,[]{};"), text.size());
        result += random.chance(share) ? extremeFor(text.substr(0, end), random) : text.substr(0, end);
        result += text.substr(end, 1);
        // The last token may have no separator after it, so the step is held to the text's length.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return result;
}

std::string garbled(std::string text, Random& random) {
    if (random.chance(10)) return text.substr(0, random.between(0, static_cast<int>(text.size())));
    return random.chance(30) ? withOneValueSwapped(std::move(text), random) : withExtremes(text, random);
}

} // namespace orvanta
