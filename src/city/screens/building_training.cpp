/*
 * Taps change the queue that `Training` owns, and each update reads the queue back and redraws the
 * panel from it. A slot gets its type in two taps, one for the slot and one for the troop, in
 * either order; the next update joins them. Quantities for the selected slot then go through
 * `setQuantity` to `Training::order`. The selections count from 1 and the queue from 0, hence the
 * many subtractions of 1. Hiding the panel sends the queue to the back end.
 */
#include "city/screens/building_training.h"

#include "city/buildings.h"
#include "city/training.h"
#include "engine/lookup.h"
#include "engine/read_error.h"
#include "session/out_of.h"
#include "session/resources.h"

namespace orvanta {
namespace {

constexpr std::string_view amountPrompt = "Amount...";
constexpr int largestTypedQuantity = 5000;
constexpr float selectionOpacity = 0.1F;
constexpr float shownBonusPerLevel = 0.5F;

} // namespace

BuildingTraining::BuildingTraining(Node& parent) : Component(parent, "BuildingTraining") {
    expose("selectedSlot", &BuildingTraining::selectedSlot);
    expose("closeSlot", &BuildingTraining::closeSlot);
    expose("addTroop", &BuildingTraining::addTroop);
    expose("restTroop", &BuildingTraining::restTroop);
    expose("setInfiniteTraining", &BuildingTraining::setInfiniteTraining);
    expose("setCustomQuantity", &BuildingTraining::setCustomQuantity);
    expose("nextPageSlots", &BuildingTraining::nextPageSlots);
    expose("prevPageSlots", &BuildingTraining::prevPageSlots);

    for (int index = 0; index < troops.size(); ++index) {
        troops[index].setText(troopNames[index]);
        troops[index].TroopImageSprite.setPicture(troopPicture(index));
        // Captures the index by value, since the loop variable is gone by the time of the tap. The
        // added 1 turns it into the troop number, where 0 is none.
        troops[index].onClick = [this, index] { selectedTroop(index + 1); };
    }
    input.setPrompt(amountPrompt);
    SelectTroopSlider.setWholeNumbers(true);
    SelectTroopSlider.onChanged = [this](float) {
        if (!drawingSlider_) changeSlider();
    };
}

// Returns a reference to the queue itself, so what is written through it changes the training at
// once, even from a const method.
TrainingData& BuildingTraining::queue() const {
    return get<Training>().queue();
}

int BuildingTraining::selectedType() const {
    // With no slot selected the index is -1, and the callers count on getting 0 for it.
    return valueAt(queue().SelectedTroops, SlotSelectedNumber - 1);
}

int BuildingTraining::selectedQuantity() const {
    return valueAt(queue().QuantityTroops, SlotSelectedNumber - 1);
}

void BuildingTraining::setQuantity(int quantity) {
    // The buttons, the typed amount and the slider all pass through here, so none of them can give
    // a quantity to a slot without a type.
    if (selectedType() > 0) get<Training>().order(SlotSelectedNumber - 1, quantity);
}

void BuildingTraining::selectedSlot(int selectedNumber) {
    // 0 is accepted and clears the selection. A number above the open slots leaves the selection
    // as it was.
    if (selectedNumber >= 0 && selectedNumber <= get<Training>().numSlots)
        SlotSelectedNumber = selectedNumber;
}

void BuildingTraining::selectedTroop(int selectedTroop) {
    // A troop that the player does not own can't be picked, and the earlier pick stays. The index
    // is widened to 64 bits so that the subtraction can't overflow.
    if (valueAt(get<Training>().troopInInventory, std::int64_t{selectedTroop} - 1) > 0)
        TroopSelectedNumber = selectedTroop;
}

void BuildingTraining::closeSlot(int selectedNumber) {
    int* type = elementAt(queue().SelectedTroops, std::int64_t{selectedNumber} - 1);
    // A number outside the queue or an empty slot ends here, which also keeps the troop that the
    // player has picked.
    if (!type || *type == 0) return;
    // Clears the quantity, the type and the picked troop together. If the troop stayed picked
    // while this slot is selected, `fillSelectedSlot` would fill the slot again on the next
    // update.
    TroopSelectedNumber = *type = queue().QuantityTroops[selectedNumber - 1] = 0;
}

void BuildingTraining::addTroop() {
    // Adds in 64 bits and saturates, so the largest int stays as it is instead of overflowing.
    setQuantity(saturate(std::int64_t{selectedQuantity()} + 1));
}

void BuildingTraining::restTroop() {
    if (selectedQuantity() > 0) setQuantity(selectedQuantity() - 1);
}

void BuildingTraining::setInfiniteTraining() {
    setQuantity(endlessTraining);
}

void BuildingTraining::setCustomQuantity() {
    // An empty field or the untouched prompt is no amount, so neither counts as an error.
    if (selectedType() <= 0 || input.text().empty() || input.text() == amountPrompt) return;
    const auto amount = parseInt(input.text());
    // Thrown before the field is cleared, so the text stays there for the player to correct.
    if (!amount) throw ReadError("The amount is not a whole number.");
    // A typed 9000 becomes 5000.
    setQuantity(std::min(*amount, largestTypedQuantity));
    input.setText("");
}

void BuildingTraining::changeSlider() {
    setQuantity(SelectTroopSlider.wholeValue());
}

Task<> BuildingTraining::closeTraining() {
    co_await get<Training>().SetTrainingCode();
}

void BuildingTraining::onHidden() {
    // Drops an amount that was typed but not confirmed, so it is not there when the panel opens
    // again.
    input.setText("");
    run(closeTraining());
}

void BuildingTraining::update() {
    // The order of these steps matters. A selection beyond the open slots is dropped first, so
    // that it can't be filled. The new type is written before `enforceAllowance` runs, so it is
    // checked in the same update, and the drawing comes last to show the queue as corrected.
    if (SlotSelectedNumber > get<Training>().numSlots) SlotSelectedNumber = 0;
    fillSelectedSlot();
    drawTroops(enforceAllowance(queue(), get<Training>().troopInInventory));
    updateTraining();
    drawQuantityControls();
    drawFigures();
}

void BuildingTraining::fillSelectedSlot() {
    // Waits until both a slot and a troop are picked. A slot that already has a type is not
    // overwritten; it has to be closed first.
    if (SlotSelectedNumber == 0 || TroopSelectedNumber == 0 || selectedType() != 0) return;
    // Slot 3 with troop 2 writes 2 at index 2. Both selections go back to 0, so the next tap
    // starts a new pair, and the player taps the slot again to set its quantity.
    queue().SelectedTroops.at(std::exchange(SlotSelectedNumber, 0) - 1) =
        std::exchange(TroopSelectedNumber, 0);
}

void BuildingTraining::drawTroops(const TroopAllowance& unused) {
    // With no troop picked this passes -1, which is the index of no troop.
    troops.selectOnly(TroopSelectedNumber - 1);
    for (int index = 0; index < troops.size(); ++index) {
        const bool owned = get<Training>().troopInInventory[index] > 0;
        troops[index].setRefusal(owned ? "" : "You need this troop's collectible to train it");
        troops[index].CurrentTroopsText.setNumber(unused[index]);
        troops[index].TotalTypeTroopsType.setNumber(queue().TotalTypeTroops[index]);
    }
}

void BuildingTraining::updateTraining() {
    slotsPages.showOnly(currentMenuSlots);
    previousButton.setActive(currentMenuSlots > 0);
    nextButton.setActive(currentMenuSlots < pageCount - 1);
    // Draws the slots of both pages, whichever one is showing.
    for (int index = 0; index < TOTAL_SLOTS; ++index) drawSlot(index, index < get<Training>().numSlots);
}

void BuildingTraining::drawSlot(int index, bool open) {
    const TrainingData& training = queue();
    // A closed slot is drawn as empty, even if the queue still holds a type or a quantity for it.
    const int type = open ? training.SelectedTroops[index] : 0;
    const int quantity = open ? training.QuantityTroops[index] : 0;
    const int secondsLeft = training.CurrentTimePerTroop[index];
    // The share of one second in a troop's time: at 40 seconds a troop, 10 seconds left put the
    // slider at 0.25. The lower limit of 1 prevents a division by zero.
    const float sliderExponent = 1 / static_cast<float>(std::max(training.TimePerTroop, 1));

    Slot& slot = slots[index];
    slot.SlotTrainingBlock.setActive(!open);
    slot.BackgroundSlot.setOpacity(index == SlotSelectedNumber - 1 ? selectionOpacity : 0);
    slot.TroopImage.setPicture(troopPicture(type - 1));
    slot.CloseTraining.setActive(type != 0);
    slot.infiniteIcon.setActive(quantity == endlessTraining);
    slot.QuantityTroopsText.setText(quantity == endlessTraining ? "" : std::to_string(quantity));
    slot.status.setText(open ? std::string(statusOf(index)) : whatOpens(index));
    // The quantity is tested too, so time left over in a closed or emptied slot shows no timer.
    slot.TimerBackg.setActive(secondsLeft >= 1 && quantity >= 1);
    slot.timerSlider.setValue(sliderExponent * static_cast<float>(secondsLeft));
    slot.TimerText.setText(convertToHHMMSS(secondsLeft));
}

std::string_view BuildingTraining::statusOf(int index) const {
    const TrainingData& training = queue();
    // The first reason that applies is shown, so a full town hides a lack of resources. "Starts on
    // close" marks a slot that still waits for the upload made when the panel closes.
    if (training.SelectedTroops[index] == 0) return "Empty";
    if (!slotBusy(training, index)) return "Idle";
    const ResourcesData& resources = get<Resources>().GameResourcesData;
    if (training.TroopsInCity >= resources.TotalPoblation) return "Town is full";
    if (!canPay(resources, troopCost(training.SelectedTroops[index], training.CostPerTroops)))
        return "Needs resources";
    return get<Training>().awaitsUpload(index) ? "Starts on close" : "Training";
}

std::string BuildingTraining::whatOpens(int index) const {
    // The slots that the barracks level opens by itself; whatever `numSlots` has beyond that is
    // bonus slots.
    const int byLevel = openTrainingSlots(get<Buildings>().level(Buildings::BARRACKS), 0, false);
    const int bonusSlots = get<Training>().numSlots - byLevel;
    // Bonus slots push the others back. With 5 slots open, 3 of them by level, 2 are a bonus, so
    // index 5 asks for the level that opens index 3. A slot that no level opens is labelled as a
    // bonus slot.
    const auto level = barracksLevelForSlot(index - bonusSlots);
    return level ? fmt::format("Barracks level {}", *level) : "Bonus slot";
}

void BuildingTraining::drawQuantityControls() {
    quantityControls.setActive(selectedType() > 0);
    guidance.setText(selectedType() > 0 ? "" : nextStep());

    // Keeps the flag up during both calls below, so that `onChanged` gives no order. Otherwise a
    // typed 500 in a town for 200 could be cut to 200 just by drawing it.
    const RaisedFlag drawing{drawingSlider_};
    SelectTroopSlider.setRange(0, static_cast<float>(get<Resources>().GameResourcesData.TotalPoblation));
    SelectTroopSlider.setValue(static_cast<float>(selectedQuantity()));
}

std::string_view BuildingTraining::nextStep() const {
    // Shown only while the selected slot has no type, so a slot selected here is one that still
    // needs a troop.
    if (SlotSelectedNumber != 0) return "Now pick the troop that this slot will train.";
    if (TroopSelectedNumber != 0) return "Now tap an empty slot for this troop.";
    // `std::ranges::max` needs at least one element, so the queue must not be empty.
    const bool anyFilled = std::ranges::max(queue().SelectedTroops) > 0;
    return anyFilled ? "Tap a filled slot to set how many troops it trains."
                     : "Tap an empty slot, then pick a troop.";
}

void BuildingTraining::drawFigures() {
    const TrainingData& training = queue();
    const TroopCost cost = troopCost(selectedType(), training.CostPerTroops);
    CostPerTroopFood.setNumber(cost.food);
    CostPerTroopIron.setNumber(cost.iron);
    // The wood cost is optional; a troop without one shows 0.
    CostPerTroopWood.setNumber(cost.wood.value_or(0));
    CostPerTroopTime.setText(convertToHHMMSS(training.TimePerTroop));
    CurentTroopsAndMaxSize.setText(
        outOf(training.TroopsInCity, get<Resources>().GameResourcesData.TotalPoblation));

    const int level = get<Buildings>().level(Buildings::BARRACKS);
    CurrentLevel.setText(fmt::format("Current Level: {}", level));
    // Counts from level 1, which shows 0%; level 9 shows 4%. Only the barracks level enters this
    // figure, not the research bonuses.
    TrainingTimeBonus.setText(fmt::format(
        "Training Duration Bonus: {}%", formatNumber((static_cast<float>(level) - 1) * shownBonusPerLevel)));
}

} // namespace orvanta
