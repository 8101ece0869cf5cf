/*
 * Registers the drop-down's two handlers; a tap on the land hides and logs only an open one.
 */
#include "session/screens/dropdown.h"

namespace orvanta {

Dropdown::Dropdown(Node& parent) : Component(parent, "Dropdown", hidden) {
    expose("toggle", &Dropdown::toggle);
    expose("tapOnLand", &Dropdown::tapOnLand);
}

void Dropdown::tapOnLand() {
    if (!active()) return;
    hide();
    log().info("Dropdown cerrado");
}

} // namespace orvanta
