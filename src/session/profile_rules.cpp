#include "session/profile_rules.h"

#include "engine/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace orvanta {

std::string profileNameProblem(std::string_view name) {
    if (name.ends_with(typedNameEnd)) name.remove_suffix(typedNameEnd.size());
    if (trim(name).empty()) return "A name cannot be empty.";

    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    if (std::ranges::count_if(name, startsCharacter) <= longestProfileName) return {};
    return fmt::format("A name can have at most {} characters.", longestProfileName);
}

} // namespace orvanta
