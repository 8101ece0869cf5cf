#include "session/screens/main_menu_handler.h"

#include "session/controller.h"
#include "session/layout.h"
#include "session/login_management.h"

namespace orvanta {

MainMenuHandler::MainMenuHandler(Node& parent) : Component(parent, "MainMenuHandler") {
    sliderLoading.setRange(0, loaded);
}

void MainMenuHandler::update() {
    if (startLoading) {
        basicImageSlider.show();
        hideButtons();
        loadingBar.show();
        sliderLoading.setValue(static_cast<float>(currentLoadValue));
        loadingText.setText(fmt::format("{} %", currentLoadValue));
    }
    if (currentLoadValue == loaded) {
        auto& layout = get<Layout>();
        layout.MainClasses.show();
        layout.gameView.show();
        layout.titleView.hide();
    }
    if (get<LoginManagement>().loggedIn || get<Controller>().loggedIn) hideButtons();
}

void MainMenuHandler::hideButtons() {
    for (Panel* button : {&WaxButton, &AnchorButton, &GoogleButton, &AsDeviceButton}) button->hide();
}

} // namespace orvanta
