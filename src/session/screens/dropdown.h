#pragma once

#include "engine/component.h"

namespace orvanta {

/// The town's help drop-down. A tap on the bare land closes it; a tap on any control leaves it open.
class Dropdown : public Component {
public:
    explicit Dropdown(Node& parent);

    void toggle() { setActive(!active()); }
    /// The pointer has gone down where there is no control.
    void tapOnLand();
};

} // namespace orvanta
