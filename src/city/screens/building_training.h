#pragma once

#include "city/training_rules.h"
#include "engine/component.h"

namespace orvanta {

/// The barracks panel. It edits the queue in place, and uploads it when it closes, whichever way it does.
/// Its actions number slots and troop types from 1; 0 is none.
class BuildingTraining : public Component {
public:
    static constexpr int TOTAL_SLOTS = trainingSlotCount;
    static constexpr int pageCount = 2;

    struct Slot : Panel {
        using Panel::Panel;
        Panel SlotTrainingBlock{this, "SlotTrainingBlock"};
        Panel BackgroundSlot{this, "BackgroundSlot"};
        Image TroopImage{this, "TroopImage"};
        Label QuantityTroopsText{this, "QuantityTroopsText"};
        Panel infiniteIcon{this, "infiniteIcon", hidden};
        Panel CloseTraining{this, "CloseTraining", hidden};
        /// What the slot is doing, or waiting for.
        Label status{this, "status"};
        Panel TimerBackg{this, "TimerBackg", hidden};
        /// The share of the troop's time that is still to come.
        Slider timerSlider{this, "timerSlider"};
        Label TimerText{this, "TimerText"};
    };

    struct Troop : Button {
        using Button::Button;
        Image TroopImageSprite{this, "TroopImageSprite"};
        /// How many more slots may take this type.
        Label CurrentTroopsText{this, "CurrentTroopsText"};
        Label TotalTypeTroopsType{this, "TotalTypeTroopsType"};
    };

    explicit BuildingTraining(Node& parent);

    void selectedSlot(int selectedNumber);
    void selectedTroop(int selectedTroop);
    void closeSlot(int selectedNumber);

    // These act on the selected slot, if it holds a type.
    void addTroop();
    void restTroop();
    void setInfiniteTraining();
    void setCustomQuantity();
    void changeSlider();

    void nextPageSlots() { currentMenuSlots = std::min(currentMenuSlots + 1, pageCount - 1); }
    void prevPageSlots() { currentMenuSlots = std::max(currentMenuSlots - 1, 0); }
    Task<> closeTraining();

    // These stay as they are when the panel closes.
    int currentMenuSlots = 0;
    int SlotSelectedNumber = 0;
    int TroopSelectedNumber = 0;

    List<Slot> slots{this, "slots", TOTAL_SLOTS};
    List<Panel> slotsPages{this, "slotsPages", pageCount};
    Panel previousButton{this, "previousButton"};
    Panel nextButton{this, "nextButton"};
    List<Troop> troops{this, "troops", troopTypeCount};

    /// Tells the player the next step while the quantity controls have no slot to act on.
    Label guidance{this, "guidance"};
    Panel quantityControls{this, "quantityControls", hidden};
    Input input{this, "input"};
    Slider SelectTroopSlider{this, "SelectTroopSlider"};

    Label CostPerTroopFood{this, "CostPerTroopFood"};
    Label CostPerTroopIron{this, "CostPerTroopIron"};
    Label CostPerTroopWood{this, "CostPerTroopWood"};
    Label CostPerTroopTime{this, "CostPerTroopTime"};
    Label CurentTroopsAndMaxSize{this, "CurentTroopsAndMaxSize"};
    Label CurrentLevel{this, "CurrentLevel"};
    Label TrainingTimeBonus{this, "TrainingTimeBonus"};

private:
    void update() override;
    void onHidden() override;
    void drawFigures();
    void drawTroops(const TroopAllowance& unused);
    void updateTraining();
    void drawSlot(int index, bool open);
    void drawQuantityControls();
    void fillSelectedSlot();
    std::string_view statusOf(int index) const;
    std::string whatOpens(int index) const;
    std::string_view nextStep() const;

    TrainingData& queue() const;
    int selectedType() const;
    int selectedQuantity() const;
    void setQuantity(int quantity);

    /// The slider ends at the population, so what the game puts on it must not be taken for an order.
    bool drawingSlider_ = false;
};

} // namespace orvanta
