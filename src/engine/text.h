#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

std::string_view trim(std::string_view text);

// Keys, names and switches are ASCII: no locale may turn them, as a Turkish one turns the letter i.
constexpr bool isAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool isAsciiLower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isAsciiAlnum(char c) {
    return isAsciiUpper(c) || isAsciiLower(c) || isAsciiDigit(c);
}
constexpr char asciiUpper(char c) {
    return isAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char asciiLower(char c) {
    return isAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
bool equalsIgnoringCase(std::string_view a, std::string_view b);

/// The characters of a text, or none unless it is UTF-8 in its shortest form, without surrogates and with
/// nothing past U+10FFFF. Every text that arrives from outside passes this.
std::optional<std::u32string> decodeUtf8(std::string_view text);

/// What is wrong with a text that a player typed, as a name, a code or a message.
enum class TypedTextProblem {
    None,
    /// Not UTF-8 in its shortest form.
    NotText,
    /// Holds a control character, a line or paragraph separator, or a mark that turns the text after it
    /// around: each could break a line or a log, or make the text read as another.
    Unsafe,
    /// Shows nothing: empty, or only spaces and characters that have no picture.
    Blank,
};

/// The one rule for any text that a player types, on the game's side and the back end's alike.
TypedTextProblem typedTextProblem(std::string_view text);

/// Splits at every separator. There is always at least one piece.
std::vector<std::string> split(std::string_view text, char separator);

/// Splits a reply of several JSON documents at each ';' that is not inside a JSON string.
/// Throws ReadError when there are fewer parts than the caller is going to read.
std::vector<std::string> splitReply(std::string_view reply, std::size_t atLeast = 1);

/// "<color=#RRGGBB>text</color>", the only markup that labels understand.
std::string colored(std::string_view hex, std::string_view text);

/// A label's text as HTML: colour tags become font tags and everything else is shown literally.
std::string labelToHtml(std::string_view text);

std::string escapeHtml(std::string_view text);

/// The text as a single-quoted string literal of a page script.
std::string scriptLiteral(std::string_view text);

} // namespace orvanta
