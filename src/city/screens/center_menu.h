#pragma once

#include "engine/component.h"

namespace orvanta {

/// The strip that names the selected building and offers what can be done there.
class CenterMenu : public Component {
public:
    explicit CenterMenu(Node& parent);

    Label BuildingName{this, "BuildingName"};
    /// Upgrade, information, the Barracks' training and the Research building's tree.
    List<Button> ButtonsCenter;

private:
    void update() override;
};

} // namespace orvanta
