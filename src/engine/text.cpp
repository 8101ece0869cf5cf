/*
 * Checks, splits, compares and escapes text. Most of it works byte by byte, which suits UTF-8
 * because an ASCII byte never occurs inside a longer sequence. Only the check of typed text
 * decodes whole characters, to ask ICU for their properties. colored writes the colour markup and
 * labelToHtml reads it back, both from the constants below.
 */
#include "engine/text.h"

#include "engine/read_error.h"

#include <fmt/core.h>
#include <unicode/uchar.h>
#include <utf8.h>

#include <algorithm>
#include <array>
#include <iterator>

namespace orvanta {
namespace {

constexpr std::string_view colorOpening = "<color=#";
constexpr std::string_view colorClosing = "</color>";
constexpr std::size_t hexLength = 6;
// 8 + 6 + 1 = 15 bytes, counting the final '>'.
constexpr std::size_t colorTagLength = colorOpening.size() + hexLength + 1;

bool startsWithColorTag(std::string_view text) {
    // The size test comes first, so that the index and the substring below stay inside the text.
    return text.size() >= colorTagLength && text.starts_with(colorOpening) &&
           text[colorTagLength - 1] == '>' &&
           std::ranges::all_of(text.substr(colorOpening.size(), hexLength), [](char c) {
               return isAsciiDigit(c) || (asciiLower(c) >= 'a' && asciiLower(c) <= 'f');
           });
}

} // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    // The checked search refuses longer spellings of a character, surrogates and anything past U+10FFFF.
    if (utf8::find_invalid(text.begin(), text.end()) != text.end()) return std::nullopt;
    std::u32string decoded;
    // The unchecked conversion relies on the search above: a sequence cut short would make it read
    // past the end.
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(decoded));
    return decoded;
}

namespace {

/// What could break a line, or turn the text around it: controls, line and paragraph separators, and the
/// marks, embeddings, overrides and isolates of bidirectional text.
bool unsafeInTypedText(char32_t character) {
    const auto c = static_cast<UChar32>(character);
    const auto kind = u_charType(c);
    return kind == U_CONTROL_CHAR || kind == U_LINE_SEPARATOR || kind == U_PARAGRAPH_SEPARATOR ||
           u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL);
}

/// Spaces, and characters that draw nothing: those that a font may ignore, such as joiners, fillers,
/// variation selectors and tags, and formatting characters, bar the marks that are drawn before a number.
/// The blank braille pattern draws nothing either, though it is a symbol.
bool showsNothing(char32_t character) {
    constexpr UChar32 blankBraille = 0x2800;
    const auto c = static_cast<UChar32>(character);
    return c == blankBraille || u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) ||
           u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           (u_charType(c) == U_FORMAT_CHAR && !u_hasBinaryProperty(c, UCHAR_PREPENDED_CONCATENATION_MARK));
}

} // namespace

// The order of the tests picks the answer. A lone tab is both a control and a blank, and gives
// Unsafe. An empty text has no unsafe character, and all_of holds for no characters, so it gives
// Blank.
TypedTextProblem typedTextProblem(std::string_view text) {
    const auto characters = decodeUtf8(text);
    if (!characters) return TypedTextProblem::NotText;
    if (std::ranges::any_of(*characters, unsafeInTypedText)) return TypedTextProblem::Unsafe;
    if (std::ranges::all_of(*characters, showsNothing)) return TypedTextProblem::Blank;
    return TypedTextProblem::None;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // The result is a view into the caller's characters, so it must not outlive them.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text give one empty piece. "a,,b" split at commas
    // gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::vector<std::string> splitReply(std::string_view reply, std::size_t atLeast) {
    std::vector<std::string> parts(1);
    bool inString = false;
    bool escaped = false;
    for (const char c : reply) {
        if (c == ';' && !inString) {
            parts.emplace_back();
            continue;
        }
        parts.back() += c;
        // This uses the flag left by the previous character, so it must run before the flag is
        // updated.
        if (c == '"' && !escaped) inString = !inString;
        // An escaped backslash escapes nothing itself. In "a\\";b the second backslash clears the
        // flag, the next quote closes the string, and the ';' splits.
        escaped = inString && c == '\\' && !escaped;
    }
    // Even an empty reply counts as one part, so it passes the default minimum of 1.
    if (parts.size() < atLeast) {
        throw ReadError(fmt::format("Expected {} parts in the reply, but found {}.", atLeast, parts.size()));
    }
    return parts;
}

// Both arguments go in as they are. Unless hex is six hexadecimal digits, labelToHtml shows the
// opening tag as text.
std::string colored(std::string_view hex, std::string_view text) {
    return fmt::format("{}{}>{}{}", colorOpening, hex, text, colorClosing);
}

std::string labelToHtml(std::string_view text) {
    std::string html;
    // Counts the font tags still to be closed. A closing tag while this is 0 is shown as text, so
    // the HTML never closes more than it opened.
    int open = 0;
    while (!text.empty()) {
        std::size_t taken = 1;
        if (startsWithColorTag(text)) {
            html += fmt::format("<font color=\"#{}\">", text.substr(colorOpening.size(), hexLength));
            taken = colorTagLength;
            ++open;
        } else if (open > 0 && text.starts_with(colorClosing)) {
            html += "</font>";
            taken = colorClosing.size();
            --open;
        } else {
            // One byte at a time is enough, since escapeHtml passes the bytes of longer characters
            // through unchanged.
            html += text[0] == '\n' ? "<br>" : escapeHtml(text.substr(0, 1));
        }
        text.remove_prefix(taken);
    }
    // Closes what the label left open, so that its colour does not run on into the HTML after it.
    for (; open > 0; --open) html += "</font>";
    return html;
}

std::string escapeHtml(std::string_view text) {
    std::string html;
    // A single pass over the source keeps the '&' of an entity just written from being escaped
    // again.
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string scriptLiteral(std::string_view text) {
    constexpr std::string_view special = "'\"\\<>";
    std::string literal = "'";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would count as less than a
        // space. As unsigned they stay plain, and UTF-8 passes through.
        const auto code = static_cast<unsigned char>(c);
        const bool plain = code >= ' ' && special.find(c) == special.npos;
        // A line break becomes \x0a, as a quoted literal cannot span lines. '<' becomes \x3c, so a
        // "</script>" in the text does not end the script element around it.
        literal += plain ? std::string(1, c) : fmt::format("\\x{:02x}", code);
    }
    return literal + "'";
}

} // namespace orvanta
