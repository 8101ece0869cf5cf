#pragma once

#include "engine/component.h"

namespace orvanta {

/// The title screen: the sign-in buttons, then the loading bar, then the switch to the town.
class MainMenuHandler : public Component {
public:
    static constexpr int loaded = 100;

    explicit MainMenuHandler(Node& parent);

    bool startLoading = false;
    int currentLoadValue = 0;

    Panel loadingBar{this, "loadingBar", hidden};
    Slider sliderLoading{this, "sliderLoading"};
    Panel basicImageSlider{this, "basicImageSlider", hidden};
    Label loadingText{this, "loadingText"};
    /// While a busy sign-in service is waited for, when it is tried again.
    Label busyText{this, "busyText", hidden};
    Panel WaxButton{this, "WaxButton"};
    Panel AnchorButton{this, "AnchorButton"};
    Panel GoogleButton{this, "GoogleButton", hidden};
    Panel AsDeviceButton{this, "AsDeviceButton"};

private:
    void update() override;
    void hideButtons();
    void showBusyService();
};

} // namespace orvanta
