#pragma once

#include "engine/component.h"
#include "missions/hero_selection.h"
#include "missions/success_rules.h"

namespace orvanta {

/// Whose hero a screen shows, and so in which mode it opens the picker.
enum class ArmyPurpose { Mission, DailyQuest, Wall };

/// The terms on which an army is put together.
struct Muster {
    Encounter encounter;
    /// The sliders end where the chance would reach this. With none, only the hero and the stock limit them.
    std::optional<float> targetChance = usualChanceCap;
    /// The plus buttons stop at this many points. With none, they go as far as the sliders.
    std::optional<float> plusButtonLimit = usualChanceCap;
    /// Added to the general bonus that is shown, but not to the one that counts.
    int shownExtra = 0;
    /// The chance is shown out of the encounter's cap.
    bool showsCap = false;
    /// The hero can no longer be changed.
    bool heroFixed = false;
};

/// One troop type: how it fares against the foe, how many stay in town, and how many go.
struct TroopRow : Panel {
    using Panel::Panel;

    void drawBenefit(int benefit);

    Image picture{this, "picture"};
    Label title{this, "title"};
    Image benefitMission_1{this, "benefitMission_1"};
    Image benefitMission_2{this, "benefitMission_2"};
    Label Troops_Quantity{this, "Troops_Quantity"};
    Slider sliderTroops{this, "sliderTroops"};
    /// Says why, when no more can be added.
    Button plusButton{this, "plusButton"};
};

/// What the screens of missions, daily quests and the wall share: the hero's slot, a slider for each troop
/// type, and the chance that follows. A screen calls `muster` in its `update`; ArmyPanel.qml shows it.
///
/// The sliders hold the choice. Stock and hero are read anew each frame, so nobody has to prepare the screen
/// before opening it, and a new hero on the wall keeps as much of the choice as it can lead.
class ArmyScreen : public Component {
public:
    ArmyScreen(Node& parent, std::string name, ArmyPurpose purpose);

    void selectHeroe();
    void addTroop(int troopType);
    void reduceTroop(int troopType);
    void clearTroops();

    /// The town's troops, those of them that stay, and those that go.
    PerTroopType maxTotalTroopsType{};
    PerTroopType currentTotalTroopsType{};
    PerTroopType selectedTroopsMissionType{};
    int selectedTroopsMission = 0;
    /// The chosen troops' points, and the chance that they give once it is capped.
    float successTroops = 0;
    float currentSuccess = 0;

    Button heroSlot{this, "heroSlot"};
    Panel addHeroe{this, "addHeroe"};
    Image imageHeroe{this, "imageHeroe"};
    Label heroRarity{this, "heroRarity"};
    List<TroopRow> troops{this, "troops", troopTypeCount};
    Label Selected_Troops_Text{this, "Selected_Troops_Text"};

    /// Shown while the town has no troops at all.
    Panel noTroops{this, "noTroops", hidden};
    Label Current_Success_Text{this, "Current_Success_Text"};
    Slider successBar{this, "successBar"};
    Label missionChanceBonus{this, "missionChanceBonus"};
    Label heroeChanceBonus{this, "heroeChanceBonus"};
    Label troopEfficencyBonus{this, "troopEfficencyBonus"};

protected:
    /// Holds the sliders within their limits, takes the choice from them, and draws everything.
    void muster(const Muster& terms);
    /// Sets `currentSuccess` and shows it. `muster` does; a screen may overrule it afterwards.
    void showChance(float chance);
    /// The points of the troops that the sliders stand at, before `muster` has limited them.
    float pointsOfSliders(const Encounter& encounter);

    HeroSelection& hero() const;
    /// The hero's id as the back end knows it.
    std::string heroeID() const;
    std::vector<int> quantityTypeTroops() const;

private:
    Army army() const;
    /// Empty when one more troop of the type can be added.
    std::string_view whyNoMore(int troopType) const;
    void readSliders();
    void limitSliders();
    void reloadSuccessChance();
    void drawHero();

    ArmyPurpose purpose_;
    Muster terms_;
};

} // namespace orvanta
