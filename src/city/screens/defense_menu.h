#pragma once

#include "city/defense_rules.h"
#include "engine/component.h"

namespace orvanta {

/// The week's attack and the donations toward it, and the way to the troops and the history.
class DefenseMenu : public Component {
public:
    enum Donation : int { IRON, WOOD, FOOD, GOLD };

    explicit DefenseMenu(Node& parent);

    /// Holds the slider to what the week still needs, and counts it in.
    void OnSliderValueChanged(int index);
    Task<> setResources();
    void closeMain();

    /// Points that may still be donated, and those that the sliders stand for.
    int maxTotalResources = 500;
    int currentTotal = 0;

    List<Slider> ressSliders{this, "ressSliders", donationKinds.size()};
    List<Label> sliderValues{this, "sliderValues", donationKinds.size()};
    List<Label> multipliers{this, "multipliers", donationKinds.size()};
    Label totalText{this, "totalText"};
    Button donateButton{this, "donateButton"};

    Slider sliderMain{this, "sliderMain"};
    Label mainTotalText{this, "mainTotalText"};
    /// The level that has been reached is selected.
    List<Label> textLevels{this, "textLevels", topDonationLevel + 1};
    Label timeFinish{this, "timeFinish"};
    Label success{this, "success"};

    Panel SelectTroopsMenu{this, "SelectTroopsMenu", hidden};
    Panel HistoryMenu{this, "HistoryMenu", hidden};

private:
    void onShown() override;
    void update() override;
    void drawLevels(const DefenseData& week);
    std::string_view donationRefusal() const;

    std::array<int, donationKinds.size()> previousValues{};
};

} // namespace orvanta
