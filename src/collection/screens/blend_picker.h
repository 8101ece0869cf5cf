#pragma once

#include "collection/blend_rules.h"
#include "engine/component.h"

#include <optional>

namespace orvanta {

/// The picker in its blend mode: the three picks, the result and the fee. It shows inside the spell book
/// while the picker's own menu is closed, so it also keeps the picker's cards up to date.
class BlendPicker : public Component {
public:
    explicit BlendPicker(Node& parent) : Component(parent, "BlendPicker") {}

    Panel BlendMenu{this, "BlendMenu", hidden};
    /// An input is selected once it holds a pick.
    List<Image> imageBlend{this, "imageBlend", blendSize};
    Label inputRarity{this, "inputRarity"};
    Image imageGet{this, "imageGet"};
    Label resultRarity{this, "resultRarity"};
    Label costBlendText{this, "costBlendText"};
    Panel BlendButton{this, "BlendButton", hidden};

private:
    struct Recipe {
        int tab;
        int kind;
        int rarity;

        bool operator==(const Recipe&) const = default;
    };

    void update() override;
    void drawHeader(const Recipe& recipe);

    /// What the picks were made for.
    std::optional<Recipe> recipe_;
};

} // namespace orvanta
