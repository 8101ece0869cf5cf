#pragma once

#include "engine/component.h"

#include <optional>

namespace orvanta {

/// The editor of the player's name and its colour. The back end charges the price that it shows.
class ChangeName : public Component {
public:
    explicit ChangeName(Panel& panel);

    void changeColor(int colorID) { selectedColor = colorID; }
    Task<> confirmValues();
    void resetValues();
    void close();

    /// 1 to 30, or 0 while none is picked.
    int selectedColor = 0;
    /// The input's text as last read, with `typedNameEnd` after it.
    std::string selectedName;
    int currentCost = 0;

    Input inputText{this, "inputText"};
    List<Panel> colors{this, "colors"};
    Label currentName{this, "currentName"};
    Label currentCostText{this, "currentCostText"};
    Button confirmButton{this, "confirmButton"};

private:
    void update() override;
    void onHidden() override;
    /// Reads the input into `selectedName`, and returns whether the player has changed it.
    bool readName();
    std::string refusal() const;

    Panel& namePanel;
    /// What the log last said, so that an opening says it once more.
    std::optional<std::string> loggedName_;
    std::optional<bool> loggedUntouched_;
};

} // namespace orvanta
