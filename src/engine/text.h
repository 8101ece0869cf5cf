#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

std::string_view trim(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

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
