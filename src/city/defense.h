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
    /// Iron, wood, food and whole gold.
    Task<> SaveRessources(std::vector<int> quantityRess);
    Task<> AddTroops(std::vector<int> quantityTypeTroops, std::string heroeID);

    /// Null until a week is loaded.
    const DefenseData* week() const { return GameDefenseData ? &GameDefenseData->DefenseData : nullptr; }

    /// The last reply. A call that gives none leaves it as it is.
    std::optional<TotalDefenseData> GameDefenseData;

    int totalTroopsSaved = 0;

private:
    void update() override;
    void keepWeekAndHero(std::optional<TotalDefenseData> reply);
    void chooseCommittedHero(const DefenseData& week);

    /// The week is reloaded by itself only once in a run.
    bool alreadyReset = false;
};

} // namespace orvanta
