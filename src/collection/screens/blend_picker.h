#pragma once

#include "collection/blend_rules.h"
#include "engine/component.h"

namespace orvanta {

/// What stands above the picker's cards in its blend mode: the three picks, the result and the fee.
class BlendPicker : public Component {
public:
    explicit BlendPicker(Node& parent) : Component(parent, "BlendPicker") {}

    /// An input is selected once it holds a pick.
    List<Image> imageBlend{this, "imageBlend", blendSize};
    Label inputRarity{this, "inputRarity"};
    Image imageGet{this, "imageGet"};
    Label resultRarity{this, "resultRarity"};
    Label costBlendText{this, "costBlendText"};
    Panel BlendButton{this, "BlendButton", hidden};

private:
    void update() override;
    void drawPicks(std::string_view picture);
};

} // namespace orvanta
