#pragma once

#include "engine/component.h"

namespace orvanta {

/// The pop-up for the game's own checks, such as "Not enough gold."
class ErrorMenu : public Component {
public:
    explicit ErrorMenu(Node& parent);

    void open(std::string_view newHeader, std::string_view message);
    void close() { hide(); }

    std::string headerText;
    std::string errorText;

    Label header{this, "header"};
    Label text{this, "text"};

private:
    void update() override;
};

} // namespace orvanta
