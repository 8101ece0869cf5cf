/*
 * Leaves closing to the controller, and at each update sizes the page and shows the wallet notice
 * to players signed in by device.
 */
#include "session/screens/web_panel.h"

#include "session/controller.h"
#include "session/login_management.h"

namespace orvanta {

WebPanel::WebPanel(Node& parent) : Component(parent, "WebPanel", hidden) {
    expose("close", &WebPanel::close);
}

void WebPanel::close() {
    Controller& controller = get<Controller>();
    controller.blendingFinished ? controller.closeBlendWeb() : controller.closeWeb();
}

void WebPanel::update() {
    const Rectangle area = get<Controller>().referenceRectangle();
    // The offset counts towards the size: x 10 and width 800 give a page 810 wide.
    page.setSize(area.x + area.width, area.y + area.height);
    needsWallet.setActive(get<LoginManagement>().logginType == LoginType::device);
}

} // namespace orvanta
