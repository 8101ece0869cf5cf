/*
 * Shows the week's attack and collects donations toward the wall through four sliders. A slider
 * change runs OnSliderValueChanged, which trims the value to what the week still needs and keeps
 * previousValues and currentTotal in step. update recomputes that need and the reason for refusing
 * a donation. setResources sends previousValues and then returns the sliders to zero.
 */
#include "city/screens/defense_menu.h"

#include "city/defense.h"
#include "session/resources.h"

#include <cmath>

namespace orvanta {

DefenseMenu::DefenseMenu(Node& parent) : Component(parent, "DefenseMenu") {
    expose("closeMain", &DefenseMenu::closeMain);
    expose("openSelectTroopsMenu", [this] { SelectTroopsMenu.show(); });
    expose("closeSelectTroopsMenu", [this] { SelectTroopsMenu.hide(); });
    expose("openDefenseHistory", [this] { HistoryMenu.show(); });
    expose("closeDefenseHistory", [this] { HistoryMenu.hide(); });
    donateButton.onClick = [this] { run(setResources()); };
    // The Donation values double as indices into donationKinds, the sliders and their labels, so
    // all of these must keep the same order.
    for (int index = IRON; index <= GOLD; ++index) {
        ressSliders[index].setWholeNumbers(true);
        ressSliders[index].onChanged = [this, index](float) { OnSliderValueChanged(index); };
        sliderValues[index].setNumber(0);
        multipliers[index].setNumber(donationKinds[index].multiplier);
    }
}

void DefenseMenu::onShown() {
    closeMain();
    const auto& resources = get<Resources>();
    // Stored amounts can have fractions; rounding down keeps the top of the slider within what the
    // player has.
    for (const int index : {IRON, WOOD, FOOD})
        ressSliders[index].setRange(0, std::floor(resources.amount(donationKinds[index].resource)));
    ressSliders[GOLD].setRange(0, static_cast<float>(resources.currentPlayerBalance.Balance));
}

void DefenseMenu::update() {
    const DefenseData* week = get<Defense>().week();
    if (!week) return;
    sliderMain.setRange(0, static_cast<float>(week->CostNeeded));
    sliderMain.setValue(static_cast<float>(week->QuantityRessSaved));
    mainTotalText.setText(fmt::format("Total Resources: {} / {}", week->QuantityRessSaved, week->CostNeeded));
    drawLevels(*week);

    // Widened before subtracting so that the difference cannot overflow an int. It must be set
    // before donationRefusal, which compares against it.
    maxTotalResources = saturate(std::int64_t{week->CostNeeded} - week->QuantityRessSaved);
    totalText.setText(fmt::format("Current Resources: {}/{}", currentTotal, maxTotalResources));
    donateButton.setRefusal(donationRefusal());

    // At the very moment of an attack, that one is still the next.
    const Instant attack = startOfDefenseWeek(now() - Duration{1}) + defenseWeek;
    timeFinish.setText("Next attack in: " + convertToHHMMSS(secondsBetween(now(), attack)));
    success.setText(formatNumber(week->CurrentSuccess) + "%");
}

void DefenseMenu::drawLevels(const DefenseData& week) {
    for (int level = 0; level <= topDonationLevel; ++level) {
        const DefenseStakes stakes = stakesAt(week, level);
        textLevels[level].setText(fmt::format("Level {} - Reduced {} Building Levels + Reduced {} Honor",
                                              level, stakes.buildingLevelsLost, stakes.honorLost));
    }
    textLevels.selectOnly(donationLevel(week));
}

/// The barracks eat food while the panel is open, and the gold slider reaches beyond the balance.
std::string_view DefenseMenu::donationRefusal() const {
    const auto& resources = get<Resources>();
    if (!resources.canAfford(previousValues[GOLD])) return "Not enough gold";
    for (const int index : {IRON, WOOD, FOOD}) {
        if (ressSliders[index].value() > resources.amount(donationKinds[index].resource))
            return "Not enough resources";
    }
    // The need can shrink after the sliders were set, so a total that once fitted is checked
    // again.
    return currentTotal > maxTotalResources ? "More than the wall needs" : "";
}

void DefenseMenu::OnSliderValueChanged(int index) {
    Slider& slider = ressSliders[index];
    const int multiplier = donationKinds[index].multiplier;
    // What the other sliders stand for, found by taking this one's last counted share out of the
    // total.
    const int others = currentTotal - multiplier * previousValues[index];
    // With 100 points needed, 40 from the others and a multiplier of 5, at most 12 units fit.
    // Division rounds down, so the total stays within the need, and a negative remainder becomes
    // zero.
    const int mostThatFits = std::max(saturate(std::int64_t{maxTotalResources} - others) / multiplier, 0);
    const int value = std::min(slider.wholeValue(), mostThatFits);

    currentTotal = others + multiplier * value;
    previousValues[index] = value;
    sliderValues[index].setNumber(value);
    // Written back last, when the totals are already stored. Should this report another change,
    // the same value comes out again.
    slider.setValue(static_cast<float>(value));
}

Task<> DefenseMenu::setResources() {
    co_await get<Defense>().SaveRessources({previousValues.begin(), previousValues.end()});
    closeMain();
}

// Writes just the sliders; previousValues and currentTotal follow through OnSliderValueChanged.
void DefenseMenu::closeMain() {
    for (Slider& slider : ressSliders) slider.setValue(0);
}

} // namespace orvanta
