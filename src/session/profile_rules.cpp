#include "session/profile_rules.h"

#include "engine/numbers.h"
#include "engine/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

namespace orvanta {

namespace {

/// Control characters, which could break a line or a log, and the marks that turn the text after them
/// around, which could make a name read as another.
constexpr std::array<std::pair<char32_t, char32_t>, 4> unsafeInNames{
    {{0x00, 0x1F}, {0x7F, 0x9F}, {0x202A, 0x202E}, {0x2066, 0x2069}}};

bool unsafeInName(char32_t character) {
    return std::ranges::any_of(unsafeInNames, [&](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

/// None unless the text is UTF-8.
std::optional<std::u32string> characters(std::string_view text) {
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
        decoded += character;
        at += length;
    }
    return decoded;
}

} // namespace

std::string profileNameProblem(std::string_view name) {
    if (name.ends_with(typedNameEnd)) name.remove_suffix(typedNameEnd.size());
    if (trim(name).empty()) return "A name cannot be empty.";

    const auto decoded = characters(name);
    if (!decoded || std::ranges::any_of(*decoded, unsafeInName)) {
        return "A name cannot hold control characters or marks that turn the text around.";
    }
    if (std::ssize(*decoded) <= longestProfileName) return {};
    return fmt::format("A name can have at most {} characters.", longestProfileName);
}

std::string shortHonor(int honor) {
    constexpr int thousand = 1000;
    if (honor < thousand) return std::to_string(honor);
    const auto inThousands = [](float value) {
        return static_cast<float>(roundHalfEven(value / thousand, 1));
    };
    const float thousands = inThousands(static_cast<float>(honor));
    return thousands < thousand ? formatNumber(thousands) + 'k' : formatNumber(inThousands(thousands)) + 'M';
}

int poolSharePercent(int honor, std::int64_t totalHonor) {
    if (totalHonor == 0) return 0;
    const float share = static_cast<float>(honor) / static_cast<float>(totalHonor);
    return saturate(roundHalfEven(roundHalfEven(share, 2) * 100));
}

} // namespace orvanta
