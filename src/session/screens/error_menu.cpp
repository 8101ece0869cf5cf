/*
 * Keeps the pop-up's header and message as strings, which each update copies into the labels. A
 * second open replaces the first, as nothing is queued.
 */
#include "session/screens/error_menu.h"

#include "engine/device.h"

namespace orvanta {

ErrorMenu::ErrorMenu(Node& parent) : Component(parent, "ErrorMenu", hidden) {
    expose("close", &ErrorMenu::close);
}

void ErrorMenu::open(std::string_view newHeader, std::string_view message) {
    headerText = newHeader;
    errorText = message;
    show();
}

void ErrorMenu::openPage(std::string_view title, const std::string& address) {
    if (get<Browser>().open(address)) return;
    open(title, "No web browser could open this page. Its address is " + address);
}

void ErrorMenu::update() {
    constexpr int widestSmallScreen = 480;
    header.setText(headerText);
    text.setText(errorText);
    // The width limit is inclusive: 480 gives a scale of 2, and 481 a scale of 1.
    setScale(get<Display>().width <= widestSmallScreen ? 2 : 1);
}

} // namespace orvanta
