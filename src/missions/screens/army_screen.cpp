/*
 * Lets the player pick a hero and troops, and shows the chance that follows. The hero lives in the
 * `HeroSelection` of the screen's purpose and the troop choice in the sliders; the counts and
 * points kept here are copies that `muster` refreshes from them. It reads the sliders, trims them
 * to what hero, stock and target allow, estimates the chance, and then draws. Button handlers just
 * move a slider or open the picker, so their effect on counts and chance shows at the next
 * `muster`.
 */
#include "missions/screens/army_screen.h"

#include "city/defense.h"
#include "city/training.h"
#include "collection/inventory_rules.h"
#include "collection/screens/inventory_select.h"
#include "engine/lookup.h"
#include "missions/daily_quest.h"
#include "missions/missions.h"
#include "missions/screens/portraits.h"
#include "session/bonus.h"
#include "session/menu_active.h"
#include "session/menu_id.h"

#include <numeric>

namespace orvanta {
namespace {

struct Marker {
    std::string_view picture;
    std::string_view color;
    float width = 0;
    float height = 0;
};

constexpr Marker plusMission{"ui/plus", "#70FF00", 0.286F, 0.2688F};
constexpr Marker minusMission{"ui/minus", "#FF0F00", 0.3F, 0.12F};

void drawMarker(Image& image, const Marker& marker, bool shown) {
    image.setPicture(marker.picture);
    image.setColor(marker.color);
    image.setSize(marker.width, marker.height);
    image.setOpacity(shown ? 1 : 0);
}

std::string twoDecimals(float value) {
    return formatNumber(static_cast<float>(roundHalfEven(value, 2)));
}

} // namespace

// A negative benefit shows one minus, 0 shows nothing, 1 shows one plus, and 2 or more shows two.
void TroopRow::drawBenefit(int benefit) {
    drawMarker(benefitMission_1, benefit < 0 ? minusMission : plusMission, benefit != 0);
    drawMarker(benefitMission_2, plusMission, benefit > 1);
}

ArmyScreen::ArmyScreen(Node& parent, std::string name, ArmyPurpose purpose)
    : Component(parent, std::move(name)), purpose_(purpose) {
    expose("addTroop", &ArmyScreen::addTroop);
    expose("reduceTroop", &ArmyScreen::reduceTroop);
    heroSlot.onClick = [this] { selectHeroe(); };
    successBar.setRange(0, raisedChanceCap);
    for (int type = 0; type < troopTypeCount; ++type) {
        troops[type].picture.setPicture(troopPicture(type));
        troops[type].title.setText(troopNames[type]);
        troops[type].sliderTroops.setWholeNumbers(true);
    }
}

// The reference is to shared state, not a copy, so a hero picked elsewhere is seen at the next
// read.
HeroSelection& ArmyScreen::hero() const {
    if (purpose_ == ArmyPurpose::Wall) return get<Defense>();
    if (purpose_ == ArmyPurpose::DailyQuest) return get<DailyQuest>();
    return get<Missions>();
}

std::string ArmyScreen::heroeID() const {
    // The free hero is recognised by its name and goes out under its own fixed id, whatever id is
    // selected.
    return hero().currentHeroeNameSelected == freeHero.name ? std::string(freeHeroId)
                                                            : hero().currentHeroeIdSelected;
}

std::vector<int> ArmyScreen::quantityTypeTroops() const {
    return {selectedTroopsMissionType.begin(), selectedTroopsMissionType.end()};
}

Army ArmyScreen::army() const {
    return {hero().currentHeroeNameSelected, hero().currentHeroeRaritySelected, selectedTroopsMissionType};
}

void ArmyScreen::selectHeroe() {
    // Checked here as well as in the slot's refusal, since this method is public. It goes by the
    // terms of the last `muster`.
    if (terms_.heroFixed) return;
    get<InventorySelect>().openFor(purpose_ == ArmyPurpose::Wall         ? PickFor::WallHero
                                   : purpose_ == ArmyPurpose::DailyQuest ? PickFor::DailyQuestHero
                                                                         : PickFor::MissionHero);
}

// The checks run from the most basic obstacle to the most specific, and the first that applies is
// the one the player reads. It relies on counts and points that `muster` has already brought up to
// date.
std::string_view ArmyScreen::whyNoMore(int troopType) const {
    if (valueAt(currentTotalTroopsType, troopType) <= 0) return "None of these troops are left in town.";
    if (hero().currentHeroeNameSelected.empty()) return "Choose a hero first.";
    if (selectedTroopsMission >= hero().currentHeroeSizeSelected) return "The hero cannot lead more troops.";

    const Slider& slider = troops[troopType].sliderTroops;
    const bool pastLimit = terms_.plusButtonLimit && successTroops >= *terms_.plusButtonLimit;
    const bool capped = terms_.targetChance && successTroops >= terms_.encounter.cap;
    // Past the plus button's limit the slider may still have room. With a limit of 80 and a cap of
    // 100, 85 points tell the player to drag, while 100 points say that no more are needed,
    // provided a target chance is set.
    if (slider.value() >= slider.maximum() || (pastLimit && capped)) return "No more troops are needed.";
    return pastLimit ? "Drag the slider to add more." : "";
}

void ArmyScreen::addTroop(int troopType) {
    // Asks the same question as the button's refusal, so a call from the view cannot go past what
    // the button allows.
    if (!whyNoMore(troopType).empty()) return;
    Slider& slider = troops[troopType].sliderTroops;
    slider.setValue(slider.value() + 1);
}

void ArmyScreen::reduceTroop(int troopType) {
    Slider& slider = troops[troopType].sliderTroops;
    slider.setValue(slider.value() - 1);
}

void ArmyScreen::clearTroops() {
    for (TroopRow& row : troops) row.sliderTroops.setValue(0);
    // Brings the counts in line with the emptied sliders at once. Points and chance are zeroed by
    // hand because no estimate is made here; the labels wait for the next `muster`.
    readSliders();
    successTroops = currentSuccess = 0;
}

void ArmyScreen::muster(const Muster& terms) {
    // Must come first, as the steps below read `terms_`. Limits precede the estimate because they
    // can lower the sliders, and the refusals further down need the counts and points that result.
    terms_ = terms;
    readSliders();
    limitSliders();
    reloadSuccessChance();

    drawHero();
    for (int type = 0; type < troopTypeCount; ++type) {
        troops[type].drawBenefit(terms.encounter.benefit[type]);
        troops[type].Troops_Quantity.setNumber(currentTotalTroopsType[type]);
        troops[type].plusButton.setRefusal(whyNoMore(type));
    }
    // Tests the whole stock rather than what stays, so sending the last troops does not look like
    // having none.
    noTroops.setActive(maxTotalTroopsType == PerTroopType{});
    Selected_Troops_Text.setText(
        fmt::format("{} / {}", selectedTroopsMission, hero().currentHeroeSizeSelected));
}

// Takes the encounter as an argument because `terms_` still holds the previous terms at this
// point. It refreshes the counts but leaves `successTroops` alone.
float ArmyScreen::pointsOfSliders(const Encounter& encounter) {
    readSliders();
    return estimateSuccess(encounter, army(), get<Bonus>().GameBonusData).points;
}

void ArmyScreen::readSliders() {
    const std::vector<int>& stock = get<Training>().GameTrainingData.TotalTypeTroops;
    for (int type = 0; type < troopTypeCount; ++type) {
        maxTotalTroopsType[type] = std::max(valueAt(stock, type), 0);
        selectedTroopsMissionType[type] = troops[type].sliderTroops.wholeValue();
        // Can be negative for a moment when the stock has shrunk below the slider: 3 in stock with
        // 5 chosen gives -2 until `limitSliders` has run.
        currentTotalTroopsType[type] = maxTotalTroopsType[type] - selectedTroopsMissionType[type];
    }
    selectedTroopsMission = std::reduce(selectedTroopsMissionType.begin(), selectedTroopsMissionType.end());
}

void ArmyScreen::limitSliders() {
    // Worked out once, from the choice as it stood before trimming. Without a target the stock
    // takes its place, so it adds no limit of its own.
    const PerTroopType neededTroops =
        terms_.targetChance
            ? troopsNeeded(terms_.encounter, army(), get<Bonus>().GameBonusData, *terms_.targetChance)
            : maxTotalTroopsType;
    const int size = std::max(hero().currentHeroeSizeSelected, 0);
    for (int type = 0; type < troopTypeCount; ++type) {
        // The room for one type is what the other types leave of the hero's size. With size 10 and
        // sliders at 8 and 6, the first may go to 10 - 6 = 4 and the second to 10 - 4 = 6, so
        // earlier types give way first.
        const int others = selectedTroopsMission - selectedTroopsMissionType[type];
        // The outer `max` covers a choice in which the others alone exceed the hero's size.
        const int most = std::max(std::min({neededTroops[type], size - others, maxTotalTroopsType[type]}), 0);
        Slider& slider = troops[type].sliderTroops;
        slider.setRange(0, static_cast<float>(most));
        slider.setEnabled(most > 0);
        // Carries the trimmed value into the total, or later types would be cut for troops that
        // are already gone.
        selectedTroopsMission = others + slider.wholeValue();
    }
    // The per-type counts still date from before the trimming, so they are taken again.
    readSliders();
}

void ArmyScreen::reloadSuccessChance() {
    const SuccessEstimate estimate = estimateSuccess(terms_.encounter, army(), get<Bonus>().GameBonusData);
    // The points stay uncapped, because `whyNoMore` compares them with the limits; the bar and the
    // text get the capped chance.
    successTroops = estimate.points;
    showChance(estimate.chance);
    // Summed in 64 bits so that the two values cannot overflow. `shownExtra` enters this text
    // alone and not the estimate.
    missionChanceBonus.setText(
        fmt::format("{}% General mission Chance", std::int64_t{estimate.generalExtra} + terms_.shownExtra));
    heroeChanceBonus.setText(fmt::format("{}% Heroe mission Chance", estimate.heroExtra));
    troopEfficencyBonus.setText(estimate.culture.empty() ? ""
                                                         : fmt::format("{} Troop efficency in {} troops",
                                                                       cultureEfficiency, estimate.culture));
}

void ArmyScreen::showChance(float chance) {
    // Leaves `successTroops` as it is, so a screen that overrules the chance does not change when
    // the plus buttons stop.
    currentSuccess = chance;
    successBar.setValue(chance);
    const std::string cap = terms_.showsCap ? "/ " + twoDecimals(terms_.encounter.cap) : "";
    Current_Success_Text.setText(twoDecimals(chance) + cap + " %");
}

void ArmyScreen::drawHero() {
    const std::string& heroName = hero().currentHeroeNameSelected;
    addHeroe.setActive(heroName.empty());
    heroSlot.setText(heroName);
    heroSlot.setRefusal(terms_.heroFixed ? "This hero commands the wall until the attack." : "");
    heroRarity.setText(hero().currentHeroeRaritySelected);
    drawHeroPortrait(imageHeroe, heroName, PortraitFrame::Slot);
}

} // namespace orvanta
