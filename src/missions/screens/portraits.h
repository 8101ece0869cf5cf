#pragma once

#include "engine/widgets.h"

namespace orvanta {

/// Empty for a kind that does not exist.
std::string monsterPicture(int kind);
std::string dailyMonsterPicture(int kind);

enum class PortraitFrame { Slot, Result };

/// An empty name clears the picture, and an unknown one shows the General's.
void drawHeroPortrait(Image& image, std::string_view heroName, PortraitFrame frame);

} // namespace orvanta
