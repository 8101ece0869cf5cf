#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

// Prices are in whole gold. A new name in a new colour costs both.
inline constexpr int nameChangePrice = 1000;
inline constexpr int colorChangePrice = 1000;

/// 0 for avatar 0, which stands for none.
constexpr int avatarPrice(int avatar) {
    constexpr int lastPlainAvatar = 14;
    if (avatar <= 0) return 0;
    return avatar <= lastPlainAvatar ? 2000 : 4000;
}

/// The zero-width space that ends every typed name. It is kept, but is not one of the name's characters.
inline constexpr std::string_view typedNameEnd = "\u200B";
inline constexpr int longestProfileName = 20;

/// Why the back end would refuse the name, or the empty text.
std::string profileNameProblem(std::string_view name);

/// 999, 1.2k, 25k, 1.5M.
std::string shortHonor(int honor);

/// A player's honour out of everybody's, in whole percent; 0 while nobody has any.
int poolSharePercent(int honor, std::int64_t totalHonor);

} // namespace orvanta
