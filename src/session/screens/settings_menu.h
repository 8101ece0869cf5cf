#pragma once

#include "engine/component.h"

namespace orvanta {

/// The settings' links to outside pages. Each has a handler and a button; one that is not set is hidden.
class SettingsMenu : public Component {
public:
    explicit SettingsMenu(Node& parent);

    /// In the order of the table in settings_menu.cpp.
    List<Button> links{this, "links"};
};

} // namespace orvanta
