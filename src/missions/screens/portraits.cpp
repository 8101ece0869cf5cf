/*
 * Turns monster kinds and hero names into pictures, and shifts a hero's portrait to suit the frame
 * it is drawn in.
 */
#include "missions/screens/portraits.h"

#include "collection/inventory_rules.h"
#include "engine/lookup.h"
#include "missions/success_rules.h"

#include <algorithm>

namespace orvanta {
namespace {

struct Offset {
    float x = 0;
    float y = 0;
};

/// How far a portrait is moved to sit well in each frame.
struct Placement {
    std::string_view hero;
    Offset inSlot;
    Offset inResult;
};

// Found by the hero's exact name. A hero that is not listed is drawn without a shift, so a new one
// needs a row only if its portrait sits badly.
constexpr auto placements = std::to_array<Placement>({
    {"General", {-0.08F, -0.06F}, {-0.08F, -0.04F}},
    {"Odysseus", {-0.05F, 0}, {-0.067F, 0}},
    {"Achilles", {0.08F, -0.05F}, {0.089F, 0}},
    {"Keops", {0.06F, -0.04F}, {0.05F, 0}},
    {"Ramses II", {0, 0}, {0, 0}},
    {"Ragnar", {0.08F, 0}, {0.066F, 0}},
    {"Harald", {0.045F, -0.05F}, {0.05F, 0}},
});

} // namespace

// The benefit table serves only to tell whether the kind exists, so a monster added there needs a
// picture of the same number.
std::string monsterPicture(int kind) {
    return elementAt(missionTroopBenefit, kind) ? "monster/" + std::to_string(kind) : "";
}

std::string dailyMonsterPicture(int kind) {
    return elementAt(dailyTroopBenefit, kind) ? "daily-monster/" + std::to_string(kind) : "";
}

void drawHeroPortrait(Image& image, std::string_view heroName, PortraitFrame frame) {
    image.setPicture(heroName.empty() ? "" : heroTraits(heroName).picture);
    image.setOpacity(heroName.empty() ? 0 : 1);

    const auto found = std::ranges::find(placements, heroName, &Placement::hero);
    const Placement placement = found == placements.end() ? Placement{} : *found;
    const Offset offset = frame == PortraitFrame::Slot ? placement.inSlot : placement.inResult;
    // Set on every call, even to zero, so that the shift of the hero drawn before does not remain.
    image.setOffset(offset.x, offset.y);
}

} // namespace orvanta
