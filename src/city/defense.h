#pragma once

#include "city/defense_records.h"
#include "engine/component.h"

namespace orvanta {

/// The week's attack on the wall, and the hero chosen to meet it.
class Defense : public Component {
public:
    explicit Defense(Node& parent) : Component(parent, "Defense") {}

    Task<> GetCurrentAttack();

    /// The last reply. A call that gives none leaves it as it is.
    std::optional<TotalDefenseData> GameDefenseData;

    std::string currentHeroeIdSelected;
    /// Empty while no hero is chosen.
    std::string currentHeroeNameSelected;
    std::string currentHeroeRaritySelected;
    int currentHeroeLevelSelected = 0;
    /// The troops that the hero can still lead to the wall this week.
    int currentHeroeSizeSelected = 0;
    int totalTroopsSaved = 0;

private:
    void chooseCommittedHero(const DefenseData& week);
};

} // namespace orvanta
