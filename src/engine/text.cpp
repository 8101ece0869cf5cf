#include "engine/text.h"

#include "engine/read_error.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace orvanta {
namespace {

constexpr std::string_view colorOpening = "<color=#";
constexpr std::string_view colorClosing = "</color>";
constexpr std::size_t hexLength = 6;
constexpr std::size_t colorTagLength = colorOpening.size() + hexLength + 1;

bool startsWithColorTag(std::string_view text) {
    return text.size() >= colorTagLength && text.starts_with(colorOpening) &&
           text[colorTagLength - 1] == '>' &&
           std::ranges::all_of(text.substr(colorOpening.size(), hexLength), [](char c) {
               return isAsciiDigit(c) || (asciiLower(c) >= 'a' && asciiLower(c) <= 'f');
           });
}

} // namespace

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    // The least character that needs each length, so that no character has a second, longer spelling.
    constexpr std::array<char32_t, 5> leastOfLength{0, 0, 0x80, 0x800, 0x10000};
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) return std::nullopt;
        char32_t character = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t next = at + 1; next < at + length; ++next) {
            const auto byte = static_cast<unsigned char>(text[next]);
            if ((byte & 0xC0) != 0x80) return std::nullopt;
            character = character << 6 | (byte & 0x3F);
        }
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        if (character < leastOfLength.at(length) || surrogate || character > 0x10FFFF) return std::nullopt;
        decoded += character;
        at += length;
    }
    return decoded;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::vector<std::string> split(std::string_view text, char separator) {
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
        if (c == '"' && !escaped) inString = !inString;
        escaped = inString && c == '\\' && !escaped;
    }
    if (parts.size() < atLeast) {
        throw ReadError(fmt::format("Expected {} parts in the reply, but found {}.", atLeast, parts.size()));
    }
    return parts;
}

std::string colored(std::string_view hex, std::string_view text) {
    return fmt::format("{}{}>{}{}", colorOpening, hex, text, colorClosing);
}

std::string labelToHtml(std::string_view text) {
    std::string html;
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
            html += text[0] == '\n' ? "<br>" : escapeHtml(text.substr(0, 1));
        }
        text.remove_prefix(taken);
    }
    for (; open > 0; --open) html += "</font>";
    return html;
}

std::string escapeHtml(std::string_view text) {
    std::string html;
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
        const auto code = static_cast<unsigned char>(c);
        const bool plain = code >= ' ' && special.find(c) == special.npos;
        literal += plain ? std::string(1, c) : fmt::format("\\x{:02x}", code);
    }
    return literal + "'";
}

} // namespace orvanta
