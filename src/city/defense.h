#pragma once

#include "city/defense_records.h"
#include "engine/component.h"
#include "missions/hero_selection.h"

namespace orvanta {

/// The week's attack on the wall, and the hero chosen to meet it. That hero's size is the troops that it
/// can still lead to the wall this week.
class Defense : public Component, public HeroSelection {
public:
    explicit Defense(Node& parent) : Component(parent, "Defense") {}

    Task<> GetCurrentAttack();

    /// The last reply. A call that gives none leaves it as it is.
    std::optional<TotalDefenseData> GameDefenseData;

    int totalTroopsSaved = 0;

private:
    void chooseCommittedHero(const DefenseData& week);
};

} // namespace orvanta
