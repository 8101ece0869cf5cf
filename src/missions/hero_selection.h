#pragma once

#include <string>

namespace orvanta {

/// The hero that the inventory picker chose for a launch.
struct HeroSelection {
    std::string currentHeroeIdSelected;
    /// Empty when no hero is chosen.
    std::string currentHeroeNameSelected;
    std::string currentHeroeRaritySelected;
    int currentHeroeLevelSelected = 0;
    /// The most troops that the hero can lead.
    int currentHeroeSizeSelected = 0;
};

} // namespace orvanta
