#pragma once

#include "engine/component.h"

namespace orvanta {

/// The pop-up for the game's own checks, such as "Not enough gold."
class ErrorMenu : public Component {
public:
    explicit ErrorMenu(Node& parent);

    void open(std::string_view newHeader, std::string_view message);
    void close() { hide(); }
    /// Opens a page in the device's browser or, where none takes it, says so here and gives its address, so
    /// that the player can open it elsewhere.
    void openPage(std::string_view title, const std::string& address);

    std::string headerText;
    std::string errorText;

    Label header{this, "header"};
    Label text{this, "text"};

private:
    void update() override;
};

} // namespace orvanta
