/*
 * Shows which collectible a ranking awards, with one coloured line per rarity. The screen that
 * opens it sets typePrizes, and update() picks the collectible and its picture from that, so a
 * change appears at the next update.
 */
#include "tavern/screens/prizes.h"

#include "engine/lookup.h"
#include "engine/text.h"
#include "missions/cf_events.h"

namespace orvanta {
namespace {

struct PrizeLine {
    std::string_view color;
    std::string_view rarity;
};

// The order is the order on screen. The constructor makes one label for each entry, so draw() can
// index both lists with the same number.
constexpr auto lines = std::to_array<PrizeLine>({{"D2C537", "Legendary"},
                                                 {"B2219B", "Epic"},
                                                 {"1494D9", "Rare"},
                                                 {"54646D", "Uncommon"},
                                                 {"AB8732", "Common"}});

/// By `CF_Events::currentEventType`.
constexpr std::array eventHeroes{CF_Events::heroeRewardEvent_1, CF_Events::heroeRewardEvent_2};

} // namespace

Prizes::Prizes(Node& parent)
    : Component(parent, "Prizes", hidden), textPrizes(this, "textPrizes", lines.size()) {}

void Prizes::update() {
    if (typePrizes == SEASON_REWARDS) {
        const OzmarTraits& ozmar = ozmarKinds[OzmarKind::bonusOzmar];
        draw(ozmar.name, ozmar.picture);
    } else if (const int* hero = elementAt(eventHeroes, get<CF_Events>().currentEventType)) {
        draw(Heroe::nameHeroes[*hero], heroTraits(Heroe::nameHeroes[*hero]).picture);
    }
}

void Prizes::draw(std::string_view collectible, std::string_view picture) {
    imagePrizes.setPicture(picture);
    for (int line = 0; line < textPrizes.size(); ++line) {
        textPrizes[line].setText(
            fmt::format("{} {}", colored(lines[line].color, lines[line].rarity), collectible));
    }
}

} // namespace orvanta
