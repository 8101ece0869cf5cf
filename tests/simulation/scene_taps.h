#pragma once

#include <string>
#include <vector>

namespace orvanta {

/// A place in the QML that calls a handler or binds a widget. The node tree alone cannot say when a player
/// could tap it.
struct SceneTap {
    /// The name of the handler, or of the widget after a "/".
    std::string target;
    /// The component that the file draws, unless the file is a piece that is handed one.
    std::string screen;
    /// The component that is called, where the call names it.
    std::string receiver;
    /// The nodes that show and enable the control and the panels around it, outermost first.
    std::vector<std::string> guards;
    /// It is the screen's own close button.
    bool dismisses = false;
    /// The scene goes on to close the menu.
    bool closesMenu = false;
};

/// Read from the scenes' sources, by the way in which they are all written. It errs on the generous side.
const std::vector<SceneTap>& sceneTaps();

} // namespace orvanta
