#pragma once

#include "engine/widgets.h"

namespace orvanta {

/// An item or a reward as a card shows it.
struct ItemFace : Panel {
    using Panel::Panel;

    void draw(std::string_view picture, std::string_view main, std::string_view second = {}) {
        image.setPicture(picture);
        text.setText(main);
        text_2.setText(second);
    }

    Image image{this, "image"};
    /// An amount or a rarity.
    Label text{this, "text"};
    Label text_2{this, "text_2"};
};

} // namespace orvanta
