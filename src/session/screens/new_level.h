#pragma once

#include "engine/component.h"

namespace orvanta {

/// The level-up pop-up. Nothing in the game shows it.
class NewLevel : public Component {
public:
    explicit NewLevel(Node& parent) : Component(parent, "NewLevel", hidden) {
        expose("close", &NewLevel::close);
    }

    void close() { hide(); }

    std::string newLevel;

    Label newLevelText{this, "newLevelText"};

private:
    void update() override { newLevelText.setText("NEW LEVEL: " + newLevel); }
};

} // namespace orvanta
