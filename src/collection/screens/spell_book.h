/*
 * Binds six named actions to three panels, one action to open and one to close each. The panels
 * start out hidden and know nothing of one another: opening one closes neither of the others, so
 * several can show together.
 */
#pragma once

#include "engine/component.h"

namespace orvanta {

/// The way to the forge and to the two kinds of blend.
class SpellBook : public Component {
public:
    explicit SpellBook(Node& parent) : Component(parent, "SpellBook") {
        expose("openForge", [this] { forgeMenu.show(); });
        expose("closeForge", [this] { forgeMenu.hide(); });
        expose("openBlend", [this] { blendMenu.show(); });
        expose("closeBlend", [this] { blendMenu.hide(); });
        expose("openBlendItem", [this] { blendMenuItem.show(); });
        expose("closeBlendItem", [this] { blendMenuItem.hide(); });
    }

    Panel forgeMenu{this, "forgeMenu", hidden};
    Panel blendMenu{this, "blendMenu", hidden};
    Panel blendMenuItem{this, "blendMenuItem", hidden};
};

} // namespace orvanta
