#pragma once

#include <string_view>

namespace orvanta {

/// The paths of the pages on the game's documentation site.
struct DocumentationPage {
    static constexpr std::string_view whitepaper = "/orvanta-whitepaper";
    static constexpr std::string_view gameGuide = "/orvanta-whitepaper/game-guide";
    static constexpr std::string_view terms = "/orvanta-whitepaper/terms-and-conditions";
    static constexpr std::string_view powerUps = "/orvanta-whitepaper/game/buildings/buildings-powerups";
};

} // namespace orvanta
