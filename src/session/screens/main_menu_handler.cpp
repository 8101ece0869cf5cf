/*
 * Drives the title screen from startLoading and currentLoadValue, which it only reads. While
 * loading it keeps the bar up to date, and at exactly 100 it swaps the title view for the town. A
 * sign-in reported by either login class hides the buttons, and a busy service gets a countdown.
 */
#include "session/screens/main_menu_handler.h"

#include "services/authentication.h"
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
    showBusyService();
}

void MainMenuHandler::showBusyService() {
    const auto retryAt = get<Authentication>().busyRetryAt();
    busyText.setActive(retryAt.has_value());
    if (!retryAt) return;
    // Rounded up and kept at 1 or more: 2.1 s left reads 3, and a time already past reads 1.
    const auto left = std::chrono::ceil<std::chrono::seconds>(*retryAt - now());
    busyText.setText(
        fmt::format("The server is busy. Trying again in {} s.", std::max<long>(left.count(), 1)));
}

// Nothing in this class shows the buttons again.
void MainMenuHandler::hideButtons() {
    for (Panel* button : {&WaxButton, &AnchorButton, &GoogleButton, &AsDeviceButton}) button->hide();
}

} // namespace orvanta
