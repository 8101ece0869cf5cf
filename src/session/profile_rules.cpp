/*
 * Checks a typed profile name and prepares honour figures for display.
 */
#include "session/profile_rules.h"

#include "engine/numbers.h"
#include "engine/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

namespace orvanta {

std::string profileNameProblem(std::string_view name) {
    // Otherwise the mark would count as a 21st character of a full-length name.
    if (name.ends_with(typedNameEnd)) name.remove_suffix(typedNameEnd.size());
    switch (typedTextProblem(name)) {
    case TypedTextProblem::None:
        break;
    case TypedTextProblem::Blank:
        return "A name cannot be empty.";
    case TypedTextProblem::NotText:
    case TypedTextProblem::Unsafe:
        return "A name cannot hold control characters, line breaks or marks that turn the text around.";
    }
    // NotText has returned above, so the text can be decoded. Characters are counted, not bytes.
    if (std::ssize(*decodeUtf8(name)) <= longestProfileName) return {};
    return fmt::format("A name can have at most {} characters.", longestProfileName);
}

std::string shortHonor(int honor) {
    constexpr int thousand = 1000;
    if (honor < thousand) return std::to_string(honor);
    const auto inThousands = [](float value) {
        return static_cast<float>(roundHalfEven(value / thousand, 1));
    };
    const float thousands = inThousands(static_cast<float>(honor));
    // Tests the rounded figure: 999960 rounds to 1000 thousands and so becomes "1M", not "1000k".
    return thousands < thousand ? formatNumber(thousands) + 'k' : formatNumber(inThousands(thousands)) + 'M';
}

int poolSharePercent(int honor, std::int64_t totalHonor) {
    if (totalHonor == 0) return 0;
    const float share = static_cast<float>(honor) / static_cast<float>(totalHonor);
    // One in three gives 0.33 and then 33; the outer rounding clears what float arithmetic leaves
    // behind the point.
    return saturate(roundHalfEven(roundHalfEven(share, 2) * 100));
}

} // namespace orvanta
