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

} // namespace

std::string profileNameProblem(std::string_view name) {
    if (name.ends_with(typedNameEnd)) name.remove_suffix(typedNameEnd.size());
    if (trim(name).empty()) return "A name cannot be empty.";

    const auto decoded = decodeUtf8(name);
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
