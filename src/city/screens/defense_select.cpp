/*
 * Shows the week's attack and sends the chosen hero and troops to defend the wall. update turns
 * the week into an encounter and hands it to muster, then sets the commit button from
 * commitRefusal. addTroops sends the selection to Defense and clears the troops afterwards.
 */
#include "city/screens/defense_select.h"

#include "city/defense.h"
#include "city/defense_rules.h"
#include "collection/inventory.h"

namespace orvanta {

DefenseSelect::DefenseSelect(Node& parent) : ArmyScreen(parent, "DefenseSelect", ArmyPurpose::Wall) {
    commitButton.onClick = [this] { run(addTroops()); };
}

void DefenseSelect::update() {
    const DefenseData* week = get<Defense>().week();
    if (!week) return;
    const DefenseStakes stakes = stakesAt(*week, donationLevel(*week));
    finalSuccess.setText(formatNumber(week->CurrentSuccess) + "%");
    level.setText(fmt::format("Level {}", week->CurrentLevel));
    difficult.setNumber(week->Difficult);
    rewardsHonor.setNumber(stakes.honorReward);
    rewardsExp.setNumber(stakes.experienceReward);

    Encounter attack = wallEncounter(week->Difficult, week->IsIncreasedChance, week->CurrentSuccess);
    attack.cap = finalMaxSuccess = maxTotalChance - week->CurrentSuccess;
    maxTotalChance = week->IsIncreasedChance ? raisedChanceCap : usualChanceCap;
    // shownExtra is the part of the week's cap above the usual one, so it is zero in a week
    // without increased chance. heroFixed carries over that the week already has its hero.
    muster({.encounter = attack,
            .targetChance = finalMaxSuccess,
            .plusButtonLimit = std::nullopt,
            .shownExtra = saturate(maxTotalChance - usualChanceCap),
            .showsCap = true,
            .heroFixed = week->HeroeSet});
    commitButton.setRefusal(commitRefusal(week->HeroeSet));
}

/// Much can happen to a hero between being chosen and being sent.
std::string_view DefenseSelect::commitRefusal(bool heroFixed) const {
    const auto& inventory = get<Inventory>();
    const std::string id = heroeID();
    // A week whose hero is already set needs no new choice, so further troops can follow.
    if (id.empty() && !heroFixed) return "Choose a hero first";
    // The free hero is not looked up in the inventory, so its id is exempt from the ownership
    // check.
    if (id != freeHeroId && !inventory.findHero(id)) return "The hero is no longer yours";
    return !heroFixed && inventory.isAway(id) ? "The hero is on a mission" : "";
}

Task<> DefenseSelect::addTroops() {
    if (!hero().currentHeroeNameSelected.empty()) {
        log().info("id heroe: {}", heroeID());
        co_await get<Defense>().AddTroops(quantityTypeTroops(), heroeID());
    }
    // Runs even when no hero was chosen and nothing was sent.
    clearTroops();
}

} // namespace orvanta
