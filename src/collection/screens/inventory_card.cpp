/*
 * Formats one collectible's record into the labels, picture and experience bar of a picker card.
 * Each public method for a collectible sets the identity first, then its own lines, and the bar
 * last; Ozmars and heroes share showLevel, while free heroes go straight to showExperience.
 * Numbers arrive as text and are parsed on use. Some labels change meaning with the collectible,
 * so bonus holds a passive for an Ozmar and a status for a hero.
 */
#include "collection/screens/inventory_card.h"

#include "engine/lookup.h"
#include "engine/numbers.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

/// A caption in the cards' own colour, and its value.
std::string line(std::string_view caption, std::string_view value) {
    return fmt::format("<color=#BC8252>{} </color>{}", caption, value);
}

int numberIn(const std::string& text) {
    // Text that is not a number counts as 0, which as an Ozmar status reads "Stopped".
    return parseInt(text).value_or(0);
}

std::string_view ozmarStatusText(const std::string& status) {
    constexpr std::array<std::string_view, 3> texts{"Stopped", "In City", "In Building"};
    // Statuses 0 to 2 index the texts; a 3 falls back to "Stopped".
    return valueAt(texts, numberIn(status), texts.front());
}

std::string_view heroStatusText(const std::string& status) {
    if (numberIn(status) == MissionStatus::RESTING) return "Resting...";
    return numberIn(status) == MissionStatus::RUNNING ? "Running" : "Stopped";
}

std::string sizeLine(std::string_view rarity, const std::string& level) {
    return line("Size:", std::to_string(armySize(rarity, numberIn(level))));
}

} // namespace

void InventoryCard::showOzmar(const OzmarsInv& ozmar, const ExperienceTable& expLevel) {
    showIdentity(ozmar.OzmarsInventory, ozmar.OzmarsID, ozmar.OzmarsRarity);
    const int kind = ozmarKindOf(ozmar.OzmarsInventory);
    const OzmarTraits traits = valueAt(ozmarKinds, kind, ozmarKinds.front());
    // A negative kind means the name matched none. traits then holds the first kind, whose bonus
    // and civilization would be false for this Ozmar.
    if (kind >= 0 && kind != OzmarKind::HADES) {
        bonus.setText(line("Bonus:", traits.passive));
        civ.setText(line("Civilization:", civilizationName(traits.civilization)));
    }
    const int goldBonus = rarityTraits(ozmar.OzmarsRarity).goldBonus;
    gold.setText(line("Gold:", goldBonus > 0 ? fmt::format("{}%", goldBonus) : ""));
    status.setText(line("Status:", ozmarStatusText(ozmar.OzmarsStatus)));
    image.setPicture(traits.picture);
    showLevel(ozmar.OzmarsLevel, ozmar.OzmarsExp, expLevel);
}

void InventoryCard::showHero(const Heroes& hero, const ExperienceTable& expLevel) {
    showIdentity(hero.HeroesInventory, hero.HeroesID, hero.HeroesRarity);
    const HeroTraits traits = heroTraits(hero.HeroesInventory);
    bonus.setText(line("Status:", heroStatusText(hero.HeroesStatus)));
    civ.setText(line("Civilization:", civilizationName(traits.civilization)));
    gold.setText(sizeLine(hero.HeroesRarity, hero.HeroesLevel));
    image.setPicture(traits.picture);
    showLevel(hero.HeroesLevel, hero.HeroesExp, expLevel);
}

void InventoryCard::showFreeHero(const FreeHeroe& hero, const ExperienceTable& expLevel) {
    showIdentity(hero.Name, hero.ID, hero.Rarity);
    bonus.setText(line("Status:", numberIn(hero.Status) == MissionStatus::RUNNING ? "Running" : "Stopped"));
    civ.setText(line("Civilization:", "None"));
    // The size is reckoned as Common, whatever rarity the hero's own record names.
    gold.setText(sizeLine(rarities[AssetRarity::COMMON].name, hero.Level));
    image.setPicture(freeHero.picture);
    level.setText(hero.Level);
    // The free hero's experience starts from nothing at every level.
    showExperience(hero.Exp, 0, valueAt(expLevel, std::int64_t{numberIn(hero.Level)} - 1));
}

void InventoryCard::showLock(Instant now) {
    // The lock is over at the very moment lockEnd is reached. The countdown moves only when this
    // is called again with a later time.
    blocked.setActive(lockEnd > now);
    if (blocked.active()) blocked.setText(convertToHHMMSS(secondsBetween(now, lockEnd)));
}

void InventoryCard::showIdentity(std::string_view kindName, const std::string& assetID,
                                 std::string_view rarityName) {
    assetId = assetID;
    title.setText(line(kindName, ""));
    id.setText(line("ID:", assetID));
    rarity.setText(line("Rarity:", rarityName));
    frame.setText(rarityName);
}

void InventoryCard::showLevel(const std::string& levelText, const std::string& experience,
                              const ExperienceTable& table) {
    const std::int64_t reached = numberIn(levelText);
    level.setText(levelText);
    // Each entry is where one level ends and the next begins: with entries 100, 250 and 450, level
    // 1 runs from 100 to 250.
    showExperience(experience, valueAt(table, reached - 1), valueAt(table, reached));
}

void InventoryCard::showExperience(const std::string& experience, int from, int to) {
    // A level beyond the table has no bar.
    if (to <= from) return;
    slider.setRange(static_cast<float>(from), static_cast<float>(to));
    slider.setValue(static_cast<float>(numberIn(experience)));
    // The check above guards this division against a range of no width. In a range of 100 to 250,
    // a value of 175 gives 100 / 150 * 75, which is 50 %.
    const float percent = 100 / (slider.maximum() - slider.minimum()) * (slider.value() - slider.minimum());
    exp.setText(fmt::format("{} %", saturate(percent)));
}

} // namespace orvanta
